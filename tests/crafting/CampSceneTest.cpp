// The camp played from its scene file on the SQLite store: the HUD's blueprint button opens the
// blueprint window, the player learns the spear with skill points and crafts a stone axe from the
// bag; at the bonfire meat cooks, the fire burns, the work sound plays near the player only and
// the marker shows once the cycles are done; after a restart on the same store the bonfire's
// effects show from its record without the bonfire being opened.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "crafting/CraftingLayout.h"
#include "crafting/CraftingWindowLayout.h"
#include "crafting/CraftingWindowStandard.h"
#include "crafting/InventoryCraftingCategory.h"
#include "crafting/effects/CraftingEffectController.h"
#include "crafting/effects/CraftingEffectFire.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavigationService.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/Status.h"
#include "hud/effects/AudioCraftingEffect.h"
#include "inventory/collections/CharacterUI.h"
#include "inventory/database/ItemManager.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/InventoryPlayer.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/stats/StatsProvider.h"
#include "inventory/windows/UIWindow.h"
#include "platform/Services.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManager.h"
#include "support/PlatformSqliteServices.h"

namespace {

using Tessaro::Inventory::CraftingLayout;
using Tessaro::Inventory::CraftingWindowLayout;
using Tessaro::Inventory::CraftingWindowStandard;
using Velkin::Pallimor::InventoryManager;
using Velkin::Pallimor::ItemCollectionBase;

constexpr float kFrame = 0.25f;

class CampSceneTest : public ::testing::Test {
 protected:
  void Start() {
    engine_.reset();
    CraftingEffectController::effects.clear();
    engine_ = std::make_unique<engine::Engine>();
    engine::Engine& e = *engine_;
    const std::filesystem::path source(VORLANE_SOURCE_DIR);
    e.Scenes().ContentRoot(source / "tests" / "crafting" / "data");
    e.Templates().ContentRoot(source / "content");
    e.Module<engine::Resources>().ContentRoot(source / "content");
    platform::Current().Localisation().LoadFolder((source / "content" / "localisation").string());
    e.Module<engine::NavigationService>().UseDetour();
    e.Module<engine::Screen>().SetResolution(1920, 1080);
    e.Module<engine::EventSystem>().ReadsInput(false);
    e.Module<engine::Input>().IsMobilePlatform(true);
    engine::GameObject* kept = engine::GameObject::Create("GameManager");
    e.KeepAcrossScenes(*kept);
    game = kept->AddComponent<GameManager>();
    ASSERT_TRUE(e.Scenes().LoadScene("Camp"));
    player = engine::GameObject::Find("Player")->GetComponent<Velkin::Pallimor::InventoryPlayer>();
    character = engine::GameObject::Find("CharacterWindow")->GetComponent<Velkin::Pallimor::CharacterUI>();
    ASSERT_EQ(character->character(), player) << "the scene makes the player its wearer";
    Play(kFrame * 2);
    bonfire = engine::GameObject::Find("Bonfire")->GetComponent<CraftingLayout>();
    fire = bonfire->gameObject().GetComponent<CraftingEffectFire>();
    sound = bonfire->gameObject().GetComponent<AudioCraftingEffect>();
    blueprints = InventoryManager::instance()->craftingStandard.Get();
    stationWindow = InventoryManager::instance()->craftingLayout.Get();
    inventory = engine::GameObject::Find("InventoryWindow")->GetComponent<ItemCollectionBase>();
    hud = Status::Instance();
    ASSERT_NE(bonfire, nullptr);
    ASSERT_NE(fire, nullptr);
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(blueprints, nullptr);
    ASSERT_NE(stationWindow, nullptr);
    ASSERT_NE(hud, nullptr);
  }
  void Play(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) {
      services.Clock().Advance(std::chrono::milliseconds(250));
      playedMs += 250;
      engine_->Step(kFrame);
    }
  }
  engine::EventSystem& Events() { return engine_->Module<engine::EventSystem>(); }
  void Tap(const engine::GameObject& object) {
    const glm::vec2 at = object.GetComponent<engine::RectTransform>()->ScreenRect().Center();
    Events().PointerMove(at);
    Events().PointerDown(at);
    engine_->Step(1.0f / 30);
    Events().PointerUp(at);
    engine_->Step(1.0f / 30);
  }
  void Give(ItemName name, uint32_t stack, ItemCollectionBase* to = nullptr) {
    auto item = Velkin::Pallimor::ItemManager::instance()->database->Item(name)->Clone();
    item->currentStackSize(stack);
    ASSERT_TRUE((to != nullptr ? to : inventory)->AddItem(item));
  }
  Velkin::Pallimor::UI::InventoryCraftingBlueprintUI* Row(ItemName result) {
    for (const auto& row : blueprints->blueprintPool->ActiveObjects()) {
      if (row && row->ID == static_cast<int64_t>(result)) return row.Get();
    }
    return nullptr;
  }
  uint32_t Count(ItemName name) { return InventoryManager::GetItemCount(name, false); }
  // The hero-state line's shown text and what waits for it.
  std::vector<std::string> HeroLines() {
    std::vector<std::string> lines;
    if (hud->StateHeroText && !hud->StateHeroText->text.empty()) lines.push_back(hud->StateHeroText->text);
    for (const auto& line : hud->StateHeroList) lines.push_back(line.text);
    return lines;
  }
  void StandAt(glm::vec3 at) { player->gameObject().transform().Position(at); }

  platform::fakes::PlatformSqliteServices services;
  std::unique_ptr<engine::Engine> engine_;
  GameManager* game = nullptr;
  Velkin::Pallimor::InventoryPlayer* player = nullptr;
  Velkin::Pallimor::CharacterUI* character = nullptr;
  CraftingLayout* bonfire = nullptr;
  CraftingEffectFire* fire = nullptr;
  AudioCraftingEffect* sound = nullptr;
  CraftingWindowStandard* blueprints = nullptr;
  CraftingWindowLayout* stationWindow = nullptr;
  ItemCollectionBase* inventory = nullptr;
  Status* hud = nullptr;
  int64_t playedMs = 0;
};

TEST_F(CampSceneTest, learning_crafting_and_a_bonfire_whose_effects_outlive_a_restart) {
  Start();
  ASSERT_FALSE(HasFatalFailure());
  game->LVL(3);
  game->points(2);
  hud->EnableCraftHint();
  Play(kFrame);
  ASSERT_TRUE(hud->CraftTutorial->ActiveSelf());

  // The HUD's button opens the blueprint window and the hint goes. The window's own buttons are
  // pressed from code here; where the list places them has its own test.
  Tap(hud->BlueprintsButton->gameObject());
  ASSERT_TRUE(blueprints->window()->isVisible());
  EXPECT_FALSE(hud->CraftTutorial->ActiveSelf());
  EXPECT_EQ(blueprints->pointsText->text, "2");
  ASSERT_FALSE(blueprints->categoryPool->ActiveObjects().empty());
  auto* weapons = dynamic_cast<Tessaro::Inventory::InventoryCraftingCategory*>(
      blueprints->categoryPool->ActiveObjects()[0].Get());
  ASSERT_NE(weapons, nullptr);
  EXPECT_FALSE(weapons->isVisible) << "a first visit shows the categories folded";
  EXPECT_EQ(blueprints->currentBlueprint->_ID, 3) << "the first listed: the stone axe";
  weapons->foldButton->Press();
  ASSERT_TRUE(weapons->isVisible);

  // The spear, at level 3, is learned for its 2 points.
  auto* spear = Row(ItemName::Weapons_Spear);
  ASSERT_NE(spear, nullptr) << "listed without a learned-blueprint key of its own";
  EXPECT_TRUE(spear->labelIcon->gameObject().ActiveSelf());
  spear->button->Press();
  ASSERT_EQ(blueprints->currentBlueprint->_ID, 4);
  ASSERT_TRUE(blueprints->blueprintLearnButton->gameObject().ActiveSelf());
  blueprints->blueprintLearnButton->Press();
  EXPECT_EQ(game->points(), 0);
  EXPECT_EQ(blueprints->pointsText->text, "0");
  EXPECT_TRUE(blueprints->blueprintCraftButton->gameObject().ActiveSelf());
  EXPECT_FALSE(spear->labelIcon->gameObject().ActiveSelf());
  EXPECT_EQ(GP_PlayerPrefs::GetString("BlueprintPoints", ""), "4=2");

  // A stone axe from the bag: a weapon is worn already, so the axe stays in the bag.
  Give(ItemName::Weapons_Club, 1, character);
  Give(ItemName::Resources_PineLogs, 4);
  Give(ItemName::Resources_Limestone, 6);
  Give(ItemName::Resources_Rope, 2);
  Row(ItemName::Weapons_StoneAxe)->button->Press();
  ASSERT_EQ(blueprints->currentBlueprint->_ID, 3);
  blueprints->blueprintCraftButton->Press();
  Play(5);
  EXPECT_EQ(Count(ItemName::Weapons_StoneAxe), 0u) << "the craft takes its time";
  for (int frame = 0; frame < 40 && Count(ItemName::Weapons_StoneAxe) == 0; ++frame) Play(kFrame);
  EXPECT_EQ(Count(ItemName::Weapons_StoneAxe), 1u);
  EXPECT_EQ(GP_PlayerPrefs::GetInt("Inventory_HintCraft_3", 0), 1);
  EXPECT_EQ(Count(ItemName::Resources_Limestone), 3u);
  const std::string hint =
      platform::Current().Localisation().Translate("EventShowMessage/CutDownTree_Tutorial").value();
  EXPECT_EQ(HeroLines(), std::vector<std::string>{hint});
  hud->StateHeroList.clear();
  if (hud->StateHeroText) hud->StateHeroText->text.clear();
  blueprints->blueprintCraftButton->Press();
  Play(11);
  EXPECT_EQ(Count(ItemName::Weapons_StoneAxe), 2u);
  EXPECT_TRUE(HeroLines().empty()) << "the hint shows once";
  blueprints->window()->Hide();
  Play(kFrame);

  // The bonfire cooks 3 meats, 20 s each; the fire burns and the work sound plays near it.
  StandAt({2, 0, 0});
  Play(1);
  ASSERT_TRUE(bonfire->trigger->Use());
  Play(kFrame);
  auto* grid = stationWindow->mainItemsCollection.Get();
  Give(ItemName::Food_Meat, 3, grid);
  Give(ItemName::Resources_PineLogs, 3, grid);
  ASSERT_NE(grid->GetItemCount(static_cast<uint32_t>(ItemName::Food_Meat)), 0u);
  Play(2);
  ASSERT_TRUE(bonfire->isCrafting) << "the grid forms the steak recipe";
  ASSERT_TRUE(bonfire->trigger->UnUse());
  Play(1);
  EXPECT_TRUE(fire->_fire->IsPlaying());
  EXPECT_TRUE(fire->_light->Enabled());
  ASSERT_TRUE(sound->_source);
  EXPECT_TRUE(sound->_source->IsPlaying());
  StandAt({20, 0, 0});
  Play(1);
  EXPECT_FALSE(sound->_source) << "far from the player the sound stops";
  StandAt({2, 0, 0});
  Play(1);
  EXPECT_TRUE(sound->_source);
  EXPECT_FALSE(fire->MarkArrows->gameObject().ActiveSelf());

  // Leaving mid-cook; the game starts again on the same store.
  game->SaveInventory();
  engine_.reset();
  services.Reopen();
  services.Clock().Advance(std::chrono::milliseconds(playedMs));
  Start();
  ASSERT_FALSE(HasFatalFailure());
  StandAt({2, 0, 0});
  Play(1);
  EXPECT_FALSE(bonfire->isCrafting) << "the bonfire itself waits to be opened";
  EXPECT_TRUE(fire->_fire->IsPlaying()) << "the effect burns from the record";
  EXPECT_TRUE(sound->_source);
  EXPECT_FALSE(fire->MarkArrows->gameObject().ActiveSelf());
  services.Clock().Advance(std::chrono::seconds(120));
  Play(1);
  EXPECT_FALSE(fire->_fire->IsPlaying()) << "the cycles are done";
  EXPECT_FALSE(sound->_source);
  EXPECT_TRUE(fire->MarkArrows->gameObject().ActiveSelf()) << "the marker shows what waits";
  EXPECT_TRUE(fire->MarkArrows->IsPlaying());
  EXPECT_FALSE(stationWindow->window()->isVisible());
}

// The shipped blueprint window's list: category headers stacked down the scroll view's content,
// an opened category's rows under its header and the next header under them, the content as
// tall as what it holds; rows are reached by a finger where the layout put them.
TEST_F(CampSceneTest, the_blueprint_list_stacks_its_headers_and_an_opened_category_rows) {
  Start();
  ASSERT_FALSE(HasFatalFailure());
  game->LVL(3);
  game->points(2);
  Play(kFrame);
  Tap(hud->BlueprintsButton->gameObject());
  ASSERT_TRUE(blueprints->window()->isVisible());
  auto rectOf = [](const engine::GameObject& o) {
    return o.GetComponent<engine::RectTransform>()->ScreenRect();
  };
  std::vector<Tessaro::Inventory::InventoryCraftingCategory*> headers;
  for (const auto& header : blueprints->categoryPool->ActiveObjects())
    headers.push_back(dynamic_cast<Tessaro::Inventory::InventoryCraftingCategory*>(header.Get()));
  ASSERT_GE(headers.size(), 2u);
  engine::GameObject* content = blueprints->blueprintsContainer.Get();
  ASSERT_NE(content, nullptr);

  // Each header below the one before it, folded ones as tall as their header, all in the content.
  auto checkStacked = [&] {
    const engine::Rect list = rectOf(*content);
    float bottom = list.y + list.height;
    for (auto* header : headers) {
      const engine::Rect r = rectOf(header->gameObject());
      EXPECT_LE(r.y + r.height, bottom) << header->title->text;
      EXPECT_GE(r.y, list.y) << header->title->text;
      EXPECT_EQ(r.width, rectOf(*content).width - 20) << "across the content inside its padding";
      bottom = r.y;
    }
    EXPECT_LT(bottom - list.y, 20) << "the content ends under the last header";
  };
  for (auto* header : headers) EXPECT_EQ(rectOf(header->gameObject()).height, 50) << header->title->text;
  checkStacked();
  const float foldedHeight = rectOf(*content).height;

  // A finger on the first header opens it: its rows under the header, one below the other.
  const engine::Rect secondBefore = rectOf(headers[1]->gameObject());
  Tap(headers[0]->foldButton->gameObject());
  ASSERT_TRUE(headers[0]->isVisible);
  const engine::Rect header = rectOf(headers[0]->foldButton->gameObject());
  float bottom = header.y;
  int rows = 0;
  for (engine::GameObject* row : headers[0]->container->Children()) {
    if (!row->ActiveSelf()) continue;
    const engine::Rect r = rectOf(*row);
    EXPECT_LE(r.y + r.height, bottom);
    EXPECT_EQ(r.height, 60);
    bottom = r.y;
    ++rows;
  }
  ASSERT_GE(rows, 2);
  EXPECT_LE(rectOf(headers[1]->gameObject()).y + 50, bottom) << "the next header under the last row";
  EXPECT_LT(rectOf(headers[1]->gameObject()).y, secondBefore.y);
  EXPECT_GT(rectOf(*content).height, foldedHeight + rows * 60);
  checkStacked();

  // The spear's row, tapped where it lies, is selected.
  auto* spear = Row(ItemName::Weapons_Spear);
  ASSERT_NE(spear, nullptr);
  ASSERT_EQ(spear->gameObject().Parent(), headers[0]->container.Get());
  Tap(spear->gameObject());
  EXPECT_EQ(blueprints->currentBlueprint->_ID, 4);
}

}  // namespace
