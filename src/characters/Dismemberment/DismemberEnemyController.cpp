/*
 * Turns damage into a remaining percentage and compares it with each part's threshold. A part's
 * isActive records that it is lost; HideParts and DismemberParts both set it, so a part hidden at
 * the start is not released by a later hit.
 */
#include "characters/Dismemberment/DismemberEnemyController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

ENGINE_REGISTER(DismemberEnemyController);

void DismemberEnemyController::Describe(engine::TypeDescription& t) {
  t.Field("parts", &DismemberEnemyController::parts);
  t.Method("DeleteNeedlessBones", &DismemberEnemyController::DeleteNeedlessBones);
  t.Method("FillTrans", &DismemberEnemyController::FillTrans);
}

float DismemberEnemyController::GetPercentHP(int32_t takenDamage, int32_t maxHP) {
  if (takenDamage == 0 || maxHP <= 0) return 100;
  // 30 taken of 120 leaves 75. Damage beyond the maximum gives a negative percent, which lies
  // below a threshold of 0.
  return 100.0f - static_cast<float>(takenDamage) * 100.0f / static_cast<float>(maxHP);
}

void DismemberEnemyController::HideParts(int32_t takenDamage, int32_t maxHP) {
  const float percent = GetPercentHP(takenDamage, maxHP);
  for (PartOfEnemy& part : parts) {
    if (part.activeOnPercentHP > percent) {
      part.isActive = true;
      part.Hide();
    }
  }
}

void DismemberEnemyController::DismemberParts(int32_t takenDamage, int32_t maxHP) {
  const float percent = GetPercentHP(takenDamage, maxHP);
  for (PartOfEnemy& part : parts) {
    // At 75 percent, thresholds of 75 and 80 are released and 70 stays.
    if (part.isActive || part.activeOnPercentHP < percent) continue;
    part.isActive = true;
    part.Dismember(gameObject());
  }
}

engine::GameObject* DismemberEnemyController::GetParentForParts() {
  // Looked up by name on each call, so all enemies share one holder and a missing one is made
  // again.
  engine::GameObject* root = engine::GameObject::Find(kPartsRootName);
  if (root == nullptr) root = engine::GameObject::Create(kPartsRootName);
  engine::GameObject* holder = root->FindChild(kPartsHolderName);
  if (holder == nullptr) holder = engine::GameObject::Create(kPartsHolderName, root);
  return holder;
}

void DismemberEnemyController::DeleteNeedlessBones() {
  for (PartOfEnemy& part : parts) part.DeleteNeedlessBones();
}

void DismemberEnemyController::FillTrans() {
  for (PartOfEnemy& part : parts) {
    part.trans.clear();
    if (part.meshAnimation) part.trans = part.meshAnimation->bones;
  }
}
