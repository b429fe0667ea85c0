#pragma once
// A store tile of a contents pack: its name, description and picture, the pictures of its first
// rows and "+" the rows beyond them; its button opens the window set on the template.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "store/catalogue/StoreItem.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class PackPreview : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;
  void OnActivate() override;

  void OpenPackDetailsWnd();
  void OpenPackDetailsStaticWnd();
  void OpenItemBuyingWnd();

  std::string packID;
  engine::Ref<engine::Text> packName;
  engine::Ref<engine::Text> packDescription;
  engine::Ref<engine::Image> packIcon;
  std::vector<engine::Ref<engine::Image>> itemIcons;
  std::vector<engine::Ref<engine::Text>> itemNumbers;
  engine::Ref<engine::Text> restNumber;
  engine::Ref<engine::GameObject> packDetailsWnd;
  StoreRowsPtr basePack;
};
