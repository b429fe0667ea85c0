// Crafting stations: a full 3 x 3 grid matched against 50 blueprints of three layouts each
// (every layout walks all nine cells, only the last one accepts), and the catch-up of a station
// opened after 100 and after 10,000 finished one-second cycles. The catch-up should grow with
// the cycles and no faster.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "crafting/CraftingLayout.h"
#include "crafting/CraftingWindowLayout.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/VelkinLogger.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/saving/ObjectSaverLoader.h"
#include "inventory/triggers/Trigger.h"
#include "inventory/windows/UIWindow.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManager.h"
#include "support/BenchServices.h"
#include "support/Ratios.h"

namespace {

using Velkin::Pallimor::CraftingBlueprint;
using Velkin::Pallimor::CraftingBlueprintLayout;
using Velkin::Pallimor::CraftingCategory;
using Velkin::Pallimor::InventoryItemBase;
using Velkin::Pallimor::ItemCollectionBase;

// The stack limit matters to the callers: it has to hold the amounts they later put in one slot,
// 10 of 50 for the grid match and up to 10,005 of 99,999 for the catch-up.
std::shared_ptr<InventoryItemBase> Kind(uint32_t id, uint32_t maxStack) {
  auto kind = std::make_shared<InventoryItemBase>();
  kind->_id = id;
  kind->_name = "Item" + std::to_string(id);
  kind->_maxStackSize = maxStack;
  return kind;
}

// Nine cells asking kinds[first..] in order, `amount` each.
CraftingBlueprintLayout Layout(const std::vector<std::shared_ptr<InventoryItemBase>>& kinds,
                               uint32_t lastKind, int32_t amount) {
  CraftingBlueprintLayout layout;
  for (int32_t r = 0; r < 3; ++r) {
    CraftingBlueprintLayout::Row row{r, {}};
    for (int32_t c = 0; c < 3; ++c) {
      const int32_t place = r * 3 + c;
      // Places run row by row from 0 to 8, and each takes the kind of its own number except the
      // last: r = 2, c = 2 gives place 8, which takes lastKind. So kinds needs at least eight
      // entries, and lastKind must be a valid index into it.
      row.columns.push_back({place, kinds[place == 8 ? lastKind : static_cast<uint32_t>(place)], amount});
    }
    layout.rows.push_back(row);
  }
  return layout;
}

// The object stays inactive while the name and the nine slots are set, so the collection already
// has both when it is activated.
ItemCollectionBase* Grid(engine::Engine& engine, const std::string& name) {
  engine::GameObject* object = engine.CreateObject(name);
  object->SetActive(false);
  auto* grid = object->AddComponent<ItemCollectionBase>();
  grid->collectionName = name;
  grid->initialCollectionSize = 9;
  object->SetActive(true);
  return grid;
}

// The services are declared before the engine, so they are installed before the engine is built
// and uninstalled only after it and its objects are gone. Swapping the two members would reverse
// that.
struct Workshop {
  bench::BenchServices services;
  engine::Engine engine;
  Tessaro::Inventory::CraftingWindowLayout* window = nullptr;
  Workshop() {
    Velkin::General::VelkinLogger::minimaLog(Velkin::General::LogType::Error);
    auto* manager = engine.CreateObject("Managers")->AddComponent<Velkin::Pallimor::InventoryManager>();
    engine::GameObject* object = engine.CreateObject("CraftingLayout");
    object->SetActive(false);
    object->AddComponent<Velkin::General::UI::UIWindow>();
    window = object->AddComponent<Tessaro::Inventory::CraftingWindowLayout>();
    window->mainItemsCollection = Grid(engine, "CraftingLayout");
    window->storeRewardUIItemsInCollection = Grid(engine, "CraftingLayoutRewards");
    // The manager gets the window while the window's object is still inactive, with both
    // collections already set; the activation and the step of zero seconds follow.
    manager->craftingLayout = window;
    object->SetActive(true);
    engine.Step(0);
  }
};

void MatchFullGrid(benchmark::State& state) {
  Workshop shop;
  std::vector<std::shared_ptr<InventoryItemBase>> kinds;
  for (uint32_t id = 0; id < 10; ++id) kinds.push_back(Kind(id, 50));
  auto category = std::make_shared<CraftingCategory>();
  for (int b = 0; b < 50; ++b) {
    auto blueprint = std::make_shared<CraftingBlueprint>();
    blueprint->resultItems = {{kinds[0], 1}};
    // The grid below holds kinds 0 to 8, ten of each. The first two layouts ask kind 9 in the last
    // cell, where kind 8 lies. The third asks the right kinds but 20 of each, except in blueprint
    // 49, which asks 10 and so is the one that fits.
    blueprint->blueprintLayouts = {Layout(kinds, 9, 1), Layout(kinds, 9, 1),
                                   Layout(kinds, 8, b == 49 ? 10 : 20)};
    category->blueprints.push_back(blueprint);
  }
  shop.window->currentCategory = category;
  ItemCollectionBase* grid = Grid(shop.engine, "Grid");
  for (uint32_t s = 0; s < 9; ++s) {
    // Each slot gets a clone with its own stack of 10, not the pointer that the layouts hold.
    auto item = kinds[s]->Clone();
    item->currentStackSize(10);
    grid->SetItem(s, item);
  }
  benchmark::IterationCount found = 0;
  for (auto _ : state)
    found +=
        shop.window->GetBlueprintFromCurrentLayout(grid, category) == category->blueprints.back() ? 1 : 0;
  // Every pass must return the last blueprint itself, compared by pointer. An earlier match or
  // none would mean that less or other work was timed, so the run is reported as an error.
  if (found != state.iterations()) state.SkipWithError("the last blueprint was not matched");
  // 50 blueprints of three layouts make 150 layouts a pass, so the rate is counted in layouts.
  state.SetItemsProcessed(state.iterations() * 150);
}
BENCHMARK(MatchFullGrid)->Unit(benchmark::kMicrosecond);

void CatchUp(benchmark::State& state) {
  const auto cycles = static_cast<uint32_t>(state.range(0));
  // One slot must hold the whole run: 10,000 cycles start from 10,005 logs and yield 10,000
  // boards, which a limit of 99,999 leaves room for.
  auto logs = Kind(1, 99999);
  auto boards = Kind(2, 99999);
  auto category = std::make_shared<CraftingCategory>();
  category->ID = 7;
  auto blueprint = std::make_shared<CraftingBlueprint>();
  blueprint->resultItems = {{boards, 1}};
  blueprint->requiredItems = {{logs, 1}};
  blueprint->craftingTimeDuration = 1;
  CraftingBlueprintLayout layout;
  // One row with one cell: place 0 asks a single log, the same as requiredItems. Each one-second
  // cycle thus turns one log into one board.
  layout.rows = {{0, {{0, logs, 1}}}};
  blueprint->blueprintLayouts = {layout};
  category->blueprints = {blueprint};
  benchmark::IterationCount crafted = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Each pass needs a fresh workshop, because the catch-up uses up the logs and fills the reward
    // slots. It is built with the timer paused.
    auto shop = std::make_unique<Workshop>();
    engine::GameObject* object = shop->engine.CreateObject("Table");
    object->SetActive(false);
    object->AddComponent<Velkin::General::Trigger>()->inRange(true);
    object->AddComponent<Tessaro::Inventory::ObjectSaverLoader>();
    auto* table = object->AddComponent<Tessaro::Inventory::CraftingLayout>();
    // The start time is stored below under a key that begins with this name, "Table 1_Dat", so the
    // two have to change together.
    table->uniqueName = "Table 1";
    table->_craftingCategory = category;
    table->craftingItemsCollection = Grid(shop->engine, "Table 1 ItemsCollection");
    table->craftingRewardItemsCollection = Grid(shop->engine, "Table 1 RewardItemsCollection");
    object->SetActive(true);
    shop->engine.Step(0);
    auto stack = logs->Clone();
    // Five logs more than the cycles need, so the input does not run out before the catch-up ends:
    // 105 logs for 100 cycles.
    stack->currentStackSize(cycles + 5);
    table->craftingItemsCollection->SetItem(0, stack);
    // The running cycle began `cycles` seconds ago and a half.
    GP_PlayerPrefs::SetInt("Table 1_Dat", GameManager::CurrentDate() - static_cast<int32_t>(cycles));
    table->trigger->Use();
    state.ResumeTiming();
    // Only this step is timed; the building of the station, its opening and the removal are not.
    // Work moved out of the step would vanish from the result.
    shop->engine.Step(0.25f);
    state.PauseTiming();
    // Item id 2 is the boards, one for each finished cycle.
    crafted += table->craftingRewardItemsCollection->GetItemCount(2);
    // The workshop goes while the timer is paused, so taking down the engine and deleting the
    // temporary folder cost nothing in the result. The timer must run again before the next pass,
    // which begins by pausing it.
    shop.reset();
    state.ResumeTiming();
  }
  // The boards are summed over all passes: ten passes of 100 cycles must give at least 1,000. More
  // is accepted, fewer means that the timed step did not do the whole catch-up.
  if (crafted < state.iterations() * static_cast<benchmark::IterationCount>(cycles))
    state.SkipWithError("the catch-up crafted too little");
  state.SetItemsProcessed(state.iterations() * static_cast<benchmark::IterationCount>(cycles));
}
// A workshop made for every catch-up: a fixed count, or the set-up would run thousands of times
// to fill the measured time.
BENCHMARK(CatchUp)->Arg(100)->Arg(10000)->Iterations(bench::Iterations(10))->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // A hundred times the cycles costs about 100 times as much if the growth is linear, so 150
  // leaves some room, while quadratic growth would go far past it. The fixed iteration count is
  // part of the benchmark's name, so a new count needs new names here.
  return bench::RunWithRatios(argc, argv,
                              {{"catch-up, 10,000 cycles / 100 cycles", "CatchUp/10000/iterations:10",
                                "CatchUp/100/iterations:10", 150}});
}
