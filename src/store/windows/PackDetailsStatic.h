#pragma once
// The window of a fixed pack: its picture, name, description and every row it delivers.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "store/catalogue/PackData.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class Item;

class PackDetailsStatic : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void FillInfo(const std::string& packID);
  void CloseWindow();

  std::string ID;
  PackData packData;
  StoreRowsPtr basePack;
  engine::Ref<engine::Image> packIcon;
  engine::Ref<engine::Text> packName;
  engine::Ref<engine::Text> packDescription;
  std::vector<engine::Ref<Item>> slots;
};
