// Adding 1,000 mixed items one by one into four collections of 40, 400 and 4,000 slots each:
// through the inventory manager (room check, choice of collection, the collection's add), and
// through a bare planner that is loaded before each add. The cost per add should not grow with
// the slots that stay empty. The reference is a flat first fit over plain arrays. Also the plan
// alone: 1,000 rows through one TryAdd.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/collections/ItemCollectionBaseAddCounter.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/VelkinLogger.h"
#include "inventory/items/InventoryItemBase.h"
#include "support/BenchServices.h"
#include "support/Ratios.h"

namespace {

using Velkin::Pallimor::InventoryItemBase;
using Velkin::Pallimor::InventoryManager;
using Velkin::Pallimor::ItemAmountRow;
using Velkin::Pallimor::ItemCollectionBase;
using Velkin::Pallimor::ItemCollectionBaseAddCounter;
using Velkin::Pallimor::ItemCollectionPriority;

constexpr int kItems = 1000;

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
  for (uint32_t i = 0; i < kItems; ++i) {
    const auto& kind = i % 25 == 0 ? kinds[8 + (i / 25) % 12] : kinds[i % 8];
    items.push_back(kind->Clone());
  }
  return items;
}

// Fresh collections in a fresh engine; the services (a data folder and its store) are made once
// per benchmark, outside the runs.
struct InventoryScene {
  engine::Engine engine;
  std::vector<ItemCollectionPriority<ItemCollectionBase*>> collections;
  explicit InventoryScene(uint32_t slots) {
    Velkin::General::VelkinLogger::minimaLog(Velkin::General::LogType::Warning);
    engine.CreateObject("InventoryManager")->AddComponent<InventoryManager>();
    for (int i = 0; i < 4; ++i) {
      auto* c = engine.CreateObject("Collection")->AddComponent<ItemCollectionBase>();
      c->Resize(slots, false);
      collections.push_back({c, 50 + 10 * i});
      InventoryManager::AddInventoryCollection(c, 50 + 10 * i);
    }
    engine.Step(0);
  }
  // The manager's list outlives the engine (it hangs off the services).
  ~InventoryScene() {
    for (const auto& c : collections) InventoryManager::RemoveInventoryCollection(c.collection);
  }
  InventoryScene(const InventoryScene&) = delete;
  InventoryScene& operator=(const InventoryScene&) = delete;
};

void ManagerAdd(benchmark::State& state) {
  bench::BenchServices services;
  const auto kinds = Kinds();
  size_t added = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<InventoryScene>(static_cast<uint32_t>(state.range(0)));
    auto items = Mixed(kinds);
    state.ResumeTiming();
    for (const auto& item : items) added += InventoryManager::AddItem(item, nullptr) ? 1 : 0;
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
  benchmark::DoNotOptimize(added);
  state.SetItemsProcessed(state.iterations() * kItems);
}
// A fixed count: each run builds its collections outside the timed part, and the default search
// for an iteration count would build hundreds of them.
BENCHMARK(ManagerAdd)
    ->Arg(40)
    ->Arg(400)
    ->Arg(4000)
    ->Iterations(bench::Iterations(50))
    ->Unit(benchmark::kMillisecond);

void PlannerAdd(benchmark::State& state) {
  bench::BenchServices services;
  const auto kinds = Kinds();
  size_t added = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<InventoryScene>(static_cast<uint32_t>(state.range(0)));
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
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(PlannerAdd)
    ->Arg(40)
    ->Arg(400)
    ->Arg(4000)
    ->Iterations(bench::Iterations(50))
    ->Unit(benchmark::kMillisecond);

// A flat first fit: the collection of highest priority with room, then its first stack of the
// same kind with room, else its first empty slot.
void FlatFirstFit(benchmark::State& state) {
  const auto kinds = Kinds();
  const auto items = Mixed(kinds);
  struct Slot {
    std::optional<uint32_t> id;
    uint32_t amount = 0;
  };
  const auto slots = static_cast<size_t>(state.range(0));
  size_t added = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<std::vector<Slot>> grids(4, std::vector<Slot>(slots));
    state.ResumeTiming();
    for (const auto& item : items) {
      const uint32_t id = item->ID(), max = item->maxStackSize(), amount = item->currentStackSize();
      auto fits = [&](std::vector<Slot>& grid) -> Slot* {
        for (Slot& s : grid) {
          if (s.id == id && s.amount + amount <= max) return &s;
        }
        for (Slot& s : grid) {
          if (!s.id) return &s;
        }
        return nullptr;
      };
      for (int g = 3; g >= 0; --g) {  // the last grid has the highest priority
        if (Slot* s = fits(grids[static_cast<size_t>(g)])) {
          s->id = id;
          s->amount += amount;
          ++added;
          break;
        }
      }
    }
    benchmark::DoNotOptimize(grids);
  }
  benchmark::DoNotOptimize(added);
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(FlatFirstFit)->Arg(40)->Arg(400)->Arg(4000)->Unit(benchmark::kMillisecond);

void PlanThousandRows(benchmark::State& state) {
  bench::BenchServices services;
  const auto kinds = Kinds();
  InventoryScene scene(static_cast<uint32_t>(state.range(0)));
  std::vector<ItemAmountRow> rows;
  for (const auto& item : Mixed(kinds)) rows.push_back({item, 1});
  ItemCollectionBaseAddCounter planner;
  size_t left = 0;
  for (auto _ : state) {
    planner.LoadFrom(scene.collections);
    left += planner.TryAdd(rows).size();
  }
  benchmark::DoNotOptimize(left);
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(PlanThousandRows)->Arg(40)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(
      argc, argv,
      {{"manager add, 400 slots / 40 slots", "ManagerAdd/400/iterations:50", "ManagerAdd/40/iterations:50",
        3},
       {"manager add, 4,000 slots / 40 slots", "ManagerAdd/4000/iterations:50", "ManagerAdd/40/iterations:50",
        3},
       {"planner add, 4,000 slots / 40 slots", "PlannerAdd/4000/iterations:50", "PlannerAdd/40/iterations:50",
        3},
       {"manager add / flat first fit, 40 slots", "ManagerAdd/40/iterations:50", "FlatFirstFit/40"},
       {"manager add / flat first fit, 4,000 slots", "ManagerAdd/4000/iterations:50", "FlatFirstFit/4000"}});
}
