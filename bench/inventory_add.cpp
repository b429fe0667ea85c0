// Planning and adding 1,000 mixed items into four collections of 40 slots: the add planner
// chooses each item's collection by priority over the real slots, then the collection adds it.
// Also the plan alone: 1,000 rows through one TryAdd over the same four collections.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/collections/ItemCollectionBaseAddCounter.h"
#include "inventory/framework/VelkinLogger.h"
#include "inventory/items/InventoryItemBase.h"

namespace {

using Velkin::Pallimor::InventoryItemBase;
using Velkin::Pallimor::ItemAmountRow;
using Velkin::Pallimor::ItemCollectionBase;
using Velkin::Pallimor::ItemCollectionBaseAddCounter;
using Velkin::Pallimor::ItemCollectionPriority;

// Eight stackable kinds (maximum 50) and twelve single tools, as database entries.
std::vector<std::shared_ptr<InventoryItemBase>> Kinds() {
  std::vector<std::shared_ptr<InventoryItemBase>> kinds;
  for (uint32_t id = 0; id < 20; ++id) {
    auto kind = std::make_shared<InventoryItemBase>();
    kind->_id = id;
    kind->_name = "Item" + std::to_string(id);
    kind->_maxStackSize = id < 8 ? 50 : 1;
    kind->_weight = 0.5f;
    kinds.push_back(kind);
  }
  return kinds;
}

// A mix where every 25th item is a tool, the rest stack: 40 tools and 960 units.
std::vector<std::shared_ptr<InventoryItemBase>> Mixed(
    const std::vector<std::shared_ptr<InventoryItemBase>>& kinds) {
  std::vector<std::shared_ptr<InventoryItemBase>> items;
  for (uint32_t i = 0; i < 1000; ++i) {
    const auto& kind = i % 25 == 0 ? kinds[8 + (i / 25) % 12] : kinds[i % 8];
    items.push_back(kind->Clone());
  }
  return items;
}

struct Scene {
  engine::Engine engine;
  std::vector<ItemCollectionPriority<ItemCollectionBase*>> collections;
  Scene() {
    for (int i = 0; i < 4; ++i) {
      auto* c = engine.CreateObject("Collection")->AddComponent<ItemCollectionBase>();
      c->Resize(40, false);
      collections.push_back({c, 50 + 10 * i});
    }
  }
};

void PlanAndAddThousandMixedItems(benchmark::State& state) {
  Velkin::General::VelkinLogger::minimaLog(Velkin::General::LogType::Warning);
  const auto kinds = Kinds();
  size_t added = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<Scene>();
    auto items = Mixed(kinds);
    ItemCollectionBaseAddCounter planner;
    state.ResumeTiming();
    for (const auto& item : items) {
      planner.LoadFrom(scene->collections);
      auto* best = planner.GetBestCollectionForItem(*item);
      if (best != nullptr && best->collectionRef->AddItem(item)) ++added;
    }
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
  benchmark::DoNotOptimize(added);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(PlanAndAddThousandMixedItems)->Unit(benchmark::kMillisecond);

void PlanThousandRows(benchmark::State& state) {
  Velkin::General::VelkinLogger::minimaLog(Velkin::General::LogType::Warning);
  const auto kinds = Kinds();
  Scene scene;
  std::vector<ItemAmountRow> rows;
  for (const auto& item : Mixed(kinds)) rows.push_back({item, 1});
  ItemCollectionBaseAddCounter planner;
  size_t left = 0;
  for (auto _ : state) {
    planner.LoadFrom(scene.collections);
    left += planner.TryAdd(rows).size();
  }
  benchmark::DoNotOptimize(left);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(PlanThousandRows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
