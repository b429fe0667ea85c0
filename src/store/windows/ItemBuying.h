#pragma once
// The single-item window: a count pack (fuel, booster) with its count and gold price and the
// button that buys it for gold.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class ItemBuying : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnDeactivate() override;

  void FillInfo(const std::string& packID);
  // Closes on a purchase; stays beneath the not-enough-gold notice otherwise.
  void BuyWithGold();
  void CloseWindow();

  std::string ID;
  engine::Ref<engine::Text> itemName;
  engine::Ref<engine::Text> itemDescription;
  engine::Ref<engine::Image> itemIcon;
  engine::Ref<engine::Text> itemNumber;
  engine::Ref<engine::Text> itemGold;
  engine::Ref<engine::GameObject> goldButton;
};
