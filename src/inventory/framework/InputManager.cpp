/*
 * Keeps two independent stacks of limiting objects, one for UI input and one for player input, and
 * answers whether an object may receive input. Both stacks live in a module of the current engine,
 * and the public functions pick a stack and forward to it. The newest living entry decides, so
 * nested windows give control back in reverse order as they close.
 */
#include "inventory/framework/InputManager.h"

#include <algorithm>

#include "engine/Engine.h"

namespace Velkin::General {
namespace {

struct LimitList {
  std::vector<engine::Ref<engine::GameObject>> objects;
  engine::Signal<bool> changed;

  // Drops destroyed objects before reading the top, so a window destroyed without removing its
  // limit stops blocking input at the next query. This pruning raises no signal.
  engine::GameObject* Newest() {
    std::erase_if(objects, [](const engine::Ref<engine::GameObject>& o) { return !o; });
    return objects.empty() ? nullptr : objects.back().Get();
  }
  void Add(engine::GameObject* obj) {
    if (obj == nullptr) return;
    objects.emplace_back(obj);
    changed.Emit(true);
  }
  // Removes the newest entry of `obj`, or every entry when `all` is set.
  void Remove(engine::GameObject* obj, bool all) {
    // Signals only when the top changes. With A then B on the stack, removing A is silent,
    // removing B emits true because A takes over, and removing A after that emits false.
    engine::GameObject* before = Newest();
    auto same = [obj](const engine::Ref<engine::GameObject>& o) { return o.Get() == obj; };
    if (all) {
      std::erase_if(objects, same);
    } else if (auto it = std::find_if(objects.rbegin(), objects.rend(), same); it != objects.rend()) {
      // A reverse iterator's base() is one past its element, so stepping once more first yields
      // the forward iterator of the match itself. In A, B, A this erases the last A.
      objects.erase(std::next(it).base());
    }
    engine::GameObject* after = Newest();
    if (before != after) changed.Emit(after != nullptr);
  }
};

struct InputLimits final : engine::EngineModule {
  explicit InputLimits(engine::Engine&) {}
  LimitList ui;
  LimitList player;
};

// Without an engine there is nothing to limit; a detached list answers then.
InputLimits* Limits() {
  engine::Engine* e = engine::Engine::Current();
  return e ? &e->Module<InputLimits>() : nullptr;
}

LimitList& UiLimits() {
  static LimitList detached;
  InputLimits* l = Limits();
  return l ? l->ui : detached;
}

LimitList& PlayerLimits() {
  static LimitList detached;
  InputLimits* l = Limits();
  return l ? l->player : detached;
}

}  // namespace

engine::Signal<bool>& InputManager::OnUIInputLimitChanged() { return UiLimits().changed; }
engine::Signal<bool>& InputManager::OnPlayerInputChanged() { return PlayerLimits().changed; }

void InputManager::LimitUIInputTo(engine::GameObject* obj) { UiLimits().Add(obj); }
void InputManager::RemoveUILimitInput(engine::GameObject* obj) { UiLimits().Remove(obj, false); }
void InputManager::ClearUIInputLimits(engine::GameObject* obj) { UiLimits().Remove(obj, true); }
bool InputManager::IsUIInputLimitedTo(engine::GameObject* obj) {
  return obj != nullptr && UiLimits().Newest() == obj;
}
engine::GameObject* InputManager::GetLimitedUIInputObject() { return UiLimits().Newest(); }
bool InputManager::CanReceiveUIInput(engine::GameObject* obj) {
  return CanReceiveInput(obj, UiLimits().Newest());
}

void InputManager::LimitPlayerInputTo(engine::GameObject* obj) { PlayerLimits().Add(obj); }
void InputManager::RemovePlayerLimitInput(engine::GameObject* obj) { PlayerLimits().Remove(obj, false); }
void InputManager::ClearPlayerInputLimits(engine::GameObject* obj) { PlayerLimits().Remove(obj, true); }
bool InputManager::IsPlayerInputLimitedTo(engine::GameObject* obj) {
  return obj != nullptr && PlayerLimits().Newest() == obj;
}
engine::GameObject* InputManager::GetLimitedPlayerInputObject() { return PlayerLimits().Newest(); }
bool InputManager::CanReceivePlayerInput(engine::GameObject* obj) {
  return CanReceiveInput(obj, PlayerLimits().Newest());
}

bool InputManager::CanReceiveInput(engine::GameObject* obj, engine::GameObject* limitObject) {
  // An inactive object is refused even when it is the limit itself.
  if (!engine::Alive(obj) || !obj->ActiveInHierarchy()) return false;
  if (limitObject == nullptr || obj == limitObject) return true;
  return obj->IsChildOf(*limitObject);
}

}  // namespace Velkin::General
