#pragma once
// A one-shot portal: the first touch of the player runs the spawner on its spawn point; spent
// for every visit after ("SpawnMutant"). The word terminal calls PowerUp directly, which spawns
// each time.
#include "characters/Spawners/SpawnController.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

class ZombieSpawnPortal : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnActivate() override;
  void OnDeactivate() override;
  void OnContactEnter(const engine::Contact& contact) override;
  void PowerUp();

  engine::Ref<engine::GameObject> SpawnPoint;
  bool isSpawned = false;
};
