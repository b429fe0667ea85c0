/*
 * Describes the two object references and the start hook, which a subclass's Describe adds by
 * calling this one.
 */
#include "characters/Enemies/BossFight.h"

ENGINE_REGISTER(BossFight);

void BossFight::Describe(engine::TypeDescription& t) {
  t.Field("BossSpawnPoint", &BossFight::BossSpawnPoint);
  t.Field("BossObject", &BossFight::BossObject);
  t.Method("StartFight", &BossFight::StartFight);
}
