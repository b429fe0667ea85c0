#pragma once
// The card window of key-card doors: a collection of one slot the player lays a card into (by a
// tap or a drag from the inventory), the picture of the card the door needs while the slot is
// empty, the open button, a green light after the right card and a preview of the scene. The
// slot is not saved: a card still in it goes back to the inventory whenever the window hides and
// before the player's collections are saved.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/items/InventoryItemBase.h"

namespace engine {
class Button;
class Image;
}  // namespace engine
namespace Velkin::General::UI {
class UIWindow;
}
class CardAccessObject;

namespace Velkin::Pallimor {

class CardAccessUI : public ItemCollectionBase {
 public:
  static constexpr std::string_view kNoCardTerm = "EventShowMessage/Message_NoCard";
  static constexpr float kHideDelay = 1;
  // The preview picture of each scene that has one.
  struct PreviewScene {
    std::string_view resource;
    std::string_view scene;
  };
  static constexpr std::array<PreviewScene, 4> kPreviews{{
      {"LocationsPreveiw/Bunker", "bunker_01"},  // sic: the resources' folder
      {"LocationsPreveiw/Bunker_Floor01", "bunker_01_floor1"},
      {"LocationsPreveiw/CKS", "CKS"},
      {"LocationsPreveiw/CKS_Floor01", "CKS_floor1"},
  }};

  static void Describe(engine::TypeDescription& t);
  // Loaded once per app run.
  static std::array<engine::SpritePtr, 4>& locationsPreview();

  void OnBegin() override;
  // Re-lays the window out for the screen shape; the open button shows.
  void OnActivate() override;

  // The door being opened and the card it needs (only its item's id and icon count).
  void SetAccessCardID(const InventoryItemBase* card, CardAccessObject* door);
  void openButtonClick() { CheckCard(); }
  // The right card opens the door and is used up; anything else does nothing.
  void CheckCard();
  // The window's close control: the card back when there is room, and the no-card message.
  void OnCloseWindow();
  // A card (and currencies) still in the window back to the inventory; without room the card
  // stays, with a log line. Run on every hide and before the player's collections are saved.
  void ReturnCard();

  using ItemCollectionBase::SetItem;
  // A currency is added to the window's currencies instead of taking the slot.
  bool SetItem(uint32_t slot, ItemPtr item) override;
  void SetItems(const Items& toSet, bool setParent, bool repaint = true) override;
  bool SwapOrMerge(uint32_t fromSlot, ItemCollectionBase* target, uint32_t toSlot,
                   bool repaint = true) override;
  // The item's own uses and "Box", back to the inventory.
  std::vector<ItemUsability> GetExtraItemUsabilities(InventoryItemBase& item);
  bool CanMergeAddTradeSlots(uint32_t fromSlot, ItemCollectionBase* target, uint32_t toSlot) const;
  bool MergeAddTradeSlots(uint32_t fromSlot, ItemCollectionBase* target, uint32_t toSlot,
                          bool repaint = true);
  // A swap of two single items only.
  bool SwapCardSlots(uint32_t fromSlot, ItemCollectionBase* target, uint32_t toSlot);

  General::UI::UIWindow* window();
  void window(General::UI::UIWindow* value);

  engine::Ref<engine::GameObject> Item_icon;
  engine::Ref<engine::Button> OpenButton;
  engine::Ref<engine::Button> GreenButton;
  engine::Ref<engine::Image> Preview;
  ItemPtr currentItem;
  uint32_t correctID = 0;
  engine::Ref<CardAccessObject> interactedDoor;
  engine::Ref<engine::Image> icon;
  std::string currentLocation;
  engine::Ref<General::UI::UIWindow> _window;
  bool removeEmptySlots = true;
  bool isLoot = false;

 private:
  void WindowOnOnShow();
  // The slot's content as the window shows it: the card, or the needed card's picture.
  void ShowSlot();
  engine::Routine HideAffterSec();  // sic
  // How many of the source may go to an empty target slot; 0 when nothing may.
  uint32_t AskedAmount(const InventoryItemBase& item, ItemCollectionBase* target, uint32_t toSlot);
  void ReturnCurrencies();

  engine::ScopedConnection shown_;
  engine::ScopedConnection hidden_;
  engine::ScopedConnection opened_;
  engine::ScopedConnection added_;
  engine::ScopedConnection removed_;
};

}  // namespace Velkin::Pallimor
