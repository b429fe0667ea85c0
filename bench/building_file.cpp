// The home's saved base at two sizes on one 40 x 40 grid: reading and rewriting the building
// file, and drawing every built item on its cell (the objects of the shipped templates, the
// chest names and contents, the walkable layer) as the home does at its start and after a raid.
// Sixteen times the items should cost about sixteen times as much, not more.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "building/file/BuildingCollection.h"
#include "building/manager/BuildingAssistant.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "inventory/database/ItemDatabaseLoader.h"
#include "inventory/database/ItemManager.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "support/BenchServices.h"
#include "support/Ratios.h"

namespace {

constexpr int kGridSide = 40;
constexpr float kCellSize = 2;

// Floors over the first rows, a wall on every fourth floor's south side and a chest on every
// tenth: `count` items in all.
BuildingCollection Base(int count) {
  BuildingCollection base;
  for (int n = 0; static_cast<int>(base.buildingItems.size()) < count; ++n) {
    const int j = 1 + n / kGridSide;
    const int i = 1 + n % kGridSide;
    auto add = [&](const std::string& blueprint, const std::string& unique, Cell::Positions side) {
      if (static_cast<int>(base.buildingItems.size()) >= count) return;
      auto item = std::make_shared<BuildingItem>();
      item->blueprintName = blueprint;
      item->uniqueName = unique;
      item->cellI = i;
      item->cellJ = j;
      item->position = side;
      item->durability = 100;
      base.buildingItems.push_back(item);
    };
    add("Floor1", "Floor1", Cell::Positions::Right);
    if (n % 4 == 0) add("Wall1", "Wall1", Cell::Positions::Bottom);
    if (n % 10 == 0) add("Box", "Box 17000000" + std::to_string(n), Cell::Positions::Right);
  }
  return base;
}

struct Home {
  explicit Home(int count) {
    const std::filesystem::path content = std::filesystem::path(VORLANE_SOURCE_DIR) / "content";
    engine.Templates().ContentRoot(content);
    engine.Module<engine::Resources>().ContentRoot(content);
    engine::GameObject* managers = engine.CreateObject("Managers");
    managers->AddComponent<Velkin::Pallimor::ItemManager>()->database =
        Velkin::Pallimor::ItemDatabaseLoader::FromFile((content / "items/ItemDatabase.json").string())
            .database;
    PlayerPrefsX::SetBool("isGameHasBeenInstalled", true);
    Base(count).Save();
    engine::GameObject* object = engine.CreateObject("Building");
    object->SetActive(false);
    building = object->AddComponent<BuildingAssistant>();
    engine::GameObject* map = engine::GameObject::Create("Map", object);
    // Two cells more each way than the grid has.
    map->transform().LocalScale({(kGridSide + 2) * kCellSize, 0.01f, (kGridSide + 2) * kCellSize});
    map->AddComponent<engine::Renderer>();
    building->mapP = map;
    building->gridCont = engine::GameObject::Create("Grid", object);
    building->gridCont->SetActive(false);
    building->buildingsCont = engine::GameObject::Create("Buildings", object);
    building->cellTemplate = "Building/Cell";
    object->SetActive(true);
    engine.Step(1.0f / 30);
  }

  bench::BenchServices services;
  engine::Engine engine;
  BuildingAssistant* building = nullptr;
};

int Items(const benchmark::State& state) { return bench::Smoke() ? 10 : static_cast<int>(state.range(0)); }

void LoadSave(benchmark::State& state) {
  Home home(Items(state));
  size_t items = 0;
  for (auto _ : state) {
    BuildingCollection read = BuildingCollection::Load();
    items = read.buildingItems.size();
    benchmark::DoNotOptimize(read.Save());
  }
  state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(LoadSave)->Arg(100)->Arg(1600)->Unit(benchmark::kMillisecond);

void Draw(benchmark::State& state) {
  Home home(Items(state));
  for (auto _ : state) {
    home.building->ResetBuildingContainer();
    home.building->DrawBuildedItems();
    // The old objects go at the frame's end.
    home.engine.Step(1.0f / 30);
  }
  state.counters["items"] = static_cast<double>(home.building->buildedItemsGO.size());
}
BENCHMARK(Draw)->Arg(100)->Arg(1600)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(
      argc, argv,
      {{"building file Load + Save, 1,600 items / 100", "LoadSave/1600", "LoadSave/100", 21},
       {"DrawBuildedItems, 1,600 items / 100", "Draw/1600", "Draw/100", 21}});
}
