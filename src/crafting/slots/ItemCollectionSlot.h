#pragma once
// The game's item slot, in every item window. What a gesture does (a long press shows the item's
// card, the use input uses), what using an item means beside each window (into the box, the
// station's cell, the trade and mechanism cells, the card window, else the item's own use), the
// partial merge of two stacks across collections, the slot's drawing with its wear bar and the
// selected slot's cooldown, and the inventory grid's one selection.
#include <cstdint>
#include <functional>

#include "crafting/CurrentBlueprintItems.h"
#include "crafting/slots/ItemCollectionSlotUI.h"
#include "engine/Ref.h"
#include "engine/resources/Sprite.h"

namespace engine {
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace Tessaro::Inventory {

class ItemCollectionSlot : public Velkin::Pallimor::ItemCollectionSlotUI {
 public:
  using Collection = Velkin::Pallimor::ItemCollectionBase;
  // Item database ids the trade cells show when the cell asks for nothing: the weapons boxes of
  // the adventurer and of the other traders.
  static constexpr uint32_t kQuestTraderBox = 273;
  static constexpr uint32_t kTraderBox = 230;
  static constexpr const char* kInventoryName = "Inventory";
  static constexpr const char* kSkillbarName = "Skillbar";

  static void Describe(engine::TypeDescription& t);
  void OnBegin() override;

  // The partial merge's test and move, for every collection's use (the inventory grid merges so too).
  static bool CanMergeAdd(const Collection* from, uint32_t fromIndex, const Collection* to, uint32_t toIndex);
  static bool MergeAdd(Collection* from, uint32_t fromIndex, Collection* to, uint32_t toIndex, bool repaint,
                       bool fireEvents);
  // Wears an item out of the box: the first active place of the player's character window that
  // takes its type and is empty gets it, and the taking is reported. With `tryNext` a refused use
  // goes on to the next such place. Whether it was worn. Without `report` the caller reports.
  static bool WearFromBox(const ItemPtr& item, bool tryNext, bool report = true);

  virtual bool SwapOrMergeSlot(Collection* from, uint32_t fromIndex, Collection* to, uint32_t toIndex,
                               bool repaint);
  virtual bool CanMergeAddSlots(Collection* from, uint32_t fromIndex, Collection* to, uint32_t toIndex) const;
  virtual bool MergeAddSlots(Collection* from, uint32_t fromIndex, Collection* to, uint32_t toIndex,
                             bool repaint, bool fireEvents);

  void TriggerUse() override;
  void Repaint() override;
  void OnEndDrag(engine::PointerEventData& e) override;
  bool CheckMobileInput(Gesture gesture, EventType type, engine::PointerEventData* e) override;
  void RepaintCooldown() override;

  // The inventory window's Choose button: the card window takes the card, else the item's own use.
  void ChooseUse();
  // The toggle was clicked: the window's Build button stands in for Choose on furniture.
  void Click();

  engine::SpritePtr startIconSprite;
  engine::Ref<engine::Image> amountBg;
  engine::Ref<engine::Text> description;
  engine::Ref<engine::Slider> sliderStrength;
  bool hideSliderWhenFull = true;
  engine::Ref<engine::Toggle> toggle;

 protected:
  // The info box for a long press on an empty cell of the trade or mechanism window.
  void ShowAskedItem(const ItemCollectionSlotUI& hovered) const;
  // Use beside the station window: into the first cell of the station's category asking for it.
  void UseIntoStation(Collection& collection);
  // Use beside the trade or mechanism window: into the first asked cell holding fewer than asked.
  void UseIntoAskedCells(Collection& collection, Collection* cells, const AskedCells& asked);
  // Into the inventory; when added, the slot empties and its collection hears of the removal.
  void UseIntoInventory(Collection& collection);
  void AfterUse(const ItemPtr& used);
  // The drop rules of the trade, mechanism and character windows (the first shown); whether the
  // drop was decided there. `baseDrop` runs the framework's drop once per release.
  bool FirstGroupDrop(Velkin::Pallimor::UI::UIDragModel& model, ItemCollectionSlotUIBase* end,
                      const std::function<void()>& baseDrop);
  void BagDrop(Velkin::Pallimor::UI::UIDragModel& model, ItemCollectionSlotUIBase* end,
               const std::function<void()>& baseDrop);
  void SecondGroupDrop(Velkin::Pallimor::UI::UIDragModel& model, ItemCollectionSlotUIBase* end,
                       const std::function<void()>& baseDrop);
};

}  // namespace Tessaro::Inventory
