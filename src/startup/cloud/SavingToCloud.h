/*
 * Keeps the animator to drive next to the last save status seen, so that each frame can compare
 * the controller's state with it and act just on a change.
 */
#pragma once
// The HUD's cloud-save indicator: follows the saved-games controller's save state.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/animation/Animator.h"
#include "startup/cloud/CloudSaveStatus.h"

class SavingToCloud : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t) { t.Field("_animator", &SavingToCloud::_animator); }

  engine::Ref<engine::Animator> _animator;
  int32_t IsSaving = 0;
  int32_t IsError = 0;
  SaveToCloud::SavingStatus lastStatus = SaveToCloud::SavingStatus::none;

  void OnCreate() override;
  void OnFrame() override;
};
