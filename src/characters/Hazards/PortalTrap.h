#pragma once
// A monster portal powered by its generator: it lets out SpawnCount monsters from its spawner's
// None lists, one at a time, each after an enemy has walked out of the portal's volume. Each
// monster hunts the player at once and is left out of the location save. The powered state is
// not stored.
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

namespace Velkin::Pallimor {
class InventoryItemBase;
}
class EnemyCharacterController;
class SpawnController;

class PortalTrap : public engine::Component {
 public:
  static constexpr float kSpawnPause = 0.1f;

  static void Describe(engine::TypeDescription& t);

  void EnableTrap();
  void OnContactExit(const engine::Contact& contact) override;
  // The database item with that index into the monster's loot box.
  static void AddCard(EnemyCharacterController* controller, int32_t cardID);

  engine::Ref<::SpawnController> SpawnController;
  int32_t SpawnCount = 0;
  // Named as each monster's target; the monsters hunt the player, whoever this is.
  engine::Ref<engine::GameObject> Player;
  std::shared_ptr<Velkin::Pallimor::InventoryItemBase> AccesCard;  // sic; not used
  engine::Ref<engine::GameObject> PortalEffect;
  bool isSpawn = false;
  bool spawnFree = true;
  bool firstSpawn = true;
  engine::Ref<engine::GameObject> spawnedMonster;

 private:
  engine::Routine SpawnMonsters();
  void SetUpMonster(engine::GameObject& monster);

  engine::RoutineHandle spawning_;
};
