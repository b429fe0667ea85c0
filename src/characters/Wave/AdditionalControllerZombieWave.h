#pragma once
// The mover of a zombie of the wave on the home base: an enemy mover that marches across the base
// along the wave's vector, turns on the player within 8 units, and at every wall, stake or trap it
// touches stops to hit it every 1.5 s, hurting itself with each blow.
#include <cstdint>
#include <glm/glm.hpp>

#include "characters/EnemyMovementController.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class BuildingController;
class EnemyCharacterController;
class ZombieWaveControl;

class AdditionalControllerZombieWave : public EnemyMovementController {
 public:
  static constexpr float kLostDistance = 85;
  static constexpr float kFreeMarchDistance = 70;
  static constexpr float kWallSpeed = 0.3f;
  static constexpr float kWallHitPause = 1.5f;
  static constexpr int32_t kWallDamage = 7;

  static void Describe(engine::TypeDescription& t);

  void OnBegin() override;
  void OnFrame() override;
  void OnContactEnter(const engine::Contact& col) override;
  void OnContactExit(const engine::Contact& col) override;

  void MovingZombies(const glm::vec3& tmpPointDirection);
  void HitOnWall(BuildingController* building);
  void DestroyEnemies();
  engine::Routine CollideWithWall();

  engine::Ref<ZombieWaveControl> zmbScript;
  float distanceToDestroy = 0;
  engine::Ref<engine::Animator> anim;
  engine::Ref<EnemyCharacterController> enemyCharSsript;  // sic: the scene data's name
  engine::Ref<BuildingController> bc;
  engine::Ref<engine::GameObject> wallGM;
  bool triggered = false;
  engine::RoutineHandle collideWithWall;
  float tmpSpeed = 1;
  float translateSpeed = 0;
  bool stoped = false;
  int32_t damage = 5;
  // The last contact was with the object tagged "Player": only then do its blows reach him.
  bool isPlayer = false;

 private:
  void StopWallRoutine();
  bool PlayerAlive() const;
  bool PlayerDead() const;
};
