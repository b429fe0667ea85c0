/*
 * Gives the damage interface neutral defaults: a hit returns 0 and a particle request does
 * nothing.
 */
#include "starterkit/character/stats/DamageManager.h"

ENGINE_REGISTER(DamageManager);

void DamageManager::Describe(engine::TypeDescription&) {}

int32_t DamageManager::ApplayDamage(int32_t, const glm::vec3&, engine::GameObject*) { return 0; }

void DamageManager::AddParticle(const glm::vec3&) {}
