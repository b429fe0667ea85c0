/*
 * Builds a small crafting world in code, so that a test can state its recipes and stocks in a few
 * lines. Data goes from Layout through Recipe and Recipes into a category, and Station places a
 * station that uses it; Open and Close then work that station through its trigger, as a player
 * would. StationWindow has to run before WindowGrid or WindowRewards, which read the window it
 * stores. Objects with several parts are wired while inactive and activated last.
 */
#pragma once
// A scene for the crafting tests: the slot scene's managers, player and inventory grid, the
// language table's crafting notices recorded by name ("craftedItem|Boards|..."), the shared
// station window (a 3 x 3 grid and a 3 x 3 reward grid of game slots with their labels, the
// countdown, price and speed-up button, the second arrow and the result preview) and stations
// of a category of the shipped database.
//
//   class MyTest : public vorlane::testing::CraftingScene {};
//   auto* table = Station("Carpentry 1", BlueprintCategory::CarpentryTable);
//   Open(table);
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "crafting/CraftingLayout.h"
#include "crafting/CraftingWindowLayout.h"
#include "crafting/slots/ItemCollectionSlot.h"
#include "crafting/slots/SlotScene.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "inventory/collections/CollectionSlot.h"
#include "inventory/database/BlueprintCategory.h"
#include "inventory/database/LangDatabase.h"
#include "inventory/saving/ObjectSaverLoader.h"
#include "inventory/triggers/Trigger.h"
#include "inventory/windows/UIWindow.h"

namespace vorlane::testing {

class CraftingScene : public SlotScene {
 protected:
  using Category = std::shared_ptr<Velkin::Pallimor::CraftingCategory>;
  using Blueprint = std::shared_ptr<Velkin::Pallimor::CraftingBlueprint>;

  CraftingScene() {
    auto& lang = *manager->langDatabase();
    // Each message is replaced by the name of its field, so tests can compare notices without
    // depending on the wording of any language.
    lang.craftedItem._message = "craftedItem";
    lang.craftingFailed._message = "craftingFailed";
    lang.craftingCanceled._message = "craftingCanceled";
    lang.craftingCannotStatNotValid._message = "craftingCannotStatNotValid";
    lang.craftingDontHaveRequiredItems._message = "craftingDontHaveRequiredItems";
    lang.collectionFull._message = "collectionFull";
    lang.userNotEnoughGold._message = "userNotEnoughGold";
    noticesHeard_ = manager->OnNotice.Connect([this](const Velkin::Pallimor::InventoryNoticeMessage& notice) {
      std::string line = notice._message;
      // Parameters are added in order behind a bar, so "craftedItem" with "Boards" and "2" becomes
      // "craftedItem|Boards|2".
      for (const auto& p : notice.parameters) line += "|" + p;
      notices.push_back(line);
    });
  }

  // The enum value is used directly as an index, so it must lie within the database's list. The
  // category returned is the database's own shared object, and a change to it shows for everyone
  // who holds it.
  Category CategoryOf(BlueprintCategory id) const { return db->craftingCategories[static_cast<size_t>(id)]; }

  // A layout of the 3 x 3 grid: the given {place, item, amount} cells, the others empty.
  Velkin::Pallimor::CraftingBlueprintLayout Layout(
      const std::vector<std::tuple<uint32_t, ItemName, int32_t>>& cells) {
    Velkin::Pallimor::CraftingBlueprintLayout layout;
    layout.rows.resize(3);
    // Cells are numbered row by row from 0 to 8 and start without an item and with amount 0, which
    // marks them as empty.
    for (int32_t r = 0; r < 3; ++r) {
      layout.rows[r].index = r;
      for (int32_t c = 0; c < 3; ++c) layout.rows[r].columns.push_back({r * 3 + c, nullptr, 0});
    }
    for (const auto& [place, name, amount] : cells) {
      // Place 5 goes to row 5 / 3 = 1 and column 5 % 3 = 2. Places must be below 9, and if one is
      // given twice the later cell wins.
      layout.rows[place / 3].columns[place % 3] = {static_cast<int32_t>(place), db->Item(name), amount};
    }
    return layout;
  }
  // A recipe of `amount` results every `seconds`; its required items are its first layout's cells.
  Blueprint Recipe(ItemName result, uint32_t amount, float seconds,
                   std::vector<Velkin::Pallimor::CraftingBlueprintLayout> layouts) {
    auto blueprint = std::make_shared<Velkin::Pallimor::CraftingBlueprint>();
    blueprint->resultItems = {{db->Item(result), amount}};
    blueprint->craftingTimeDuration = seconds;
    // front() may not be called on an empty list, so a recipe without layouts simply gets no
    // required items.
    if (!layouts.empty()) {
      // Every input cell adds its own entry, even when the item repeats. This has to happen before
      // the layouts are moved into the blueprint below, which takes them out of the argument.
      layouts.front().ForEachCell([&blueprint](uint32_t, const auto& cell) {
        if (cell.IsInput())
          blueprint->requiredItems.push_back({cell.item, static_cast<uint32_t>(cell.amount)});
      });
    }
    blueprint->blueprintLayouts = std::move(layouts);
    return blueprint;
  }
  // Wraps blueprints in a category that is not added to the database. Its name is "Bench" plus the
  // id, which the window shows as its title; rows and cols set the size of the grid, 3 x 3 unless
  // given.
  Category Recipes(int32_t id, std::vector<Blueprint> blueprints, uint32_t rows = 3, uint32_t cols = 3) {
    auto category = std::make_shared<Velkin::Pallimor::CraftingCategory>();
    category->ID = id;
    category->name = "Bench" + std::to_string(id);
    category->rows = rows;
    category->cols = cols;
    category->blueprints = std::move(blueprints);
    return category;
  }

  // A grid of game slots under `parent`, each with a label and a toggle with its check mark.
  Velkin::Pallimor::ItemCollectionBase* Grid(const std::string& name, engine::GameObject* parent,
                                             glm::vec2 origin, bool canPutIn = true) {
    auto* grid = Window("Window" + name, name, 9, origin, 3);
    // Placed under the parent, so that the grid is shown and hidden together with the station
    // window.
    grid->gameObject().SetParent(parent);
    for (uint32_t s = 0; s < 9; ++s) {
      auto* slot = SlotOf(grid, s);
      slot->description =
          engine.CreateObject("Description", &slot->gameObject())->AddComponent<engine::Text>();
      // The toggle is looked up and not created, so the slot must already carry one; the next
      // statement writes through it.
      slot->toggle = slot->gameObject().GetComponent<engine::Toggle>();
      slot->toggle->graphic =
          engine.CreateObject("Check", &slot->gameObject())->AddComponent<engine::Image>();
    }
    grid->canPutItemsInCollection = canPutIn;
    return grid;
  }

  // The shared station window, hidden until a station opens it, set on the inventory manager.
  Tessaro::Inventory::CraftingWindowLayout* StationWindow() {
    engine::GameObject* object = engine.CreateObject("CraftingLayout", canvas);
    // Inactive while its fields are filled, so that activation further down finds grids, texts and
    // button in place.
    object->SetActive(false);
    object->AddComponent<engine::RectTransform>()->sizeDelta = {600, 400};
    auto* w = object->AddComponent<Velkin::General::UI::UIWindow>();
    w->windowName = "CraftingLayout";
    auto* station = object->AddComponent<Tessaro::Inventory::CraftingWindowLayout>();
    station->mainItemsCollection = Grid("CraftingGrid", object, {900, 500});
    // Closed to puts: rewards can be taken from this grid but not laid into it.
    station->storeRewardUIItemsInCollection = Grid("CraftingRewards", object, {1200, 500}, false);
    station->timer = engine.CreateObject("Timer", object)->AddComponent<engine::Text>();
    station->costSpeedUp = engine.CreateObject("Cost", object)->AddComponent<engine::Text>();
    station->speedUpButton = engine.CreateObject("SpeedUp", object)->AddComponent<engine::Button>();
    station->categoryTitle = engine.CreateObject("Title", object)->AddComponent<engine::Text>();
    station->arrow2 = engine.CreateObject("Arrow2", object);
    station->blueprintItemResultContainer = engine.CreateObject("Preview", object);
    // The name must match the one registered just below, since the preview is built from the
    // template found under it.
    station->blueprintItemResultTemplate = "UI/ResultSlot";
    engine.Templates().Register("UI/ResultSlot",
                                [](engine::GameObject& root) { root.AddComponent<engine::Image>(); });
    // Set on the manager before the window is activated, and kept in the window field for the
    // tests only after its first frame.
    manager->craftingLayout = station;
    object->SetActive(true);
    Frames(1);
    window = station;
    return station;
  }

  // A station standing in the scene: trigger, saver, station and its two 9-slot grids.
  Tessaro::Inventory::CraftingLayout* Station(const std::string& uniqueName, BlueprintCategory category,
                                              Velkin::Pallimor::CraftingProgressShareSetting share =
                                                  Velkin::Pallimor::CraftingProgressShareSetting::Default) {
    // Looks up the category in the database and hands over to the overload below, which does the
    // work.
    return Station(uniqueName, CategoryOf(category), share);
  }
  Tessaro::Inventory::CraftingLayout* Station(const std::string& uniqueName, const Category& category,
                                              Velkin::Pallimor::CraftingProgressShareSetting share =
                                                  Velkin::Pallimor::CraftingProgressShareSetting::Default) {
    engine::GameObject* object = engine.CreateObject(uniqueName);
    object->SetActive(false);
    auto* trigger = object->AddComponent<Velkin::General::Trigger>();
    // Marks the player as in range from the start, since these tests never walk up to a station.
    trigger->inRange(true);
    object->AddComponent<Tessaro::Inventory::ObjectSaverLoader>();
    auto* station = object->AddComponent<Tessaro::Inventory::CraftingLayout>();
    station->uniqueName = uniqueName;
    station->_craftingCategory = category;
    station->_progressShareSetting = share;
    // Both names begin with a space on purpose. The collection name keeps it, giving "Carpentry 1
    // ItemsCollection", while the object name skips it by starting one character later.
    for (const char* which : {" ItemsCollection", " RewardItemsCollection"}) {
      auto* grid =
          engine.CreateObject(which + 1, object)->AddComponent<Velkin::Pallimor::ItemCollectionBase>();
      grid->collectionName = uniqueName + which;
      grid->initialCollectionSize = 9;
      (std::string(which) == " ItemsCollection" ? station->craftingItemsCollection
                                                : station->craftingRewardItemsCollection) = grid;
    }
    // Tests that fill the output by hand have to raise this flag around their puts.
    station->craftingRewardItemsCollection->canPutItemsInCollection = false;
    object->SetActive(true);
    return station;
  }

  // A grid of 9 headless slots.
  Velkin::Pallimor::ItemCollectionBase* PlainGrid(const std::string& name) {
    engine::GameObject* object = engine.CreateObject(name);
    object->SetActive(false);
    auto* grid = object->AddComponent<Velkin::Pallimor::ItemCollectionBase>();
    grid->collectionName = name;
    grid->initialCollectionSize = 9;
    object->SetActive(true);
    return grid;
  }

  // ASSERT_TRUE returns from this helper only. A failed Open marks the test as failed, but the
  // test's own next lines still run.
  void Open(Tessaro::Inventory::CraftingLayout* station) { ASSERT_TRUE(station->trigger->Use()); }
  void Close(Tessaro::Inventory::CraftingLayout* station) { ASSERT_TRUE(station->trigger->UnUse()); }

  Velkin::Pallimor::ItemCollectionBase* WindowGrid() const { return window->mainItemsCollection.Get(); }
  Velkin::Pallimor::ItemCollectionBase* WindowRewards() const {
    return window->storeRewardUIItemsInCollection.Get();
  }
  // Works for grids made by Grid(), which gives each slot its label; a slot without one has no
  // description to read.
  std::string Label(Velkin::Pallimor::ItemCollectionBase* grid, uint32_t s) {
    return SlotOf(grid, s)->description->text;
  }
  // Steps `seconds` of game time in frames of a quarter second.
  void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * 4)), 0.25f); }

  // Null until StationWindow has run.
  Tessaro::Inventory::CraftingWindowLayout* window = nullptr;
  // Oldest first, gathered from construction on; nothing here empties it, so notices from a test's
  // setup are included.
  std::vector<std::string> notices;

 private:
  // Declared after notices and so destroyed before it, because the callback held here writes to
  // that list.
  engine::ScopedConnection noticesHeard_;
};

}  // namespace vorlane::testing
