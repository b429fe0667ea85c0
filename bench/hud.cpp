// The HUD's share of a location's frame: a location of 300 objects that each run a frame step,
// the game-state manager, the item managers and a player (animated, as in play) with the shipped
// database's stats, with and without the HUD canvas (the shipped "UI/HUD" template) and the
// inventory window. Each frame
// the player's health changes and every 30th frame experience arrives, as in a fight, so the
// HUD's stat handlers and the pop-up queues run as they do in play.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "crafting/InventoryWindow.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/animation/Animator.h"
#include "engine/resources/Resources.h"
#include "hud/Status.h"
#include "inventory/database/ItemDatabaseLoader.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/InventoryPlayer.h"
#include "inventory/framework/Player.h"
#include "inventory/framework/PlayerManager.h"
#include "inventory/stats/StatsProvider.h"
#include "startup/state/GameManager.h"
#include "support/BenchServices.h"
#include "support/Ratios.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Busy : engine::Component {
  void OnFrame() override { benchmark::DoNotOptimize(this); }
};

struct Location {
  bench::BenchServices services;
  engine::Engine engine;
  GameManager* game = nullptr;
  int frame = 0;

  explicit Location(bool withHud) {
    const std::filesystem::path content = std::filesystem::path(VORLANE_SOURCE_DIR) / "content";
    engine.Templates().ContentRoot(content);
    engine.Module<engine::Resources>().ContentRoot(content);
    auto database =
        Velkin::Pallimor::ItemDatabaseLoader::FromFile((content / "items/ItemDatabase.json").string())
            .database;
    engine::GameObject* managers = engine.CreateObject("Managers");
    managers->AddComponent<Velkin::Pallimor::ItemManager>()->database = database;
    managers->AddComponent<Velkin::Pallimor::InventoryManager>();
    managers->AddComponent<Velkin::General::PlayerManager>();
    game = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    engine::GameObject* hero = engine.CreateObject("Player");
    auto* player = hero->AddComponent<Velkin::Pallimor::InventoryPlayer>();
    player->stats.dataProviders.push_back(std::make_shared<Velkin::Pallimor::StatsProvider>(database));
    player->stats.Prepare();
    hero->AddComponent<Velkin::General::Player>();
    // The player's model animates in every location, so the animation system runs in both cases.
    hero->AddComponent<engine::Animator>();
    for (int i = 0; i < 300; ++i) engine.CreateObject("Object")->AddComponent<Busy>();
    if (withHud) {
      auto* window =
          engine.CreateObject("InventoryWindow")->AddComponent<Tessaro::Inventory::InventoryWindow>();
      window->statHP = database->FindStat("Health");
      window->statLVL = database->FindStat("Level");
      window->statExperience = database->FindStat("Experience");
      window->statHunger = database->FindStat("Hunger");
      window->statWater = database->FindStat("Water");
      engine.Templates().Instantiate("UI/HUD");
    }
    engine.Step(kFrame);  // every begin step once
  }

  void Frame() {
    game->SaveHP(static_cast<float>(50 + frame % 50), true);
    if (frame % 30 == 0) game->AddExperience(10);
    ++frame;
    engine.Step(kFrame);
  }
};

void LocationFrame(benchmark::State& state) {
  Location location(state.range(0) != 0);
  for (auto _ : state) location.Frame();
  state.SetLabel(state.range(0) != 0 ? "with HUD and inventory window" : "without");
}
BENCHMARK(LocationFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(
      argc, argv, {{"location frame with the HUD / without", "LocationFrame/1", "LocationFrame/0"}});
}
