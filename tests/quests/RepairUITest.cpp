// The repair window's action: the recipe chosen when it shows, the repair only with every
// required amount carried (banks left out), the items taken, the remembered object repaired
// once and the window hidden.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "inventory/database/CraftingBlueprint.h"
#include "inventory/database/CraftingCategory.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/windows/UIWindow.h"
#include "quests/RepairUI.h"
#include "support/CaseName.h"
#include "support/inventory/InventoryTestScene.h"
#include "support/locations/TestInteractable.h"

namespace {

using Velkin::Pallimor::InventoryManager;

class RepairedThing : public vorlane::testing::TestInteractable {
 public:
  // Counts calls instead of setting a flag, so a repair done twice would be noticed.
  void Repaired() override { ++repairs; }
  int repairs = 0;
};

class RepairUITest : public vorlane::testing::InventoryTestScene {
 protected:
  RepairUITest() {
    bag = MakeCollection("Inventory", 8);
    // The bag counts as carried and the bank is registered separately, which lets Carried() leave
    // the bank out with kSkipBank.
    InventoryManager::AddInventoryCollection(bag, 0);
    bank = MakeCollection("Bank", 8);
    InventoryManager::AddBankCollection(bank);
    engine::GameObject* o = engine::GameObject::Create("RepairWindow");
    shown = o->AddComponent<Velkin::General::UI::UIWindow>();
    repair = o->AddComponent<Tessaro::Inventory::RepairUI>();
    repair->category = std::make_shared<Velkin::Pallimor::CraftingCategory>();
    // Two recipes share the id 194 and the unlearned one comes first, so a search by id alone
    // would stop at index 1 instead of 2.
    repair->category->blueprints = {Recipe(143, true, 7), Recipe(194, false, 5), Recipe(194, true, 5)};
    thing = engine::GameObject::Create("Generator")->AddComponent<RepairedThing>();
    // The window starts out visible; otherwise hiding it after a repair could not be told from
    // never having shown it.
    shown->Show();
  }
  std::shared_ptr<Velkin::Pallimor::CraftingBlueprint> Recipe(int32_t id, bool learned, uint32_t water) {
    auto blueprint = std::make_shared<Velkin::Pallimor::CraftingBlueprint>();
    blueprint->_ID = id;
    blueprint->playerLearnedBlueprint = learned;
    blueprint->requiredItems = {{Item(ItemName::Food_Water), water}, {Item(ItemName::Resources_Rope), 2}};
    return blueprint;
  }
  static uint32_t Carried(ItemName name) {
    return InventoryManager::GetItemCount(name, InventoryManager::kSkipBank);
  }

  Velkin::Pallimor::ItemCollectionBase* bag = nullptr;
  Velkin::Pallimor::ItemCollectionBase* bank = nullptr;
  Velkin::General::UI::UIWindow* shown = nullptr;
  Tessaro::Inventory::RepairUI* repair = nullptr;
  RepairedThing* thing = nullptr;
};

TEST_F(RepairUITest, the_first_learned_recipe_with_the_triggers_id_is_shown_and_kept_when_none_matches) {
  repair->blueprintID = 194;
  repair->OnWindowShown();
  ASSERT_NE(repair->currentBlueprint, nullptr);
  EXPECT_EQ(repair->currentBlueprint, repair->category->blueprints[2]) << "the unlearned one is passed over";
  // No recipe has this id. The earlier choice must survive such a search and not be cleared.
  repair->blueprintID = 999;
  repair->OnWindowShown();
  EXPECT_EQ(repair->currentBlueprint, repair->category->blueprints[2]);
}

struct CarryCase {
  const char* what;
  uint32_t water;
  uint32_t rope;
  uint32_t bankWater;
  bool repaired;
};

class RepairUICarryTest : public RepairUITest, public ::testing::WithParamInterface<CarryCase> {};

TEST_P(RepairUICarryTest, the_repair_needs_every_required_amount_in_the_inventory) {
  const CarryCase& c = GetParam();
  // An amount of 0 adds nothing at all, so the item is truly missing and not present as an empty
  // stack.
  if (c.water > 0) bag->AddItem(Item(ItemName::Food_Water, c.water));
  if (c.rope > 0) bag->AddItem(Item(ItemName::Resources_Rope, c.rope));
  if (c.bankWater > 0) bank->AddItem(Item(ItemName::Food_Water, c.bankWater));
  // The order matters: the id must be set before OnWindowShown(), which picks the recipe by it,
  // and both the recipe and the object must be known before Repair().
  repair->blueprintID = 194;
  repair->OnWindowShown();
  repair->SetInteract(thing);
  EXPECT_EQ(repair->CanRepair(), c.repaired);
  repair->Repair();
  EXPECT_EQ(thing->repairs, c.repaired ? 1 : 0);
  // With 7 water and 3 rope a repair leaves 2 and 1; a refused one leaves both untouched. The
  // amounts are unsigned, and the subtraction is evaluated just for repaired cases, so 3 - 5 never
  // wraps round.
  EXPECT_EQ(Carried(ItemName::Food_Water), c.repaired ? c.water - 5 : c.water);
  EXPECT_EQ(Carried(ItemName::Resources_Rope), c.repaired ? c.rope - 2 : c.rope);
  EXPECT_EQ(shown->isVisible(), !c.repaired);
}

// In the bank case 3 + 5 water would cover the 5 needed if the bank were counted, so the refusal
// shows that it is not. The first case holds exactly the required amounts, which must be enough.
INSTANTIATE_TEST_SUITE_P(Cases, RepairUICarryTest,
                         ::testing::Values(CarryCase{"everything_carried", 5, 2, 0, true},
                                           CarryCase{"more_than_needed_leaves_the_rest", 7, 3, 0, true},
                                           CarryCase{"three_of_five", 3, 2, 0, false},
                                           CarryCase{"one_item_missing", 5, 0, 0, false},
                                           CarryCase{"the_bank_does_not_count", 3, 2, 5, false}),
                         vorlane::testing::CaseNames([](const CarryCase& c) { return std::string(c.what); }));

TEST_F(RepairUITest, without_a_remembered_object_or_a_recipe_nothing_is_taken) {
  // The bag holds precisely what recipe 194 asks for, so none of the three refusals below can be
  // due to a lack of items.
  bag->AddItem(Item(ItemName::Food_Water, 5));
  bag->AddItem(Item(ItemName::Resources_Rope, 2));
  repair->blueprintID = 194;
  repair->Repair();
  EXPECT_EQ(Carried(ItemName::Food_Water), 5u) << "no recipe shown yet";
  repair->OnWindowShown();
  repair->Repair();
  EXPECT_EQ(Carried(ItemName::Food_Water), 5u) << "nothing remembered";
  repair->SetInteract(thing);
  // The window still remembers the object when it is removed, and Repair() has to notice that
  // before it takes any items. The test must not use `thing` after this either.
  engine::Remove(&thing->gameObject());
  repair->Repair();
  EXPECT_EQ(Carried(ItemName::Food_Water), 5u) << "the remembered object is gone";
  EXPECT_TRUE(shown->isVisible());
}

}  // namespace
