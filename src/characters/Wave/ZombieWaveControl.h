#pragma once
// The home's wave controller, on the scene object "MonsterControl": counts down to the horde's
// stored arrival and, when it comes while the player is at home, releases the wave at one of four
// points around the base under "ZombiesWaveParent"; the wave is beaten when none of it is left.
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/TypeRegistry.h"

class ZombieWaveControl : public engine::Component {
 public:
  enum class StateOfWave : int32_t { Approaching = 0, Began = 1, Wait = 2 };

  static constexpr std::string_view kObjectName = "MonsterControl";
  static constexpr std::string_view kParentName = "ZombiesWaveParent";
  // Stored by the home exit: 1 until the player first leaves the home.
  static constexpr std::string_view kFirstExitKey = "isHomeLocationFirstExit";
  static constexpr int kPointCount = 4;
  static constexpr float kSpawnSpread = 5;

  static void Describe(engine::TypeDescription& t);
  // The controller of the scene's "MonsterControl", or null.
  static ZombieWaveControl* Find();

  void OnCreate() override;
  void OnBegin() override;
  void OnFrame() override;

  // The seconds to the stored arrival; false (nothing changed) without a readable one.
  bool CalculateTimeToAttackZmbs();
  // The march vector: the point opposite the wave's own, shifted by that point's extra vector.
  void ComputingPath();
  void CalculateSpawnEnemies();
  void SpawnZombies(const std::string& objectSpawn);
  void DestroyAllZombies();

  StateOfWave State() const { return state; }
  // Raised on every change of the wave's state (the defence turrets search anew at Began).
  engine::Signal<StateOfWave> StateChanged;

  std::vector<std::string> TypeOfEnemies;  // templates of the wave's zombies
  std::vector<int32_t> numbersOfEmemies;   // kept for the scene data; not read
  int32_t countZombiesForSpawn = 0;
  engine::Ref<engine::GameObject> copyZombie;
  std::vector<engine::Ref<engine::GameObject>> spawnerPoints;
  engine::Ref<engine::GameObject> currentPos;
  glm::vec3 offsetZombieSpawn{0};
  engine::Ref<engine::GameObject> tmpSpawnPoint;
  glm::vec3 tmpPointDirection{0};
  std::vector<glm::vec3> additionalVectors;
  bool startSpawnZombies = false;
  bool destroyAllZombiesBool = false;
  bool firstGameExcept = false;
  // Set through SetState so that listeners hear of it.
  StateOfWave state = StateOfWave::Approaching;
  engine::Ref<engine::GameObject> parentZombies;
  float timeLeftToAttack = 86400;

 private:
  void SetState(StateOfWave value);
  // Whether the scene holds what a wave needs; logs what is missing.
  bool CanRelease();

  bool unable_ = false;
};
