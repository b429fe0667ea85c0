/*
 * Moves a trigger between idle and in use. Use and UnUse ask CanUse and CanUnUse first; DoUse and
 * DoUnUse then change the active trigger in TriggerManager, and the notify steps set or lift the
 * input limit and call the callbacks. Range events come in through NotifyCameInRange and
 * NotifyWentOutOfRange, while removal goes straight to DoUnUse without the checks. The state of
 * being in use is not stored here but read from TriggerManager, so changing the active trigger
 * changes the answer of isInUse for the old and the new one at once.
 */
#include "inventory/triggers/TriggerBase.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "inventory/framework/InputManager.h"
#include "inventory/framework/PlayerManager.h"
#include "inventory/triggers/ITriggerCallbacks.h"
#include "inventory/triggers/ITriggerRangeHandler.h"
#include "inventory/triggers/TriggerInputHandler.h"
#include "inventory/triggers/TriggerManager.h"

namespace Velkin::General {

// The casts pick the overloads without a parameter, which act for the current player; the bare
// names would be ambiguous.
void TriggerBase::Describe(engine::TypeDescription& t) {
  t.Field("useWhenPlayerComesInRange", &TriggerBase::useWhenPlayerComesInRange);
  t.Field("blockPlayerInput", &TriggerBase::blockPlayerInput);
  t.Method("Use", static_cast<bool (TriggerBase::*)()>(&TriggerBase::Use));
  t.Method("UnUse", static_cast<bool (TriggerBase::*)()>(&TriggerBase::UnUse));
  t.Method("Toggle", static_cast<void (TriggerBase::*)()>(&TriggerBase::Toggle));
}

Player* TriggerBase::CurrentPlayer() {
  PlayerManager* manager = PlayerManager::instance();
  return manager != nullptr ? manager->currentPlayer() : nullptr;
}

TriggerBase* TriggerBase::currentTrigger() { return TriggerManager::currentActiveTrigger(); }

bool TriggerBase::isInUse() const { return TriggerManager::currentActiveTrigger() == this; }

// Keeps the first handler found and searches again only while the handle is empty. The handle
// holds a Component, so the interface is reached by a cross cast both ways.
ITriggerRangeHandler* TriggerBase::rangeHandler() {
  if (!_rangeHandler) {
    for (auto* handler : gameObject().GetComponentsInChildren<ITriggerRangeHandler>(true)) {
      _rangeHandler = dynamic_cast<engine::Component*>(handler);
      break;
    }
  }
  return dynamic_cast<ITriggerRangeHandler*>(_rangeHandler.Get());
}

bool TriggerBase::inRange() {
  // A handler overrides the flag and is asked about the current player, not the one passed to
  // CanUse.
  if (ITriggerRangeHandler* handler = rangeHandler()) return handler->IsPlayerInRange(CurrentPlayer());
  return _inRange;
}

bool TriggerBase::MayReceiveInput() { return InputManager::CanReceiveUIInput(&gameObject()); }

bool TriggerBase::CanUse(Player*) {
  if (!Enabled() || !inRange()) return false;
  // A trigger already in use skips the input check, so using it again succeeds; Use then leaves
  // out DoUse and no callback hears of it twice.
  if (isInUse()) return true;
  return MayReceiveInput();
}

bool TriggerBase::CanUnUse(Player*) {
  if (!Enabled() || !inRange() || !isInUse()) return false;
  return MayReceiveInput();
}

bool TriggerBase::Use(Player* player) {
  if (!CanUse(player)) return false;
  if (!isInUse()) DoUse(player);
  return true;
}

bool TriggerBase::UnUse(Player* player) {
  if (!CanUnUse(player)) return false;
  DoUnUse(player);
  return true;
}

void TriggerBase::Toggle(Player* player) {
  if (isInUse()) {
    UnUse(player);
  } else {
    Use(player);
  }
}

bool TriggerBase::Use() { return Use(CurrentPlayer()); }
bool TriggerBase::UnUse() { return UnUse(CurrentPlayer()); }
void TriggerBase::Toggle() { Toggle(CurrentPlayer()); }
bool TriggerBase::CanUse() { return CanUse(CurrentPlayer()); }
bool TriggerBase::CanUnUse() { return CanUnUse(CurrentPlayer()); }

void TriggerBase::DoUse(Player* player) {
  // With A in use, using B first runs A's UnUse, which clears the active trigger and tells A's
  // callbacks, before B is set and B's callbacks run.
  if (TriggerBase* other = TriggerManager::currentActiveTrigger(); other != nullptr && other != this) {
    other->UnUse(player);
  }
  TriggerManager::currentActiveTrigger(this);
  NotifyTriggerUsed(player);
}

void TriggerBase::DoUnUse(Player* player) {
  // Cleared before the notice, so the callbacks already see isInUse as false.
  TriggerManager::currentActiveTrigger(nullptr);
  NotifyTriggerUnUsed(player);
}

void TriggerBase::NotifyCameInRange(Player* player) {
  inRange(true);
  if (useWhenPlayerComesInRange) Use(player);
}

void TriggerBase::NotifyWentOutOfRange(Player* player) {
  // Must come before the flag is cleared: CanUnUse refuses a trigger that is out of range.
  if (isInUse()) UnUse(player);
  inRange(false);
}

void TriggerBase::NotifyTriggerUsed(Player* player) {
  if (blockPlayerInput) InputManager::LimitPlayerInputTo(&gameObject());
  NotifyCallbacks(player, true);
}

void TriggerBase::NotifyTriggerUnUsed(Player* player) {
  if (blockPlayerInput) InputManager::RemovePlayerLimitInput(&gameObject());
  NotifyCallbacks(player, false);
}

void TriggerBase::NotifyCallbacks(Player* player, bool used) {
  // Collected afresh each time: callbacks come and go with the object's components.
  std::vector<ITriggerCallbacks*> callbacks = gameObject().GetComponents<ITriggerCallbacks>();
  for (ITriggerCallbacks* callback : callbacks) {
    auto* component = dynamic_cast<engine::Component*>(callback);
    // Checked just before each call, so a callback disabled by an earlier one is skipped.
    if (component == nullptr || !component->IsAlive() || !component->IsActiveAndEnabled()) continue;
    // A callback returning true ends the round; those after it are not told.
    if (used ? callback->OnTriggerUsed(player) : callback->OnTriggerUnUsed(player)) break;
  }
}

void TriggerBase::OnRemove() {
  // IsActive is asked instead of isInUse, because the manager's handle already reads empty for a
  // trigger being removed.
  if (!TriggerManager::IsActive(this) || PlayerManager::instance() == nullptr) return;
  DoUnUse(CurrentPlayer());
  if (auto* input = gameObject().GetComponent<TriggerInputHandler>()) engine::Remove(input);
}

}  // namespace Velkin::General
