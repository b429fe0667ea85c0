#pragma once
// A volume that hurts the player on entry and then every second while he stays, until he dies,
// leaves, or the zone is switched off. The smoke and the electric zones are this one behaviour.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

class RepeatingDamageZone : public engine::Component {
 public:
  static constexpr float kPeriod = 1;

  static void Describe(engine::TypeDescription& t);

  void OnContactEnter(const engine::Contact& contact) override;
  void OnContactExit(const engine::Contact& contact) override;
  void OnDeactivate() override;

  // One blow of the zone on the player.
  void ApplayDamage();  // sic: the scene documents' spelling
  bool IsHarming() const { return harm_.IsRunning(); }

  int32_t Damage = 6;
  bool playerDead = false;

 private:
  engine::Routine Harm();
  void StopHarm();

  engine::RoutineHandle harm_;
};
