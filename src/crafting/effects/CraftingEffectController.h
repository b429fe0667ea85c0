#pragma once
// Refreshes every registered station effect every 0.75 s: each shows its parts, its finished
// marker and its work sound. Effects removed from their scene leave the list at the next pass.
// Every effect's creation starts one more pass routine on the controller; each pass only
// switches what differs, so the extra passes change nothing.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class CraftingEffect;

class CraftingEffectController : public engine::Component {
 public:
  static constexpr float PERIODICITY_Showing = 0.75f;
  // The period of a station's record writing.
  static constexpr float PERIODICITY_Saving = 0.5f;

  // The scene's controller, made on an object "craftingEffectController" when none exists.
  static CraftingEffectController* Instance();
  void OnRemove() override;
  void StartShowEddect();
  engine::Routine ShowingEffect();
  // One pass over the registered effects.
  static void ShowAll();

  // Registered effects, kept across scenes.
  static std::vector<engine::Ref<CraftingEffect>> effects;

 private:
  static engine::Ref<CraftingEffectController> _instance;
};
