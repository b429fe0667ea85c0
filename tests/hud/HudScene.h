#pragma once
// A scene for the HUD's own tests: fresh services, the shipped item database on an item manager,
// the inventory manager, the game-state manager, the player's avatar with its live stats, the
// inventory window naming the stats, and a HUD canvas "Canvas" with the widgets of the player's numbers.
// Build() runs the HUD's creation and begin steps.
#include <filesystem>
#include <memory>
#include <string>

#include "crafting/InventoryWindow.h"
#include "engine/GameObject.h"
#include "engine/localisation/LocalisationParams.h"
#include "engine/navigation/NavigationService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "hud/Status.h"
#include "inventory/database/ItemDatabaseLoader.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/InventoryPlayer.h"
#include "inventory/framework/Player.h"
#include "inventory/framework/PlayerManager.h"
#include "inventory/stats/Stat.h"
#include "inventory/stats/StatsProvider.h"
#include "startup/state/GameManager.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/player/PlayerRig.h"

namespace hud_testing {

inline std::shared_ptr<Velkin::Pallimor::ItemDatabase> LoadShippedDatabase() {
  auto result = Velkin::Pallimor::ItemDatabaseLoader::FromFile(
      (std::filesystem::path(VORLANE_SOURCE_DIR) / "content/items/ItemDatabase.json").string());
  EXPECT_TRUE(result.database != nullptr) << result.error;
  return result.database;
}

// The setters write the player's stats, raising their events when asked, as the game's
// inventory window does.
class StatWindow : public Tessaro::Inventory::InventoryWindow {
 public:
  void SetHP(float value, bool fireEvents) override { Write(statHP, value, fireEvents); }
  void SetLVL(float value, bool fireEvents) override { Write(statLVL, value, fireEvents); }
  void SetExperience(float value, bool fireEvents) override { Write(statExperience, value, fireEvents); }

  Velkin::Pallimor::InventoryPlayer* player = nullptr;

 private:
  void Write(const std::shared_ptr<Velkin::Pallimor::StatDefinition>& definition, float value,
             bool fireEvents) {
    if (!definition || player == nullptr) return;
    if (auto* stat = player->stats.Get(*definition)) stat->SetCurrentValueRaw(value, fireEvents);
  }
};

class HudScene : public vorlane::testing::EngineFixture {
 protected:
  HudScene() {
    engine::GameObject* managers = engine.CreateObject("Managers");
    managers->AddComponent<Velkin::Pallimor::ItemManager>()->database = db;
    managers->AddComponent<Velkin::Pallimor::InventoryManager>();
    managers->AddComponent<Velkin::General::PlayerManager>();
    game = engine.CreateObject("GameManager")->AddComponent<GameManager>();

    window = engine.CreateObject("InventoryWindow")->AddComponent<StatWindow>();
    window->statHP = db->FindStat("Health");
    window->statLVL = db->FindStat("Level");
    window->statExperience = db->FindStat("Experience");
    window->statHunger = db->FindStat("Hunger");
    window->statWater = db->FindStat("Water");

    // The player's avatar carries its inventory side, as the player template does.
    engine.Module<engine::NavigationService>().UseScripted();
    vorlane::testing::PlayerRigSettings settings;
    settings.beforeCreation = [this](engine::GameObject& hero) {
      player = hero.AddComponent<Velkin::Pallimor::InventoryPlayer>();
      player->stats.dataProviders.push_back(std::make_shared<Velkin::Pallimor::StatsProvider>(db));
      player->stats.Prepare();
      hero.AddComponent<Velkin::General::Player>();
    };
    rig = vorlane::testing::MakePlayer(engine, settings);
    window->player = player;
  }

  // The canvas with its widgets, filled while inactive so creation sees every reference.
  Status& Build() {
    canvas = engine.CreateObject("Canvas");
    canvas->SetActive(false);
    hud = canvas->AddComponent<Status>();
    hud->sliderHp = Widget<engine::Slider>("HpBar");
    hud->textHp = Widget<engine::Text>("HpText", hud->sliderHp->gameObject());
    hud->textReanimator = Widget<engine::Text>("Revives");
    hud->ExperienceSlider = Widget<engine::Slider>("ExperienceBar");
    hud->LVLText = Widget<engine::Text>("Level");
    hud->LVLText->gameObject().AddComponent<engine::LocalisationParams>();
    hud->ResearchPointsbackground = Widget<engine::Image>("PointsBadge");
    hud->ResearchPoints = Widget<engine::Text>("Points", hud->ResearchPointsbackground->gameObject());
    hud->ShopButton = Widget<engine::Button>("ShopButton");
    auto* badge = Widget<engine::Image>("Badge", hud->ShopButton->gameObject());
    hud->ShopCounter = &Widget<engine::Text>("Counter", badge->gameObject())->gameObject();
    canvas->SetActive(true);
    Frames(1);
    return *hud;
  }

  template <class T>
  T* Widget(const std::string& name, engine::GameObject& parent) {
    return engine.CreateObject(name, &parent)->AddComponent<T>();
  }
  template <class T>
  T* Widget(const std::string& name) {
    return Widget<T>(name, *canvas);
  }

  Velkin::Pallimor::Stat& PlayerStat(const std::string& name) { return *player->stats.Get("Player", name); }

  platform::fakes::PlatformTestServices services;
  std::shared_ptr<Velkin::Pallimor::ItemDatabase> db = LoadShippedDatabase();
  GameManager* game = nullptr;
  Velkin::Pallimor::InventoryPlayer* player = nullptr;
  vorlane::testing::PlayerRig rig;
  StatWindow* window = nullptr;
  engine::GameObject* canvas = nullptr;
  Status* hud = nullptr;
};

}  // namespace hud_testing
