// The tent town played from its scene file: the trader, the adventurer and the workbench are
// benches of the scene; the crates are searched and the supply crate holds its fixed list; the
// town is kept once visited.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "crafting/BoxUI.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/navigation/NavigationService.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/PlayerManager.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/triggers/BoxTrigger.h"
#include "inventory/windows/UIWindow.h"
#include "locations/LocationSaverLoader.h"
#include "locations/LocationSettings.h"
#include "locations/containers/ContainerObject.h"
#include "locations/npc/QuestObject.h"
#include "locations/npc/TraderObject.h"
#include "locations/scene/TentTownFixture.h"
#include "quests/TraderTrigger.h"
#include "startup/state/GameManager.h"

namespace {

// Plays one visit to the town as a single chain: the benches are counted and used, the supply
// crate is inspected and searched, then the location is saved and the scene loaded again. Later
// steps depend on earlier ones, since the second visit can only find a searched crate if the first
// one finished its search and saved.
class TentTownSceneTest : public vorlane::testing::TentTownFixture {
 protected:
  void Open() { OpenTentTown(0.05f); }
  // Gives null both for a path that is not found and for an object without the component, so one
  // null check at the caller covers both.
  template <class T>
  T* In(const std::string& path) {
    engine::GameObject* o = engine::GameObject::Find(path);
    return o != nullptr ? o->GetComponent<T>() : nullptr;
  }
};

TEST_F(TentTownSceneTest, the_benches_answer_and_the_crates_are_searched_and_kept) {
  Open();
  auto* trader = In<TraderObject>("TentTown/Trader");
  auto* adventurer = In<QuestObject>("TentTown/Adventurer");
  ASSERT_NE(trader, nullptr);
  ASSERT_NE(adventurer, nullptr);
  EXPECT_EQ(trader->gameObject().Tag(), "Bench");
  size_t benches = 0;
  // An entry of the list can be empty, so it is tested before its tag is read.
  for (const auto& listed : LocationSettings::Instance()->Interactables) {
    if (listed && listed->gameObject().Tag() == "Bench") ++benches;
  }
  EXPECT_EQ(benches, 3u) << "trader, adventurer and workbench are usable";

  adventurer->ApplyIteraction();
  EXPECT_TRUE(engine::GameObject::Find("Canvas/TaskWindow")->ActiveSelf()) << "no quest is due yet";
  trader->ApplyIteraction();
  EXPECT_EQ(trader->traderTrigger->shown, 1);

  auto* supply = In<Velkin::Pallimor::BoxTrigger>("TentTown/tent_crate_supply");
  ASSERT_NE(supply, nullptr);
  // The list has 25 places, and the fixed contents start with a stack of 2 followed by a single
  // item.
  ASSERT_EQ(supply->items().size(), 25u);
  ASSERT_NE(supply->items()[0], nullptr);
  EXPECT_EQ(supply->items()[0]->currentStackSize(), 2u);
  ASSERT_NE(supply->items()[1], nullptr);
  EXPECT_EQ(supply->items()[1]->currentStackSize(), 1u);

  auto* crate = In<ContainerObject>("TentTown/tent_crate_supply");
  ASSERT_NE(crate, nullptr);
  engine::GameObject* player = engine::GameObject::FindWithTag("Player");
  ASSERT_NE(player, nullptr);
  // The player is put one unit from the crate instead of walking there, and two frames run before
  // the crate is used.
  player->transform().Position(crate->transform().Position() + glm::vec3(-1, 0, 0));
  Frames(2, 0.05f);
  crate->ApplyIteraction();
  EXPECT_TRUE(engine::GameObject::Find("Canvas/InteractionProgress")->ActiveSelf());
  // 42 frames of 0.05 s make 2.1 s, by which time the search has to be finished.
  Frames(42, 0.05f);
  EXPECT_TRUE(crate->IsCheked);
  auto* box = Velkin::Pallimor::InventoryManager::instance()->box.Get();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->GetComponent<Velkin::General::UI::UIWindow>()->isVisible()) << "searched, the box opens";

  // Saving comes before the reload, and the crate is looked up anew afterwards because the earlier
  // pointers belong to the first load.
  LocationSaverLoader::Instance()->SaveLocation();
  Open();
  auto* again = In<Velkin::Pallimor::BoxTrigger>("TentTown/tent_crate_supply");
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->FirstCheck()) << "searched on the earlier visit";
  ASSERT_NE(again->items()[0], nullptr) << "the saved contents, not the fixed list again";
}

}  // namespace
