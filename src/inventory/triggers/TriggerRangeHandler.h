#pragma once
// The use range of a trigger: a trigger sphere on a kinematic body, on the trigger's object or
// a child, that lists the players inside it and tells the trigger when one comes or goes. The
// object moves to the layer ray casts ignore, so the sphere does not catch the player's rays.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "inventory/triggers/ITriggerRangeHandler.h"

namespace engine {
class SphereCollider;
}

namespace Velkin::General {

class TriggerBase;

class TriggerRangeHandler : public engine::Component, public ITriggerRangeHandler {
 public:
  static void Describe(engine::TypeDescription& t);
  static constexpr int32_t kIgnoreRaycastLayer = 2;

  void OnCreate() override;
  void OnContactEnter(const engine::Contact& contact) override;
  void OnContactExit(const engine::Contact& contact) override;

  float useRange() const { return _useRange; }
  // Only stores the value: the sphere keeps the radius it was made with.
  void useRange(float value) { _useRange = value; }
  bool IsPlayerInRange(const Player* player) const override;
  std::vector<Player*> GetPlayersInRange() const override;
  TriggerBase* trigger() const { return _trigger.Get(); }

  float _useRange = 10;

 private:
  std::vector<engine::Ref<Player>> _playersInRange;
  engine::Ref<TriggerBase> _trigger;
  engine::Ref<engine::SphereCollider> sphere_;
};

}  // namespace Velkin::General
