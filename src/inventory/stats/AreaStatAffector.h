#pragma once
// A zone that changes one stat of a character entering its trigger volume: once on entering,
// every interval of game time while the character stays, and once on leaving. It remembers one
// stay routine, so it is meant for one character at a time (the player).
#include <glm/glm.hpp>
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/TypeRegistry.h"
#include "inventory/framework/AudioClipInfo.h"
#include "inventory/stats/StatDefinitionField.h"

namespace Velkin::Pallimor {

class InventoryPlayer;
class Stat;

class AreaStatAffector : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnCreate() override;
  void OnContactEnter(const engine::Contact& contact) override;
  void OnContactExit(const engine::Contact& contact) override;
  // Applies one change: adds `amount` to the stat's raw value, queues the sound and shows the effect.
  virtual void ChangeStat(Stat* statToChange, engine::GameObject* col, float amount);

  const std::shared_ptr<StatDefinition>& stat() const { return _stat; }
  void stat(std::shared_ptr<StatDefinition> value) { _stat = std::move(value); }

  engine::Signal<InventoryPlayer*, Stat*> OnEnter;
  engine::Signal<InventoryPlayer*, Stat*> OnStay;
  engine::Signal<InventoryPlayer*, Stat*> OnExit;

  std::shared_ptr<StatDefinition> _stat;
  bool changeOnEnter = true;
  float enterChangeAmount = 10;
  bool changeOnStay = true;
  float onStayChangeInterval = 1;
  float onStayChangeAmount = 2;
  bool changeOnExit = true;
  float onExitChangeAmount = 2;
  General::AudioClipInfoPtr _audioClipOnDamage;
  engine::Ref<engine::GameObject> _particleEffect;
  glm::vec3 _particleOffset{0};

 protected:
  virtual engine::Routine _OnStay(engine::Ref<InventoryPlayer> character,
                                  engine::Ref<engine::GameObject> other);

 private:
  // The character's live stat matching the zone's stat; null when either is missing.
  Stat* CharacterStat(InventoryPlayer* character) const;

  engine::RoutineHandle stayRoutine_;
  float _onStayWaitForSeconds = 1;
};

}  // namespace Velkin::Pallimor
