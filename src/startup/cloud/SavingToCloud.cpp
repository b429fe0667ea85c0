/*
 * Mirrors the save state of GPG_LoadSaveController on an animator. OnFrame() compares the
 * controller's savingStatus with lastStatus and acts just when they differ, so a steady status
 * costs one comparison per frame. A running save turns the indicator on, an error switches its
 * flags, and none or Ok hides the object.
 */
#include "startup/cloud/SavingToCloud.h"

#include "engine/GameObject.h"
#include "startup/cloud/GPG_LoadSaveController.h"

using SaveToCloud::SavingStatus;

void SavingToCloud::OnCreate() {
  IsSaving = engine::Animator::StringToHash("IsSaving");
  IsError = engine::Animator::StringToHash("IsError");
}

void SavingToCloud::OnFrame() {
  auto* controller = SaveToCloud::GPG_LoadSaveController::Instance();
  if (controller == nullptr || controller->savingStatus == lastStatus) return;
  lastStatus = controller->savingStatus;
  engine::Animator* animator = _animator.Get();
  if (animator == nullptr) return;
  switch (lastStatus) {
    case SavingStatus::InProcessing:
      // The object is switched on before its flags are set, because an earlier Ok or none has
      // switched it off.
      if (!animator->gameObject().ActiveSelf()) animator->gameObject().SetActive(true);
      if (!animator->GetBool("IsSaving")) animator->SetBool("IsSaving", true);
      if (animator->GetBool("IsError")) animator->SetBool("IsError", false);
      break;
    case SavingStatus::Error:
      if (animator->GetBool("IsSaving")) animator->SetBool("IsSaving", false);
      if (!animator->GetBool("IsError")) animator->SetBool("IsError", true);
      break;
    case SavingStatus::none:
    case SavingStatus::Ok: animator->gameObject().SetActive(false); break;
  }
}

ENGINE_REGISTER(SavingToCloud);
