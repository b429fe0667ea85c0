// The location save of a busy location: 500 tagged objects (100 searched crates holding 5
// items each, 50 doors, 50 enemies with their savers and 300 resources), written as one value,
// restored from it (clearing the scene and rebuilding every record), and 200 spawns among them
// with the free-point test. A save has to fit one frame of 33 ms (30 frames a second).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "characters/Enemies/EnemyCharacterController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "inventory/database/ItemDatabase.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/VelkinLogger.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/triggers/BoxTrigger.h"
#include "locations/LocationSaverLoader.h"
#include "locations/containers/ContainerObject.h"
#include "locations/doors/DoorObject.h"
#include "locations/scene/LocationController.h"
#include "platform/Services.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/records/SaverLoaderZombie.h"
#include "startup/state/GameManager.h"
#include "support/BenchServices.h"
#include "support/Ratios.h"
#include "support/Sequence.h"

namespace {

using Velkin::Pallimor::BoxTrigger;
using Velkin::Pallimor::InventoryItemBase;

// Measures saving, restoring and spawning in one crowded location. The Location constructor sets
// up the managers and templates, builds the scene and then adds a saver, and the three benchmarks
// work on that state. Save and restore meet in the stored value LocationSaveBusy, whose name ends
// with the CurrentLocation set in the constructor. RestoreLocation repeats leaving, building and
// adding a saver in that order, while Spawn200 deletes the value and brings in a
// LocationController instead.
constexpr int kCrates = 100;
constexpr int kDoors = 50;
constexpr int kEnemies = 50;
constexpr int kResources = 300;

// Each id equals the item's index in the list. The stack limit of 50 leaves room for the stacks of
// 1 to 5 that BuildScene puts into the crates.
std::shared_ptr<Velkin::Pallimor::ItemDatabase> Database() {
  auto db = std::make_shared<Velkin::Pallimor::ItemDatabase>();
  for (uint32_t id = 0; id < 20; ++id) {
    auto kind = std::make_shared<InventoryItemBase>();
    kind->_id = id;
    kind->_name = "Item" + std::to_string(id);
    kind->_maxStackSize = 50;
    db->items.push_back(kind);
  }
  return db;
}

// Serves both BuildScene and the Resource/Crate template, so a crate made from the template has
// the same tag, components and box size as one built directly. Name, contents and the searched
// state are set by BuildScene alone.
void Crate(engine::GameObject& o) {
  o.Tag("Resource");
  auto* box = o.AddComponent<BoxTrigger>();
  box->BoxSize = 25;
  o.AddComponent<ContainerObject>();
}

// Shared by BuildScene and the Enemy/Zombie template, like Crate, so a change here reaches both.
void Zombie(engine::GameObject& o) {
  o.Tag("Enemy");
  o.AddComponent<EnemyCharacterController>()->StartHealth = 60;
  o.AddComponent<SaverLoaderZombie>();
}

struct Location {
  bench::BenchServices services;
  engine::Engine engine;
  bench::Sequence random{2323};
  std::shared_ptr<Velkin::Pallimor::ItemDatabase> db = Database();
  LocationSaverLoader* saver = nullptr;
  GameManager* game = nullptr;

  Location() {
    // Both loggers are turned down before anything is created, which keeps log output out of the
    // measured times.
    Velkin::General::VelkinLogger::minimaLog(Velkin::General::LogType::Warning);
    platform::Current().Log().Enabled(false);
    engine.CreateObject("ItemManager")->AddComponent<Velkin::Pallimor::ItemManager>()->database = db;
    game = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    game->CurrentLocation = "Busy";
    engine.Templates().Register("Resource/Crate", Crate);
    engine.Templates().Register("Enemy/Zombie", Zombie);
    engine.Templates().Register("Resource/Pine", [](engine::GameObject& o) { o.Tag("Resource"); });
    engine.Templates().Register("Resource/Rock", [](engine::GameObject& o) { o.Tag("Resource"); });
    // The scene has to stand before the saver is added, because NewSaver steps the engine and that
    // first frame already works on the scene.
    BuildScene();
    NewSaver();
  }

  // Draws x and then z from the one sequence of this Location. A second BuildScene goes on in that
  // sequence, so its objects land elsewhere than those of the first.
  glm::vec3 Somewhere() { return {random.Next(0.0f, 100.0f), 0, random.Next(0.0f, 100.0f)}; }

  // The scene as its document builds it.
  void BuildScene() {
    for (int i = 0; i < kCrates; ++i) {
      engine::GameObject* o = engine.CreateObject("Crate");
      o->transform().Position(Somewhere());
      Crate(*o);
      auto* box = o->GetComponent<BoxTrigger>();
      box->uniqueName("crate_" + std::to_string(i));
      BoxTrigger::Items places(25);
      for (size_t k = 0; k < 5; ++k) {
        // Clones the item, since the stack size set next belongs to this crate and not to the
        // database entry. Crate 18 gets items 18, 19, 0, 1 and 2 in stacks of 1 to 5, at places 0,
        // 4, 8, 12 and 16 of its 25.
        auto item = db->items[(i + k) % db->items.size()]->Clone();
        item->currentStackSize(static_cast<uint32_t>(1 + k));
        places[k * 4] = item;
      }
      box->items(std::move(places));
      box->FirstCheck(false);
    }
    for (int i = 0; i < kDoors; ++i) {
      engine::GameObject* o = engine.CreateObject("Door");
      o->transform().Position(Somewhere());
      auto* door = o->AddComponent<DoorObject>();
      door->uniqueName("door_" + std::to_string(i));
      // Every second door is open, so the scene has 25 doors in each state.
      if (i % 2 == 0) door->OpenDoorNoSound();
    }
    for (int i = 0; i < kEnemies; ++i) {
      engine::GameObject* o = engine.CreateObject("Zombie");
      o->transform().Position(Somewhere());
      Zombie(*o);
    }
    for (int i = 0; i < kResources; ++i) {
      engine::GameObject* o = engine.CreateObject(i % 2 == 0 ? "Pine" : "Rock");
      o->transform().Position(Somewhere());
      o->Tag("Resource");
    }
  }
  // A saver whose first frame restores the stored value, when there is one.
  void NewSaver() {
    saver = engine.CreateObject("LocationSaver")->AddComponent<LocationSaverLoader>();
    engine.Step(1.0f / 60.0f);
  }
  // Removes every root but the two managers, whose database and game state the next visit still
  // uses. The saver goes too, so the saver pointer must not be used again until NewSaver has set
  // it.
  void Leave() {
    // Walks a copy of the root list, as removing a root may change the list itself.
    for (engine::GameObject* root : std::vector<engine::GameObject*>(engine.Roots())) {
      if (root->Name() != "GameManager" && root->Name() != "ItemManager") engine::Remove(root);
    }
    engine.Step(1.0f / 60.0f);
  }
};

void SaveLocation(benchmark::State& state) {
  Location location;
  size_t bytes = 0;
  for (auto _ : state) {
    location.saver->SaveLocation();
    // Reading the value back is part of the timed loop; the record count below is taken after it.
    bytes = GP_PlayerPrefs::GetString("LocationSaveBusy").size();
  }
  state.counters["objects"] = static_cast<double>(location.saver->CollectRecords().size());
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(SaveLocation)->Unit(benchmark::kMillisecond);

// The restore a return visit runs in the saver's first frame: clearing the scene as built and
// rebuilding every record.
void RestoreLocation(benchmark::State& state) {
  Location location;
  // One save before the loop is enough: every iteration restores this same value into a freshly
  // built scene.
  location.saver->SaveLocation();
  for (auto _ : state) {
    state.PauseTiming();
    location.Leave();
    location.BuildScene();
    state.ResumeTiming();
    // The timed part is creating the saver plus one whole engine frame, not the restore by itself.
    location.NewSaver();
  }
  state.counters["objects"] = static_cast<double>(location.saver->CollectRecords().size());
}
BENCHMARK(RestoreLocation)->Unit(benchmark::kMillisecond);

// 200 spawns among the 500 objects: every candidate is tested against every tagged object.
void Spawn200(benchmark::State& state) {
  Location location;
  size_t copies = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::GameObject* o = location.engine.CreateObject("LocationController");
    // Stays inactive while its settings are filled in, and is activated only once the timer runs
    // again, so the controller starts with complete settings inside the measured part.
    o->SetActive(false);
    o->transform().Position({50, 0, 50});
    auto* controller = o->AddComponent<LocationController>();
    SpawnSettingsDifficulty entry;
    // Takes the difficulty the game currently has, so the entry applies to this run whatever the
    // default is.
    entry.difficulty = location.game->difficulty;
    SpawnSettings pines;
    pines.Object = "Pine";
    pines.Type = "Resource";
    // Equal bounds leave no choice in the number of copies. The radius of 50 around (50, 50) spans
    // 0 to 100 on both axes, the range Somewhere draws from.
    pines.enemyCountMin = pines.enemyCountMax = 200;
    pines.radius = 50;
    entry.spawnSettingsArray.push_back(pines);
    controller->spawnSettingsDifficultyArray.push_back(entry);
    GP_PlayerPrefs::DeleteKey("LocationSaveBusy");
    state.ResumeTiming();
    o->SetActive(true);
    location.engine.Step(1.0f / 60.0f);
    state.PauseTiming();
    engine::GameObject* spawned = engine::GameObject::Find("Resource");
    // Counts the copies as children of the Resource object; without such an object the counter
    // shows 0. Parent and controller are then removed untimed, so copies don't pile up from one
    // iteration to the next.
    copies = spawned != nullptr ? spawned->ChildCount() : 0;
    if (spawned != nullptr) engine::Remove(spawned);
    engine::Remove(o);
    location.engine.Step(1.0f / 60.0f);
    // The timer has to run again here, because Google Benchmark stops it itself when the loop
    // ends.
    state.ResumeTiming();
  }
  state.counters["spawned"] = static_cast<double>(copies);
}
BENCHMARK(Spawn200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunWithRatios(argc, argv, {}); }
