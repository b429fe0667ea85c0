// The test camp played from its scene file through the HUD's real widgets: the shipped HUD
// canvas, the player from its template, the inventory, pocket and character collections with
// their windows, and a radiation zone. Buttons are pressed as a touch would press them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "crafting/InventoryWindow.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/localisation/LocalisedText.h"
#include "engine/navigation/NavigationService.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "hud/Status.h"
#include "inventory/collections/CharacterUI.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/InventoryPlayer.h"
#include "inventory/framework/PlayerManager.h"
#include "inventory/stats/Stat.h"
#include "inventory/stats/StatsProvider.h"
#include "inventory/windows/UIWindow.h"
#include "platform/Services.h"
#include "startup/state/GameManager.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

using Velkin::Pallimor::InventoryManager;

class TestCampSceneTest : public vorlane::testing::EngineFixture {
 protected:
  TestCampSceneTest() {
    const std::filesystem::path content = std::filesystem::path(VORLANE_SOURCE_DIR) / "content";
    services.Get().Localisation().LoadFolder((content / "localisation").string());
    engine.Scenes().ContentRoot(content);
    engine.Templates().ContentRoot(content);
    engine.Module<engine::Resources>().ContentRoot(content);
    engine.Module<engine::NavigationService>().UseDetour();
    // What the start-up road brings before any location: the game state and the item managers.
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    engine.KeepAcrossScenes(*managers);
    managers->AddComponent<Velkin::General::PlayerManager>();
    managers->AddComponent<InventoryManager>();
    game = managers->AddComponent<GameManager>();
  }

  void Load() {
    ASSERT_TRUE(engine.Scenes().LoadScene("TestCamp"));
    auto database = Velkin::Pallimor::ItemManager::instance()->database;
    ASSERT_NE(database, nullptr);
    // The player's stat providers and collections cannot be set from a scene file yet.
    player = engine::GameObject::Find("Player")->GetComponent<Velkin::Pallimor::InventoryPlayer>();
    player->stats.dataProviders.push_back(std::make_shared<Velkin::Pallimor::StatsProvider>(database));
    player->stats.Prepare();
    inventory =
        engine::GameObject::Find("InventoryWindow")->GetComponent<Velkin::Pallimor::ItemCollectionBase>();
    InventoryManager::AddInventoryCollection(inventory, 50);
    player->_inventoryCollections.push_back(inventory);
    skillbar = engine::GameObject::Find("Skillbar")->GetComponent<Velkin::Pallimor::ItemCollectionBase>();
    player->_skillbarCollection = skillbar;
    character = engine::GameObject::Find("CharacterWindow")->GetComponent<Velkin::Pallimor::CharacterUI>();
    character->character(player);
    player->_characterUI = character;
    window = Tessaro::Inventory::InventoryWindow::Instance();
    ASSERT_NE(window, nullptr);
    window->statHP = database->FindStat("Health");
    window->statLVL = database->FindStat("Level");
    window->statExperience = database->FindStat("Experience");
    window->statHunger = database->FindStat("Hunger");
    window->statWater = database->FindStat("Water");
    window->statRadiation = database->FindStat("Radiation");
    Frames(1);
    hud = Status::Instance();
    ASSERT_NE(hud, nullptr);
  }

  void Press(const engine::Ref<engine::Button>& button) {
    ASSERT_TRUE(button);
    button->Press();
    Frames(1);
  }
  Velkin::Pallimor::Stat& PlayerStat(const std::string& name) { return *player->stats.Get("Player", name); }
  engine::Text* LevelLabel() { return hud->LVLText.Get(); }

  platform::fakes::PlatformTestServices services;
  GameManager* game = nullptr;
  Velkin::Pallimor::InventoryPlayer* player = nullptr;
  Velkin::Pallimor::ItemCollectionBase* inventory = nullptr;
  Velkin::Pallimor::ItemCollectionBase* skillbar = nullptr;
  Velkin::Pallimor::CharacterUI* character = nullptr;
  Tessaro::Inventory::InventoryWindow* window = nullptr;
  Status* hud = nullptr;
};

TEST_F(TestCampSceneTest, the_hud_shows_the_players_numbers_and_its_buttons_open_the_bag_and_use_the_pocket) {
  Load();
  ASSERT_TRUE(!HasFatalFailure());
  EXPECT_EQ(hud->gameObject().Name(), "Canvas");
  EXPECT_EQ(hud->textHp->text, "100/100");
  EXPECT_FLOAT_EQ(hud->sliderHp->Value(), 1);
  EXPECT_EQ(LevelLabel()->text, "Level 1");
  EXPECT_FALSE(hud->IsEnemyTargetVisible());
  EXPECT_EQ(hud->ShopCounter->GetComponent<engine::Text>()->text, "2") << "the first two free-food mails";

  // Food in the pocket: the pocket button eats it.
  PlayerStat("Hunger").SetCurrentValueRaw(15, true);
  auto food = Velkin::Pallimor::ItemManager::instance()->database->Item(ItemName::Food_Crackers)->Clone();
  food->currentStackSize(2);
  skillbar->SetItem(0, food);
  Press(hud->PocketButton);
  EXPECT_GT(PlayerStat("Hunger").currentValue(), 15) << "hunger rises";
  EXPECT_EQ(hud->PocketCount->text, "") << "one left shows no count";

  // The bag button shows the character and inventory windows.
  Press(hud->BagButton);
  EXPECT_TRUE(character->gameObject().GetComponent<Velkin::General::UI::UIWindow>()->isVisible());
  EXPECT_TRUE(inventory->gameObject().GetComponent<Velkin::General::UI::UIWindow>()->isVisible());
}

}  // namespace
