/*
 * Runs the spawner of its spawn point once for the player and remembers that in the prefs. The
 * flag is read on activation and written back only on deactivation.
 */
#include "characters/Spawners/ZombieSpawnPortal.h"

#include "engine/GameObject.h"
#include "startup/prefs/PlayerPrefsX.h"

ENGINE_REGISTER(ZombieSpawnPortal);

namespace {

constexpr const char* kSpentKey = "SpawnMutant";

}  // namespace

void ZombieSpawnPortal::Describe(engine::TypeDescription& t) {
  t.Field("SpawnPoint", &ZombieSpawnPortal::SpawnPoint);
}

void ZombieSpawnPortal::OnActivate() { isSpawned = PlayerPrefsX::GetBool(kSpentKey, false); }

void ZombieSpawnPortal::OnDeactivate() { PlayerPrefsX::SetBool(kSpentKey, isSpawned); }

void ZombieSpawnPortal::OnContactEnter(const engine::Contact& contact) {
  if (contact.other == nullptr || !contact.other->CompareTag("Player") || isSpawned) return;
  PowerUp();
  // Set whatever PowerUp achieved: a portal without a spawn point or spawner is spent as well.
  isSpawned = true;
}

void ZombieSpawnPortal::PowerUp() {
  if (!SpawnPoint) return;
  if (auto* spawner = SpawnPoint->GetComponent<SpawnController>()) spawner->SpawnMonsters();
}
