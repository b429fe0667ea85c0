#pragma once
// One worn-equipment icon of the HUD's durability row: normal while the piece has more than a
// quarter of its durability left, red at or below it, none (all images off) with nothing worn
// or while the row is hidden.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/resources/Sprite.h"

namespace engine {
class Image;
}

class UIArmorDurabilityController : public engine::Component {
 public:
  enum class State : int32_t { None = 0, Normal = 1, Red = 2 };
  // At or below this share of durability left an icon turns red.
  static constexpr float kRedThreshold = 0.25f;

  static void Describe(engine::TypeDescription& t);
  virtual void SetArmorState(float value, bool setNone);
  // Shows the normal sprite on an icon that shows nothing; a normal or red icon is kept.
  virtual void ShowArmorState();

  // The images that make up the icon, switched together.
  std::vector<engine::Ref<engine::Image>> ArmorImage;
  engine::SpritePtr NormalState;
  engine::SpritePtr RedState;
  State state = State::None;

 protected:
  // Sets the state and shows the sprite on every image, or turns them all off for None.
  void Apply(State next, const engine::SpritePtr& sprite);
  // Turns every image on with the sprite, the state unchanged.
  void ShowSprite(const engine::SpritePtr& sprite);
};
