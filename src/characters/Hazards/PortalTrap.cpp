/*
 * Lets out a limited series of monsters, one at a time, once the trap has been powered. EnableTrap
 * starts the SpawnMonsters coroutine, which spawns, clears spawnFree and then polls that flag once
 * a frame. OnContactExit sets the flag again, so the physics contacts set the pace of the series.
 * SetUpMonster runs between the spawn and the wait, so a monster is equipped and hunting before it
 * can free the portal.
 */
#include "characters/Hazards/PortalTrap.h"

#include "characters/Enemies/EnemyCharacterController.h"
#include "characters/EnemyMovementController.h"
#include "characters/Spawners/SpawnController.h"
#include "engine/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "inventory/triggers/BoxTrigger.h"
#include "startup/records/SaverLoaderZombie.h"

ENGINE_REGISTER(PortalTrap);

void PortalTrap::Describe(engine::TypeDescription& t) {
  t.Field("SpawnController", &PortalTrap::SpawnController);
  t.Count("SpawnCount", &PortalTrap::SpawnCount);
  t.Field("Player", &PortalTrap::Player);
  t.Field("PortalEffect", &PortalTrap::PortalEffect);
  t.Method("EnableTrap", &PortalTrap::EnableTrap);
}

void PortalTrap::EnableTrap() {
  isSpawn = true;
  // Powered twice, it still lets out one series.
  if (!spawning_.IsRunning()) spawning_ = StartRoutine(SpawnMonsters());
  if (auto* effect = PortalEffect.Get()) effect->SetActive(true);
}

engine::Routine PortalTrap::SpawnMonsters() {
  int32_t count = 0;
  while (count < SpawnCount) {
    // spawnFree starts true, so the first monster needs no exit before it; with SpawnCount 3 the
    // second and third wait for one.
    if (!spawnFree) {
      co_await engine::NextFrame{};
      continue;
    }
    ::SpawnController* spawner = SpawnController.Get();
    engine::GameObject* monster = spawner != nullptr ? spawner->SpawnRandomMonster() : nullptr;
    spawnedMonster = monster;
    if (monster != nullptr) SetUpMonster(*monster);
    // A spawn that found no free point still counts.
    spawnFree = false;
    ++count;
    co_await engine::WaitSeconds{kSpawnPause};
  }
}

void PortalTrap::SetUpMonster(engine::GameObject& monster) {
  monster.AddComponent<engine::CapsuleCollider>();
  if (auto* saver = monster.GetComponent<SaverLoaderZombie>()) saver->notSave = true;
  // Through SetHunting, so the player's hunter count (sneaking, auto mode) knows it.
  if (auto* mover = monster.GetComponent<EnemyMovementController>()) mover->SetHunting(true);
}

void PortalTrap::OnContactExit(const engine::Contact& contact) {
  // The leaving object is not compared with spawnedMonster: another enemy that crosses the volume
  // frees the portal too.
  if (contact.other != nullptr && contact.other->CompareTag("Enemy")) spawnFree = true;
}

void PortalTrap::AddCard(EnemyCharacterController* controller, int32_t cardID) {
  // No controller, no loot box, or a box without a BoxTrigger: the card is dropped silently.
  if (controller == nullptr) return;
  engine::GameObject* box = controller->LootContainer.Get();
  if (auto* trigger = box != nullptr ? box->GetComponent<Velkin::Pallimor::BoxTrigger>() : nullptr) {
    trigger->AddItem(cardID);
  }
}
