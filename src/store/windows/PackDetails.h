#pragma once
// The window of a random pack ("PackDetailsWnd"): what it may hold, how many the player owns and
// the button that opens one.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/resources/Sprite.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class Item;
class PackOpen;

class PackDetails : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void FillInfo(const std::string& packID);
  // The owned count "Store_" + key; the open button follows it.
  void UpdatePackNumber();
  // Opens the first pack in the opening window and hides this one.
  void PackOpenWnd();

  std::string ID;
  engine::Ref<engine::Image> packIcon;
  engine::Ref<engine::Text> packName;
  engine::Ref<engine::Text> packNumber;
  std::vector<engine::Ref<Item>> slots;
  std::vector<engine::SpritePtr> itemBG;
  engine::Ref<engine::Button> openButton;
  engine::Ref<PackOpen> packOpenWnd;
};
