#pragma once
// A laser barrier: its beam shows for 5 s and hides for 3 s in turn, and kills the player who
// stands in it the moment it shows. The boss fight keeps it lit (LazerShow) and lets it cycle
// again (LazerReset). The show and hide animations tell it when the beam is deadly.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Animator;
}

class LazerController : public engine::Component {
 public:
  static constexpr float kShown = 5, kHidden = 3;
  static constexpr const char* kShowState = "ShowLazer";
  static constexpr const char* kHideState = "HideLazer";

  static void Describe(engine::TypeDescription& t);

  void OnBegin() override;
  void OnContactEnter(const engine::Contact& contact) override;
  void OnContactExit(const engine::Contact& contact) override;

  // The beam stays on: the cycle ends.
  void LazerShow();
  // The cycle starts again (one cycle, whatever ran before).
  void LazerReset();
  // Animation events of the show and hide clips.
  void SetLazerShown() { isShown = true; }
  void SetLazerHidden() { isShown = false; }

  bool Cycling() const { return lazerCoroutine_.IsRunning(); }

  bool isShown = false;
  int32_t enemyDamage = 10;  // not used
  bool IsWork = true;
  bool playerDead = false;

 private:
  engine::Routine Cycle();
  engine::Routine KillWhenShown();
  void Play(const char* state);
  void StopCycle();
  void StopKill();

  engine::RoutineHandle lazerCoroutine_;
  engine::RoutineHandle lazerCoroutineDead_;
  bool begun_ = false;
};
