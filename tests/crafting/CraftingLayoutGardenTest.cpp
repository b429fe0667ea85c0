// The garden bed station's own plants: one per seedling in its input and ripe crop in its
// output, the ripe ones large, changed only when the two numbers change.
#include <gtest/gtest.h>

#include "crafting/CraftingLayoutGarden.h"
#include "crafting/CraftingScene.h"

namespace {

class CraftingLayoutGardenTest : public vorlane::testing::CraftingScene {
 protected:
  // The station's object stays inactive until its name, category, grids and plants are filled in,
  // so that activating it finds them all in place.
  CraftingLayoutGardenTest() {
    Inventory();
    StationWindow();
    engine::GameObject* object = engine.CreateObject("Garden 1");
    object->SetActive(false);
    garden = object->AddComponent<CraftingLayoutGarden>();
    garden->uniqueName = "Garden 1";
    garden->_craftingCategory = CategoryOf(BlueprintCategory::Garden);
    // Each pass makes one nine-slot grid and stores it by its name: "ItemsCollection" becomes the
    // input, the other one the output.
    for (const char* which : {"ItemsCollection", "RewardItemsCollection"}) {
      auto* grid = engine.CreateObject(which, object)->AddComponent<Velkin::Pallimor::ItemCollectionBase>();
      grid->collectionName = std::string("Garden 1 ") + which;
      grid->initialCollectionSize = 9;
      (std::string(which) == "ItemsCollection" ? garden->craftingItemsCollection
                                               : garden->craftingRewardItemsCollection) = grid;
    }
    for (int i = 0; i < 5; ++i) garden->yuccas.emplace_back(engine.CreateObject("Yucca", object));
    object->SetActive(true);
    Frames(1);
  }
  // Reads the plants in order, "-" for an inactive one and otherwise by width. The limit of 0.5
  // lies between the two scales expected below, 0.2 for growing and 0.6 for ripe.
  std::vector<std::string> Plants() {
    std::vector<std::string> plants;
    for (const auto& yucca : garden->yuccas) {
      if (!yucca->ActiveSelf()) plants.push_back("-");
      else plants.push_back(yucca->transform().LocalScale().x > 0.5f ? "ripe" : "growing");
    }
    return plants;
  }
  CraftingLayoutGarden* garden = nullptr;
};

TEST_F(CraftingLayoutGardenTest, seedlings_grow_small_and_ripe_crops_large) {
  EXPECT_EQ(Plants(), (std::vector<std::string>{"-", "-", "-", "-", "-"}));
  Put(garden->craftingItemsCollection.Get(), 0, ItemName::Food_Yucca, 2);
  garden->craftingRewardItemsCollection->canPutItemsInCollection = true;
  Put(garden->craftingRewardItemsCollection.Get(), 0, ItemName::Food_Yucca, 1);
  Frames(1);
  // Ripe plants take the first places and seedlings follow: 1 ripe and 2 growing fill three of the
  // five, and two stay off.
  EXPECT_EQ(Plants(), (std::vector<std::string>{"ripe", "growing", "growing", "-", "-"}));
  EXPECT_EQ(garden->yuccas[1]->transform().LocalScale(), glm::vec3(0.2f));
  EXPECT_EQ(garden->yuccas[0]->transform().LocalScale(), glm::vec3(0.6f));
  // Switches on a plant the counts do not call for. A station that laid out its plants every frame
  // would turn it off again.
  garden->yuccas[4]->SetActive(true);
  Frames(1);
  EXPECT_TRUE(garden->yuccas[4]->ActiveSelf()) << "the same numbers change nothing";
  // 9 ripe crops and 2 seedlings ask for 11 plants. The ripe ones are served first and take all
  // five, so no seedling shows.
  Put(garden->craftingRewardItemsCollection.Get(), 0, ItemName::Food_Yucca, 9);
  Frames(1);
  EXPECT_EQ(Plants(), (std::vector<std::string>{"ripe", "ripe", "ripe", "ripe", "ripe"}))
      << "no plant beyond the five";
}

}  // namespace
