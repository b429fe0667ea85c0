#pragma once
// The item info box: an item's picture, name, description and info rows in groups, shown over
// the slot under the pointer (or for a world trigger) and kept inside the screen. Rows,
// separators and group boxes come from pools of copies of three templates; the same item is
// never drawn twice in a row.
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/windows/GameObjectPool.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Velkin::General {
class TriggerBase;
}
namespace Velkin::General::UI {
class UIWindow;
}

namespace Velkin::Pallimor {

class ItemCollectionBase;

class InfoBoxUI : public engine::Component {
 public:
  using ItemPtr = std::shared_ptr<InventoryItemBase>;
  using Groups = std::vector<std::vector<ItemInfoRow>>;
  static constexpr int kRows = 32, kSeparators = 8, kGroups = 8;
  // How far off the pointer the box stays, in pixels.
  static constexpr float kPointerGap = 60;

  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;
  void OnFrame() override;
  void OnLateFrame() override;

  virtual void HandleItemTrigger(General::TriggerBase* trigger);
  virtual void HandleInfoBox(const ItemPtr& item);
  // Flips the pivot so the box stays on the screen beside the pointer.
  virtual void HandleBorders();
  virtual void PositionInfoBox();
  virtual void Hide();
  virtual void Repaint(const ItemPtr& item, const Groups& rows);
  virtual void DrawItemInfo(const Groups& rows);
  virtual void DrawUsageRequirements(const InventoryItemBase& item);

  // How many times the rows were drawn (a test of "never twice for the same item").
  int repaintCount() const { return repaints_; }
  General::UI::UIWindow* window() const { return window_.Get(); }

  engine::Signal<const ItemPtr&, const Groups&> OnRepainted;
  engine::Ref<engine::GameObject> container;
  engine::Ref<engine::Image> uiIcon;
  engine::Ref<engine::Text> uiName;
  engine::Ref<engine::Text> uiDescription;
  std::vector<engine::Ref<ItemCollectionBase>> collectionsToIgnore;
  bool showWhenHoveringLootableObject = true;
  bool showWhenHoveringSlot = true;
  bool showWhenClickSlot = true;
  bool showHideWindow = true;
  bool showOutOfRangeLootables = false;
  bool positionAtMouse = true;
  bool showForBestTrigger = true;
  bool showItemInfo = true;
  bool showUsageRequirements = true;
  bool moveWhenHitBorderHorizontal = true;
  bool moveWhenHitBorderVertical = true;
  glm::vec2 borderMargins{0, 0};
  // Templates: a group box, a separator between groups and a row (its first two texts are the
  // title and the text).
  engine::Ref<engine::GameObject> infoBoxCategory;
  engine::Ref<engine::GameObject> separatorPrefab;
  engine::Ref<engine::GameObject> infoBoxRowPrefab;

  engine::Ref<engine::RectTransform> rectTransform;
  glm::vec2 defaultPivot{0.5f, 0.5f};
  ItemPtr currentItem;
  engine::Ref<General::TriggerBase> currentTrigger;

 protected:
  // Whether the pointer lies over a slot holding an item.
  static bool HoveringFilledSlot();
  // Whether the box's canvas is drawn in the world.
  bool OnWorldCanvas() const;

 private:
  engine::Ref<General::UI::UIWindow> window_;
  std::unique_ptr<General::GameObjectPool> rows_, separators_, groups_;
  int repaints_ = 0;
};

}  // namespace Velkin::Pallimor
