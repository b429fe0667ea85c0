#pragma once
// One item picture of a store window: background, picture, count, and the information box a
// long press shows.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/resources/Sprite.h"
#include "store/catalogue/StoreItem.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class InfoBox;

class Item : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  // Plain again: opaque picture taking touches, the background `background`, no count.
  void Reset(const engine::SpritePtr& background);
  // The row's item picture, and its count when above 1.
  void Show(const StoreItem& row);
  // A transparent picture that takes no touches.
  void Hide();

  engine::Ref<engine::Image> itemBG;
  engine::Ref<engine::Image> itemIcon;
  engine::Ref<engine::Text> itemNumber;
  engine::Ref<InfoBox> infoBox;
  std::int32_t itemID = 0;
};
