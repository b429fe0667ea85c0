#pragma once
// One pooled pop-up row of the HUD ("+2 Pine log", "+15 EXP"): shown by the HUD, it plays its
// "Play" animation and hides itself again after `delay` seconds. A row whose template leaves
// `delay` at 0 takes the length of the state its "Play" trigger leads to (its animator's first
// state when no transition names the trigger) the first time it shows, and keeps it.
// An animator resets its triggers when it activates, so on the row's object it must come before
// this component.
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

class FloatingTextMy : public engine::Component {
 public:
  static constexpr std::string_view tPlayName = "Play";
  // Seconds a row without an animator, or with an animation of no length, stays shown.
  static constexpr float kFallbackDelay = 1;

  static void Describe(engine::TypeDescription& t);
  // The hash of "Play", computed once for the class.
  static std::int32_t PlayHash();

  // Sets the label; unless notChangeColor, "+" texts take colorAdd and all others colorInc.
  void SetText(const std::string& text, bool notChangeColor);
  // Hides the row, which frees it in its pool.
  void ReturnToPool();
  // Starts "Play" and schedules the row's return.
  void OnActivate() override;

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Text> damageText;
  glm::vec4 colorAdd{0, 1, 0, 1};
  glm::vec4 colorInc{1, 1, 1, 1};
  float delay = 0;

 private:
  float FallbackDelay() const;
};
