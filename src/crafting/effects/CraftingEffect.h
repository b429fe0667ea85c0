#pragma once
// A crafting station's world effect, drawn from the record the station stores rather than from
// the station itself, so it stays right while time passes and after a restart: a work sound near
// the player while crafting, and arrow particles once work lies finished in the output. The
// record is read from the store at most once per effect object; setting it stores it at once.
// The derived kinds show their own parts (fire, turning saw or blades, plants, dryers).
//
// The counts read an untrusted record: an entry that makes nothing per craft is skipped, a start
// in the future counts no crafts, an output already over its largest stack has no room.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "crafting/effects/CraftingEffectState.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class ParticleSystem;
}

class AudioCraftingEffect;

class CraftingEffect : public engine::Component {
 public:
  static constexpr std::string_view KEY_PREFS = "CraftingEffect_";
  static void Describe(engine::TypeDescription& t);

  // Starts a refresh pass of the controller, finds the work sound, hides the marker.
  void OnCreate() override;
  virtual void ShowEffect();

  // Gives the effect its station's name and registers it. A new name drops the record stored
  // under the old one, unless another registered effect still goes by it.
  void StartShowingEffect(const std::string& id);
  const std::optional<CraftingEffectState>& State();
  void State(std::optional<CraftingEffectState> state);
  static std::string Serialize(const std::optional<CraftingEffectState>& state);
  static std::optional<CraftingEffectState> Deserialize(std::string_view text);

  void ShowExclamationMark();
  void SetActiveMarkArrows(bool active);
  void SetActiveSound(bool active);
  bool IsCrafting();
  bool IsFinished();
  // Crafts the inputs allow, crafts the outputs have room for, crafts the time since the start
  // allows; each 0 without a record.
  uint32_t PossibleByInputs();
  uint32_t PossibleByRoom();
  uint32_t Elapsed();
  uint32_t Possible() { return std::min(PossibleByInputs(), PossibleByRoom()); }

  engine::Ref<AudioCraftingEffect> audioEffect;
  std::optional<CraftingEffectState> _state;
  bool _isSetupState = false;
  engine::Ref<engine::ParticleSystem> MarkArrows;
  std::string uniqueID;
};
