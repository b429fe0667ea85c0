/*
 * Walks a static list of effects from a routine that repeats until it is stopped from outside.
 * Effects enter the list through StartShowingEffect, and ShowAll removes the dead ones. The list
 * does not belong to the controller object, so a controller made later by Instance carries on with
 * the same effects.
 */
#include "crafting/effects/CraftingEffectController.h"

#include <algorithm>

#include "crafting/effects/CraftingEffect.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

std::vector<engine::Ref<CraftingEffect>> CraftingEffectController::effects;
engine::Ref<CraftingEffectController> CraftingEffectController::_instance;

CraftingEffectController* CraftingEffectController::Instance() {
  if (!_instance)
    _instance =
        engine::GameObject::Create("craftingEffectController")->AddComponent<CraftingEffectController>();
  return _instance.Get();
}

void CraftingEffectController::OnRemove() {
  // Only the current controller clears the reference, after which Instance makes a new one.
  if (_instance.Get() == this) _instance.Reset();
}

void CraftingEffectController::StartShowEddect() { StartRoutine(ShowingEffect()); }

void CraftingEffectController::ShowAll() {
  bool removed = false;
  // A refresh may register another effect: walk a copy.
  const auto listed = effects;
  for (const auto& effect : listed) {
    CraftingEffect* live = effect.Get();
    if (live == nullptr) {
      removed = true;
      continue;
    }
    live->ShowEffect();
    live->ShowExclamationMark();
    // ShowEffect can be overridden, so the sound is set here too, whatever the derived kind does.
    live->SetActiveSound(live->IsCrafting());
  }
  // Erases from the real list, after the walk and only if a dead entry was met.
  if (removed) std::erase_if(effects, [](const engine::Ref<CraftingEffect>& e) { return !e; });
}

engine::Routine CraftingEffectController::ShowingEffect() {
  while (true) {
    ShowAll();
    co_await engine::WaitSeconds{PERIODICITY_Showing};
  }
}

ENGINE_REGISTER(CraftingEffectController);
