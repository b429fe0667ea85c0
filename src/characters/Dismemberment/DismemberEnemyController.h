#pragma once
// The severable parts of an enemy with their health thresholds: parts already lost are hidden
// when the enemy starts, and each counted melee hit releases the parts whose threshold it passed.
#include <cstdint>
#include <vector>

#include "characters/Dismemberment/PartOfEnemy.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class DismemberEnemyController : public engine::Component {
 public:
  static constexpr const char* kPartsRootName = "Enemy";
  static constexpr const char* kPartsHolderName = "PartsOfEnemy";

  static void Describe(engine::TypeDescription& t);

  // The share of the start health not yet taken, in percent: 100 - taken x 100 / max. 100 when
  // nothing was taken, and also for a start health of 0 or less (no percent can be had of it).
  static float GetPercentHP(int32_t takenDamage, int32_t maxHP);
  // At start: parts above the percent are marked lost and hidden; nothing is released.
  void HideParts(int32_t takenDamage, int32_t maxHP);
  // After a counted hit: parts not yet lost at or above the percent are released, in list order.
  void DismemberParts(int32_t takenDamage, int32_t maxHP);
  // The holder of every loose part: "Enemy"/"PartsOfEnemy", made at the origin when missing.
  static engine::GameObject* GetParentForParts();
  // Authoring commands.
  void DeleteNeedlessBones();
  void FillTrans();

  std::vector<PartOfEnemy> parts;
};
