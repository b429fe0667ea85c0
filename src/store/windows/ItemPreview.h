#pragma once
// A store tile of a count or gold pack: its name and description, and for a count pack its
// count and gold price.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class ItemPreview : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnActivate() override;

  void OpenItemBuyingWnd();
  void OpenPackDetailsStaticWnd();

  std::string packID;
  engine::Ref<engine::Text> itemName;
  engine::Ref<engine::Text> itemDescription;
  engine::Ref<engine::Text> itemNumber;
  engine::Ref<engine::Text> itemPrice;
  engine::Ref<engine::GameObject> itemBuyingWnd;
};
