#pragma once
// The bunker's boss fight, on the object of the door that opens onto it. Opening the door slides
// the laser wall across the room (6 s), keeps it lit and places the boss; leaving the fight's
// volume shuts the door. The boss's death slides the wall back, lets it cycle again and opens
// the door silently. A killed boss stays dead ("BossIsDead"); while it lives, every visit starts
// from the reset state.
#include "characters/Enemies/BossFight.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

class DoorObject;
class EnemyCharacterController;
class LazerController;

class Mutant_Bunker01_Fight : public BossFight {
 public:
  static constexpr float kSlideSeconds = 6;
  static constexpr float kWatchDelay = 1;
  static constexpr float kCoverDelay = 1;
  static constexpr const char* kBossDeadKey = "BossIsDead";
  static constexpr const char* kSuspendKey = "Suspend";

  static void Describe(engine::TypeDescription& t);

  void OnActivate() override;
  void OnDeactivate() override;
  void OnPause(bool pause) override { suspend = pause; }
  void OnContactExit(const engine::Contact& contact) override;

  void StartFight() override;
  // Back to the reset state: the wall home and cycling, no boss, the door shut, the room covered.
  void EndFight();
  // The boss is dead: the wall home and cycling, the door open without sound.
  void CompletFight();  // sic
  void SpawnBoss();
  void DespawnBoss();
  void ReturnLazer();
  void StartLazerMove();
  void LoadData();
  void SaveData() const;

  bool Sliding() const { return slide_.IsRunning(); }
  bool Watching() const { return bossStateCoroutine_.IsRunning(); }

  engine::Ref<engine::GameObject> LazersObject;
  engine::Ref<LazerController> LazerControll;  // sic
  engine::Ref<engine::GameObject> LazerStopObject;
  engine::Ref<engine::GameObject> LazerStartObject;
  float LazerMoveSpeed = 5;  // not used: the slides take their fixed time
  engine::Ref<engine::GameObject> PlaneTop;
  engine::Ref<engine::GameObject> lazerPosition;
  engine::Ref<engine::GameObject> bossInstance;
  bool bossDead = true;
  bool suspend = false;
  engine::Ref<EnemyCharacterController> bossController;

 private:
  // Towards larger x to the stop marker (out), or towards smaller x to the rest (home).
  engine::Routine Slide(bool out);
  engine::Routine CheckBossState();
  engine::Routine HideRoom();
  void StartSlide(bool out);
  DoorObject* Door() const;
  void FightVolume(bool on);

  engine::RoutineHandle slide_;
  engine::RoutineHandle bossStateCoroutine_;
};
