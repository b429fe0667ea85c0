#pragma once
// A scene of item windows for the slot tests: the shipped item database, the managers, the
// player with its stats, an overlay canvas on a 1920 x 1080 screen and helpers that build a
// window of slot objects (a collection with its slots laid out in a grid of 60-pixel cells) and
// press, hold, tap and drag through the event system.
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "analytics/DevToDevVorlane.h"
#include "crafting/InventoryUI.h"
#include "crafting/infobox/InfoBox.h"
#include "crafting/slots/ItemCollectionSlot.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "inventory/collections/CharacterUI.h"
#include "inventory/collections/CollectionSlot.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/database/InventorySettingsManager.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/InventoryPlayer.h"
#include "inventory/framework/Player.h"
#include "inventory/framework/PlayerManager.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/stats/StatsProvider.h"
#include "inventory/windows/UIWindow.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/inventory/ShippedItemDatabase.h"

namespace vorlane::testing {

// The analytics wrapper, recording the item slots' reports as "what|item|amount|detail".
class RecordingAnalytics : public DevToDevVorlane {
 public:
  void HoldOverStock(const std::string& item, int amount, const std::string& holder) override {
    reports.push_back("HoldOverStock|" + item + "|" + std::to_string(amount) + "|" + holder);
  }
  void TakeStock(const std::string& item, int amount, const std::string& result) override {
    reports.push_back("TakeStock|" + item + "|" + std::to_string(amount) + "|" + result);
  }
  void ChooseItem(const std::string& item) override { reports.push_back("ChooseItem|" + item); }
  void CraftButtonTap(const std::string& section, const std::string& item,
                      const std::string& result) override {
    reports.push_back("CraftButtonTap|" + section + "|" + item + "|" + result);
  }
  std::vector<std::string> reports;
};

class SlotScene : public EngineFixture {
 protected:
  using ItemPtr = std::shared_ptr<Velkin::Pallimor::InventoryItemBase>;
  static constexpr float kCell = 60;

  SlotScene() {
    engine.Module<engine::Screen>().SetResolution(1920, 1080);
    engine.Module<engine::EventSystem>().ReadsInput(false);
    db = LoadShippedItemDatabase();
    auto* managers = engine.CreateObject("Managers");
    managers->AddComponent<Velkin::Pallimor::ItemManager>()->database = db;
    managers->AddComponent<Velkin::General::PlayerManager>();
    manager = managers->AddComponent<Velkin::Pallimor::InventoryManager>();
    settings = managers->AddComponent<Velkin::Pallimor::InventorySettingsManager>();
    analytics = engine.CreateObject("Analytics")->AddComponent<RecordingAnalytics>();

    canvas = engine.CreateObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    manager->uiRoot = canvas->AddComponent<engine::Canvas>();

    auto* avatar = engine.CreateObject("Player");
    avatar->SetActive(false);
    avatar->Tag("Player");
    player = avatar->AddComponent<Velkin::Pallimor::InventoryPlayer>();
    player->stats.dataProviders.push_back(std::make_shared<Velkin::Pallimor::StatsProvider>(db));
    player->stats.Prepare();
    avatar->AddComponent<Velkin::General::Player>();
    avatar->SetActive(true);
    Frames(1);
  }

  // A window named `name` at `origin` (bottom-left, pixels) holding a collection of type C named
  // `collection`, with `size` slot objects of type S in rows of `cols`. A slot object carries an
  // image that takes the pointer, an amount text and a toggle; the grid's slots are tagged as
  // the inventory's selectable ones when `selectable`.
  template <class C = Velkin::Pallimor::ItemCollectionBase, class S = Tessaro::Inventory::ItemCollectionSlot>
  C* Window(const std::string& name, const std::string& collection, uint32_t size, glm::vec2 origin,
            uint32_t cols = 6, bool selectable = false) {
    engine::GameObject* object = engine.CreateObject(name, canvas);
    object->SetActive(false);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
    rect->anchoredPosition = origin;
    const uint32_t rows = (size + cols - 1) / cols;
    rect->sizeDelta = {kCell * static_cast<float>(cols), kCell * static_cast<float>(rows)};
    auto* window = object->AddComponent<Velkin::General::UI::UIWindow>();
    window->hideOnStart = false;
    window->resetPositionOnStart = false;
    rect->anchoredPosition = origin;
    if (selectable) object->AddComponent<engine::ToggleGroup>()->allowSwitchOff = true;
    for (uint32_t i = 0; i < size; ++i) {
      engine::GameObject* cell = engine.CreateObject(name + "Slot" + std::to_string(i), object);
      auto* r = cell->AddComponent<engine::RectTransform>();
      r->anchorMin = r->anchorMax = r->pivot = {0, 0};
      const uint32_t row = i / cols, column = i % cols;
      r->anchoredPosition = {kCell * static_cast<float>(column),
                             rect->sizeDelta.y - kCell * static_cast<float>(row + 1)};
      r->sizeDelta = {kCell, kCell};
      cell->AddComponent<engine::Image>();
      auto* toggle = cell->AddComponent<engine::Toggle>();
      toggle->IsOn(false);
      if (selectable) cell->Tag("InventoryCollection");
      auto* slot = cell->AddComponent<S>();
      slot->amountText = engine.CreateObject("Amount", cell)->AddComponent<engine::Text>();
      slot->useCustomUpdate = true;
    }
    auto* made = object->AddComponent<C>();
    made->collectionName = collection;
    made->manuallyDefineCollection = true;
    made->canUseFromCollection = true;
    made->canDropFromCollection = true;
    object->SetActive(true);
    return made;
  }

  // The inventory grid: an InventoryUI named "Inventory" on an object named "Inventory", its
  // slots selectable, joined to the player's inventory.
  Velkin::Pallimor::InventoryUI* Inventory(uint32_t size = 12, glm::vec2 origin = {100, 100}) {
    auto* grid = Window<Velkin::Pallimor::InventoryUI>("Inventory", "Inventory", size, origin, 6, true);
    player->_inventoryCollections.push_back(grid);
    return grid;
  }

  // The player's character window at (1300, 100): one equipment place per type name, worn by the
  // player and joined to the places items are worn from.
  Velkin::Pallimor::CharacterUI* CharacterWindow(const std::vector<std::string>& places) {
    auto* character = Window<Velkin::Pallimor::CharacterUI>(
        "CharacterWindow", "Character", static_cast<uint32_t>(places.size()), {1300, 100});
    character->character(player);
    character->ignoreItemLayoutSizes = true;
    for (uint32_t i = 0; i < places.size(); ++i) {
      Velkin::Pallimor::EquippableSlot place;
      place.index = i;
      for (const auto& t : db->equipmentTypes) {
        if (t->name == places[i]) place._equipmentTypes.push_back(t);
      }
      character->AddEquippableSlot(place);
    }
    player->_characterUI = character;
    Velkin::Pallimor::InventoryManager::AddEquipCollection(character, 50);
    return character;
  }

  // The info box, shown only when asked.
  Tessaro::Inventory::InfoBox* MakeInfoBox() {
    engine::GameObject* object = engine.CreateObject("InfoBox", canvas);
    object->AddComponent<engine::RectTransform>()->sizeDelta = {300, 200};
    auto* window = object->AddComponent<Velkin::General::UI::UIWindow>();
    window->hideOnStart = false;
    auto* box = object->AddComponent<Tessaro::Inventory::InfoBox>();
    box->showWhenHoveringSlot = false;
    box->showWhenClickSlot = false;
    return box;
  }

  template <class S = Tessaro::Inventory::ItemCollectionSlot>
  S* SlotOf(Velkin::Pallimor::ItemCollectionBase* collection, uint32_t index) {
    auto* shown = dynamic_cast<Velkin::Pallimor::CollectionSlot*>((*collection)[index]);
    return shown != nullptr ? dynamic_cast<S*>(shown->view()) : nullptr;
  }
  glm::vec2 Centre(Velkin::Pallimor::ItemCollectionBase* collection, uint32_t index) {
    auto* slot = SlotOf<Velkin::Pallimor::ItemCollectionSlotUI>(collection, index);
    return slot != nullptr ? slot->screenSpaceRect().Center() : glm::vec2(-1, -1);
  }

  ItemPtr Item(ItemName name, uint32_t stack = 1) {
    auto copy = db->Item(name)->Clone();
    copy->currentStackSize(stack);
    return copy;
  }
  ItemPtr Put(Velkin::Pallimor::ItemCollectionBase* collection, uint32_t index, ItemName name,
              uint32_t stack = 1) {
    ItemPtr made = Item(name, stack);
    collection->SetItem(index, made, true);
    return made;
  }
  uint32_t StackAt(Velkin::Pallimor::ItemCollectionBase* collection, uint32_t index) {
    const auto& held = (*collection)[index]->item();
    return held ? held->currentStackSize() : 0;
  }

  // Pointer gestures through the event system, at slot centres; time passes between them.
  engine::EventSystem& Events() { return engine.Module<engine::EventSystem>(); }
  void Mobile(bool on) { engine.Module<engine::Input>().IsMobilePlatform(on); }
  void Tap(glm::vec2 at, engine::PointerButton button = engine::PointerButton::Left) {
    Events().PointerMove(at);
    Events().PointerDown(at, -1, button);
    Frames(1);
    Events().PointerUp(at);
  }
  void DoubleTap(glm::vec2 at) {
    Tap(at);
    Frames(3);
    Tap(at);
  }
  void Hold(glm::vec2 at, float seconds) {
    Events().PointerMove(at);
    Events().PointerDown(at);
    Frames(static_cast<int>(seconds * 60));
    Events().PointerUp(at);
  }
  void Drag(glm::vec2 from, glm::vec2 to) {
    Events().PointerMove(from);
    Events().Drag(from, to, 6);
  }

  platform::fakes::PlatformTestServices services;
  std::shared_ptr<Velkin::Pallimor::ItemDatabase> db;
  Velkin::Pallimor::InventoryManager* manager = nullptr;
  Velkin::Pallimor::InventorySettingsManager* settings = nullptr;
  RecordingAnalytics* analytics = nullptr;
  engine::GameObject* canvas = nullptr;
  Velkin::Pallimor::InventoryPlayer* player = nullptr;
};

}  // namespace vorlane::testing
