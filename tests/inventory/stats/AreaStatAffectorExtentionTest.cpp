/*
 * Moves a player in and out of a trigger sphere and checks how a stat changes on entry, at
 * intervals while inside and on leaving. The fixture gives the player a Radiation stat built from
 * the same definition the tests hand to their zones. MakeZone and Wear set the scene, then Step
 * places the player and runs frames of 0.05 s, so the expected values follow from simulated time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/physics/SphereCollider.h"
#include "inventory/collections/CharacterUI.h"
#include "inventory/stats/AreaStatAffectorExtention.h"
#include "inventory/stats/Stat.h"
#include "support/inventory/InventoryTestScene.h"

namespace {

using Tessaro::Inventory::AreaStatAffectorExtention;
using Velkin::Pallimor::StatDefinition;

class AreaStatAffectorExtentionTest : public vorlane::testing::InventoryTestScene {
 protected:
  AreaStatAffectorExtentionTest() {
    radiation->ID = 3;
    radiation->_statName = "Radiation";
    radiation->_category = "Player";
    window->statRadiation = radiation;
    player->stats.Add("Player", std::make_unique<Velkin::Pallimor::Stat>(radiation));
    player->gameObject().AddComponent<engine::SphereCollider>()->radius = 0.5f;
    // The spheres meet at 3 + 0.5 = 3.5 units from the origin, so -20 is well outside a zone from
    // MakeZone.
    player->gameObject().transform().Position({-20, 0, 0});
  }

  // A zone of radius 3 at the origin changing `stat`.
  AreaStatAffectorExtention* MakeZone(std::shared_ptr<StatDefinition> stat) {
    engine::GameObject* zone = engine::GameObject::Create("RadiationZone");
    // Inactive until the collider and the stat are set, so that the affector does not start up
    // half configured.
    zone->SetActive(false);
    auto* sphere = zone->AddComponent<engine::SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = 3;
    auto* affector = zone->AddComponent<AreaStatAffectorExtention>();
    affector->_stat = std::move(stat);
    zone->SetActive(true);
    return affector;
  }
  void Wear(ItemName item) {
    auto* character = engine::GameObject::Create("Character")->AddComponent<Velkin::Pallimor::CharacterUI>();
    character->Resize(1, false);
    Velkin::Pallimor::EquippableSlot place;
    place._equipmentTypes.push_back(std::make_shared<Velkin::Pallimor::EquipmentType>());
    place._equipmentTypes.back()->name = "Head";
    character->AddEquippableSlot(place);
    character->ItemCollectionBase::SetItem(0, Item(item));
    player->_characterUI = character;
  }
  void Step(float x, float seconds) {
    player->gameObject().transform().Position({x, 0, 0});
    // Rounded, not truncated: a quotient such as 3.45 / 0.05 may land just under 69 and would lose
    // a frame.
    Frames(static_cast<int>(std::lround(seconds / 0.05f)), 0.05f);
  }
  float Radiation() { return PlayerStat("Radiation"); }

  std::shared_ptr<StatDefinition> radiation = std::make_shared<StatDefinition>();
};

TEST_F(AreaStatAffectorExtentionTest,
       a_stay_of_three_and_a_half_seconds_adds_ten_then_two_per_second_then_two_on_leaving) {
  auto* zone = MakeZone(radiation);
  int entered = 0, stayed = 0, left = 0;
  zone->OnEnter.Connect([&](auto*, auto*) { ++entered; });
  zone->OnStay.Connect([&](auto*, auto*) { ++stayed; });
  zone->OnExit.Connect([&](auto*, auto*) { ++left; });
  Step(-20, 0.1f);
  Step(0, 0.05f);
  EXPECT_FLOAT_EQ(Radiation(), 10);
  // 70 frames inside make 3.5 s: 10 on entry plus 2 at each of three full seconds is 16. The
  // unfinished half second adds nothing; the exit then brings its own 2.
  Step(0, 3.45f);
  EXPECT_FLOAT_EQ(Radiation(), 16);
  Step(-20, 0.1f);
  EXPECT_FLOAT_EQ(Radiation(), 18);
  Step(-20, 3.0f);
  EXPECT_FLOAT_EQ(Radiation(), 18) << "nothing more once outside";
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(stayed, 3);
  EXPECT_EQ(left, 1);
}

TEST_F(AreaStatAffectorExtentionTest, a_mask_on_the_head_spares_the_player_until_it_comes_off) {
  auto* zone = MakeZone(radiation);
  // Set after the zone went active, so the affector has to read the list later than its
  // activation.
  zone->excludEquippableItems = {Tessaro::Inventory::ItemRow(db->Item(ItemName::Food_Crackers))};
  Wear(ItemName::Food_Crackers);
  Step(0, 1.5f);
  EXPECT_FLOAT_EQ(Radiation(), 0);
  player->_characterUI->Clear();
  // 2.5 s inside in total. The 10 of the entry was skipped under the mask and is not made up; the
  // interval ending at 2 s adds 2.
  Step(0, 1.0f);
  EXPECT_FLOAT_EQ(Radiation(), 2) << "the next interval's change applies";
}

TEST_F(AreaStatAffectorExtentionTest, an_excluded_item_protects_only_on_the_head_and_only_from_radiation) {
  auto hunger = db->FindStat("Hunger");
  auto* zone = MakeZone(hunger);
  zone->excludEquippableItems = {Tessaro::Inventory::ItemRow(db->Item(ItemName::Food_Crackers))};
  Wear(ItemName::Food_Crackers);
  const float before = PlayerStat("Hunger");
  Step(0, 0.05f);
  EXPECT_FLOAT_EQ(PlayerStat("Hunger"), before + 10);

  auto* radiationZone = MakeZone(radiation);
  radiationZone->excludEquippableItems = {Tessaro::Inventory::ItemRow(db->Item(ItemName::Food_Jerky))};
  // The player still stands inside the new zone, so it is moved out before another frame runs. The
  // next step is then a fresh entry.
  Step(-20, 0.1f);
  const float radiationBefore = Radiation();
  Step(0, 0.05f);
  EXPECT_FLOAT_EQ(Radiation(), radiationBefore + 10) << "a different item on the head does not protect";
}

}  // namespace
