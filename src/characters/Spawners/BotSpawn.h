#pragma once
// Puts one bot near the player some time after arrival: the row chosen by difficulty and
// player level (the last matching row), one attempt per visit. On the hard difficulty a killed
// bot stays away for 30 minutes of device time ("BotTimeDie"); the scenes "GhostForest" and
// "LastShelter" always count as hard.
#include <string>
#include <vector>

#include "characters/Spawners/BotPrefab.h"
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "startup/state/DifficultyType.h"

class LocationController;

class BotSpawn : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnBegin() override;
  void OnFrame() override;

  // One copy of the row's template at the first free of up to 100 points 0..20 units towards
  // -x and +z of the player; nothing for an index without a row, without a player or without
  // the location controller's free-point test.
  void Spawn(int indexBot);
  void OnDeathBot();

  std::vector<BotPrefab> BotPrefabsArray;
  float timer = 0;
  bool spawned = false;
  float probabilitySpawn = 1;
  LocationController* controller = nullptr;
  int indexBot = -1;
  DifficultyType difficulty = DifficultyType::Medium;
};
