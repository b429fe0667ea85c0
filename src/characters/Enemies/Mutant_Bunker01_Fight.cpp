/*
 * Runs the fight through routines on the door's object: one slides the laser wall, one watches the
 * boss's health and one covers the room after a delay. StartFight sets the wall and the boss
 * going. The watcher ends a won fight through CompletFight, while EndFight resets the room on
 * activation with a living boss and on a suspended deactivation. bossDead chooses between these
 * paths; it is loaded on activation and saved on deactivation.
 */
#include "characters/Enemies/Mutant_Bunker01_Fight.h"

#include "characters/Enemies/EnemyCharacterController.h"
#include "characters/Hazards/LazerController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "locations/doors/DoorObject.h"
#include "startup/prefs/PlayerPrefsX.h"

ENGINE_REGISTER(Mutant_Bunker01_Fight);

void Mutant_Bunker01_Fight::Describe(engine::TypeDescription& t) {
  BossFight::Describe(t);
  t.Field("LazersObject", &Mutant_Bunker01_Fight::LazersObject);
  t.Field("LazerControll", &Mutant_Bunker01_Fight::LazerControll);
  t.Field("LazerStopObject", &Mutant_Bunker01_Fight::LazerStopObject);
  t.Field("LazerStartObject", &Mutant_Bunker01_Fight::LazerStartObject);
  t.Field("LazerMoveSpeed", &Mutant_Bunker01_Fight::LazerMoveSpeed);
  t.Field("PlaneTop", &Mutant_Bunker01_Fight::PlaneTop);
  t.Method("EndFight", &Mutant_Bunker01_Fight::EndFight);
  t.Method("CompletFight", &Mutant_Bunker01_Fight::CompletFight);
  t.Method("SpawnBoss", &Mutant_Bunker01_Fight::SpawnBoss);
  t.Method("DespawnBoss", &Mutant_Bunker01_Fight::DespawnBoss);
  t.Method("StartLazerMove", &Mutant_Bunker01_Fight::StartLazerMove);
}

DoorObject* Mutant_Bunker01_Fight::Door() const { return gameObject().GetComponent<DoorObject>(); }

void Mutant_Bunker01_Fight::FightVolume(bool on) {
  if (auto* volume = gameObject().GetComponent<engine::BoxCollider>()) volume->Enabled(on);
}

void Mutant_Bunker01_Fight::LoadData() {
  // A missing key reads as false, so a first visit finds the boss alive although the member itself
  // starts as true.
  bossDead = PlayerPrefsX::GetBool(kBossDeadKey, false);
  suspend = PlayerPrefsX::GetBool(kSuspendKey, false);
}

void Mutant_Bunker01_Fight::SaveData() const {
  PlayerPrefsX::SetBool(kBossDeadKey, bossDead);
  PlayerPrefsX::SetBool(kSuspendKey, suspend);
}

void Mutant_Bunker01_Fight::OnActivate() {
  LoadData();
  // Must be set before EndFight, whose slide home takes lazerPosition as its target.
  lazerPosition = LazerStartObject;
  if (!bossDead) EndFight();
}

void Mutant_Bunker01_Fight::OnDeactivate() {
  // The wall is placed directly because StartSlide starts no routine while the object is inactive.
  if (LazersObject && lazerPosition)
    LazersObject->transform().Position(lazerPosition->transform().Position());
  if (suspend) {
    EndFight();
    suspend = false;
  }
  bossInstance = nullptr;
  SaveData();
}

void Mutant_Bunker01_Fight::EndFight() {
  ReturnLazer();
  bossInstance = nullptr;
  if (DoorObject* door = Door()) door->CloseDoor();
  // Reset while being switched off, the next activation covers the room again.
  if (gameObject().ActiveInHierarchy()) StartRoutine(HideRoom());
}

engine::Routine Mutant_Bunker01_Fight::HideRoom() {
  co_await engine::WaitSeconds{kCoverDelay};
  // The cover is fetched after the wait, so one that is gone by then is skipped.
  if (auto* cover = PlaneTop.Get()) cover->SetActive(true);
}

void Mutant_Bunker01_Fight::StartFight() {
  // A won fight does not start again when its door is opened once more.
  if (bossDead) return;
  // With the volume on, the player's leaving can reach OnContactExit, which shuts the door and
  // turns the volume off again.
  FightVolume(true);
  StartSlide(true);
  SpawnBoss();
  if (auto* beam = LazerControll.Get()) beam->LazerShow();
}

void Mutant_Bunker01_Fight::SpawnBoss() {
  // A boss that is still referenced blocks a second one, so repeated calls place a single boss.
  if (bossInstance || !BossObject) return;
  engine::GameObject* boss = engine::Instantiate(BossObject.Get());
  if (boss == nullptr) return;
  if (BossSpawnPoint) boss->transform().Position(BossSpawnPoint->transform().Position());
  boss->SetActive(true);
  bossInstance = boss;
  // Stops a watcher left from an earlier boss, so that one runs at a time. bossInstance is set
  // before the new one starts because CheckBossState reads it first.
  if (bossStateCoroutine_.IsRunning()) StopRoutine(bossStateCoroutine_);
  bossStateCoroutine_ = StartRoutine(CheckBossState());
}

void Mutant_Bunker01_Fight::DespawnBoss() {
  if (bossInstance) engine::Remove(bossInstance.Get());
  bossInstance = nullptr;
}

engine::Routine Mutant_Bunker01_Fight::CheckBossState() {
  engine::GameObject* boss = bossInstance.Get();
  bossController = boss != nullptr ? boss->GetComponent<EnemyCharacterController>() : nullptr;
  // Health is not read during this first second, so a zero in that time does not count as a
  // victory.
  co_await engine::WaitSeconds{kWatchDelay};
  while (true) {
    co_await engine::WaitPhysicsStep{};
    // A boss removed from outside, or one without a character, is no victory.
    EnemyCharacterController* controller = bossController.Get();
    if (controller == nullptr) co_return;
    if (controller->Health() <= 0) {
      // From here on StartFight returns at once, so opening the door again brings no new boss.
      bossDead = true;
      CompletFight();
      co_return;
    }
  }
}

void Mutant_Bunker01_Fight::CompletFight() {
  ReturnLazer();
  // Only the reference is dropped; the dead boss's object is not removed here.
  bossInstance = nullptr;
  if (DoorObject* door = Door()) door->OpenDoorNoSound();
}

void Mutant_Bunker01_Fight::ReturnLazer() {
  StartSlide(false);
  // The beam is reset at once, while the wall may still be sliding home.
  if (auto* beam = LazerControll.Get()) beam->LazerReset();
}

void Mutant_Bunker01_Fight::StartLazerMove() { StartSlide(true); }

void Mutant_Bunker01_Fight::StartSlide(bool out) {
  // One slide at a time: a new one takes over from the old.
  if (slide_.IsRunning()) StopRoutine(slide_);
  // Clearing the handle makes Sliding() false even when the inactive object starts no new slide.
  slide_ = {};
  if (gameObject().ActiveInHierarchy()) slide_ = StartRoutine(Slide(out));
}

void Mutant_Bunker01_Fight::OnContactExit(const engine::Contact& contact) {
  // Only the player's exit shuts the door; the boss leaving the volume changes nothing.
  if (contact.other == nullptr || !contact.other->CompareTag("Player")) return;
  if (DoorObject* door = Door()) door->CloseDoor();
  FightVolume(false);
}

engine::Routine Mutant_Bunker01_Fight::Slide(bool out) {
  engine::GameObject* wall = LazersObject.Get();
  engine::GameObject* target = out ? LazerStopObject.Get() : lazerPosition.Get();
  if (wall == nullptr || target == nullptr) co_return;
  glm::vec3 p = wall->transform().LocalPosition();
  // Measured once, this distance fixes the speed for the whole slide. From x 2 to x 14 it is 12,
  // so a physics step of 0.02 s moves the wall 12 / 6 * 0.02 = 0.04, and the trip takes about 300
  // steps.
  const float d = target->transform().LocalPosition().x - p.x;
  // Out only towards larger x, home only towards smaller; nothing to travel ends at once.
  if (out ? d <= 0 : d >= 0) co_return;
  while (true) {
    co_await engine::WaitPhysicsStep{};
    // Both objects are fetched again after each wait, since either may have been removed
    // meanwhile.
    wall = LazersObject.Get();
    target = out ? LazerStopObject.Get() : lazerPosition.Get();
    if (wall == nullptr || target == nullptr) co_return;
    const float goal = target->transform().LocalPosition().x;
    p.x += d / kSlideSeconds * engine().Time().FixedDeltaTime();
    const bool arrived = out ? p.x >= goal : p.x <= goal;
    // The last step can pass the goal, so x is set exactly onto it; y and z keep their values from
    // the start of the slide.
    if (arrived) p.x = goal;
    wall->transform().LocalPosition(p);
    if (arrived) co_return;
  }
}
