#pragma once
// A foldable category header of the blueprint window. The open and folded state of each
// category is remembered by the game-state manager for the rest of the game run.
#include <cstdint>

#include "crafting/bases/InventoryCraftingCategoryUI.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/resources/Sprite.h"

namespace engine {
class Button;
class Image;
class LayoutElement;
}  // namespace engine

namespace Tessaro::Inventory {

class InventoryCraftingCategory : public Velkin::Pallimor::UI::InventoryCraftingCategoryUI {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnCreate() override;
  // Folds an open category or opens a folded one, turning the arrow, and remembers the state.
  virtual void OnFoldButtonClicked();

  engine::Ref<engine::Button> foldButton;
  engine::Ref<engine::Image> arrowImage;
  engine::SpritePtr openSprite;
  engine::SpritePtr closeSprite;
  bool expandToParentSize = false;
  bool isVisible = true;
  engine::Ref<engine::LayoutElement> containerLayoutElement;
  int32_t ID = 0;

 private:
  engine::ScopedConnection foldClick_;
};

}  // namespace Tessaro::Inventory
