/*
 * Applies stat changes to a character as it enters, stays in and leaves a contact volume. The
 * enter, stay and exit paths each find the character's matching stat, pass it to the virtual
 * ChangeStat if their flag is set, and then emit their own signal. Entering starts a routine for
 * the repeated changes, and its stored handle lets leaving stop it. A subclass can filter all
 * three kinds of change by overriding ChangeStat.
 */
#include "inventory/stats/AreaStatAffector.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "inventory/framework/AudioManager.h"
#include "inventory/framework/InventoryPlayer.h"
#include "inventory/stats/Stat.h"

namespace Velkin::Pallimor {

void AreaStatAffector::Describe(engine::TypeDescription& t) {
  t.Field("_stat", &AreaStatAffector::_stat);
  t.Field("changeOnEnter", &AreaStatAffector::changeOnEnter);
  t.Field("enterChangeAmount", &AreaStatAffector::enterChangeAmount);
  t.Field("changeOnStay", &AreaStatAffector::changeOnStay);
  t.Field("onStayChangeInterval", &AreaStatAffector::onStayChangeInterval);
  t.Field("onStayChangeAmount", &AreaStatAffector::onStayChangeAmount);
  t.Field("changeOnExit", &AreaStatAffector::changeOnExit);
  t.Field("onExitChangeAmount", &AreaStatAffector::onExitChangeAmount);
  t.Field("_particleEffect", &AreaStatAffector::_particleEffect);
  t.Field("_particleOffset", &AreaStatAffector::_particleOffset);
}

// The interval is copied once here, so changing onStayChangeInterval later does not alter the pace
// of this zone.
void AreaStatAffector::OnCreate() { _onStayWaitForSeconds = onStayChangeInterval; }

Stat* AreaStatAffector::CharacterStat(InventoryPlayer* character) const {
  return character != nullptr && _stat ? character->stats.Get(*_stat) : nullptr;
}

// The player component may sit on the touching object or below it; other objects are ignored.
// OnEnter is emitted even when the character lacks the stat, so its listeners must accept a null
// Stat.
void AreaStatAffector::OnContactEnter(const engine::Contact& contact) {
  auto* character =
      contact.other != nullptr ? contact.other->GetComponentInChildren<InventoryPlayer>() : nullptr;
  if (character == nullptr) return;
  Stat* stat = CharacterStat(character);
  if (changeOnEnter) ChangeStat(stat, contact.other, enterChangeAmount);
  if (changeOnStay) stayRoutine_ = StartRoutine(_OnStay(character, contact.other));
  OnEnter.Emit(character, stat);
}

// The wait comes first, so the first stay change falls one interval after entering. With the
// default amounts and a one-second interval, a stay of about 3.5 seconds adds 10 on entering, 2
// three times and 2 on leaving, 18 in all. The arguments are Refs because the objects may go away
// during a wait; a lost character ends the routine.
engine::Routine AreaStatAffector::_OnStay(engine::Ref<InventoryPlayer> character,
                                          engine::Ref<engine::GameObject> other) {
  while (true) {
    co_await engine::WaitSeconds{_onStayWaitForSeconds};
    if (!character) co_return;
    // Looked up each time: the character's stats may have been rebuilt meanwhile.
    Stat* stat = CharacterStat(character.Get());
    ChangeStat(stat, other.Get(), onStayChangeAmount);
    OnStay.Emit(character.Get(), stat);
  }
}

void AreaStatAffector::OnContactExit(const engine::Contact& contact) {
  auto* character =
      contact.other != nullptr ? contact.other->GetComponentInChildren<InventoryPlayer>() : nullptr;
  if (character == nullptr) return;
  Stat* stat = CharacterStat(character);
  if (changeOnExit) ChangeStat(stat, contact.other, onExitChangeAmount);
  if (stayRoutine_) StopRoutine(stayRoutine_);
  OnExit.Emit(character, stat);
}

// The amount is added as it stands, so a negative one lowers the stat. A null stat also means no
// sound and no effect; a null `col` only skips the effect, which needs a position.
void AreaStatAffector::ChangeStat(Stat* statToChange, engine::GameObject* col, float amount) {
  if (statToChange == nullptr) return;
  statToChange->ChangeCurrentValueRaw(amount);
  General::AudioManager::AudioPlayOneShot(_audioClipOnDamage);
  if (_particleEffect && col != nullptr) {
    engine::GameObject* effect = engine::Instantiate(_particleEffect.Get());
    if (effect != nullptr) {
      effect->transform().Position(col->transform().Position() + _particleOffset);
      // The effect instance is removed after one second, so repeated changes do not pile up
      // effects.
      engine::Remove(effect, 1.0f);
    }
  }
}

}  // namespace Velkin::Pallimor

ENGINE_REGISTER_AS(Velkin::Pallimor::AreaStatAffector, "Velkin.Pallimor.AreaStatAffector");
