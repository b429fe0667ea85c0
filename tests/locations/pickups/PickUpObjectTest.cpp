// The plain pick-up and the kinds that vary it: what one use gives, the room test of each kind,
// the class-wide inventory answer, and a refused add that changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Ref.h"
#include "locations/pickups/BloodLeadObject.h"
#include "locations/pickups/LootableObject.h"
#include "locations/pickups/PickUpObject.h"
#include "locations/pickups/PickUpScene.h"
#include "locations/pickups/PineLogPickUpObject.h"
#include "locations/pickups/StonePickUpObject.h"
#include "locations/pickups/YuccaObject.h"
#include "support/CaseName.h"

namespace {

using vorlane::testing::CaseNames;

// Runs the pick-up kinds through one scene: a kind is created by its registered type name, given
// an item, stepped one frame so that it registers, then asked with CheckInventory and used with
// ApplyIteraction. The answer to CheckInventory is stored for the whole class under a flag that
// the classes share, so NewSearch clears that flag wherever a fresh test is wanted. Tables carry
// what differs between the kinds, and the tests read the outcome from the bag, the experience, the
// pop-up rows and the report lines.
struct Kind {
  std::string type;
  float removedAfter;  // seconds from the use to the removal
  bool reported;       // analytics line and pop-up
};

// LootableObject is the odd row: it goes after half the time and must leave both the pop-up rows
// and the reports empty.
const std::vector<Kind> kKinds = {
    {"PickUpObject", 1, true},      {"BloodLeadObject", 1, true},    {"PineLogPickUpObject", 1, true},
    {"StonePickUpObject", 1, true}, {"LootableObject", 0.5f, false},
};

class PickUpObjectTest : public vorlane::testing::PickUpScene {
 protected:
  // Goes through the type registry so that a table row can choose the class by a string. The
  // object is held inactive until the item is set, so that the component already has it when it
  // wakes.
  PickUpObject* MakeNamed(const std::string& type, ItemName item) {
    engine::GameObject* object = engine.CreateObject(type);
    object->SetActive(false);
    object->Tag("Resource");
    const engine::TypeInfo* info = engine::TypeRegistry::Global().Find(type);
    EXPECT_NE(info, nullptr) << type << " is registered by that name";
    auto* kind = dynamic_cast<PickUpObject*>(object->AddComponent(*info));
    kind->pickupItem.SetItem(db->Item(item));
    object->SetActive(true);
    return kind;
  }
};

class PickUpKindTest : public PickUpObjectTest, public ::testing::WithParamInterface<Kind> {};

TEST_P(PickUpKindTest, a_use_with_room_gives_one_fresh_unit_and_experience_and_the_object_goes) {
  const Kind& kind = GetParam();
  PickUpObject* pickUp = MakeNamed(kind.type, ItemName::Food_Berries);
  // The reference turns false once the object is removed, which lets the test see the removal
  // without touching the raw pointer again.
  engine::Ref<engine::GameObject> handle = &pickUp->gameObject();
  Frames(1);
  ASSERT_EQ(registry->Interactables.size(), 1u) << "registered at its first frame";
  EXPECT_EQ(pickUp->GetInteractionType(), InteractionType::PickUp);
  EXPECT_NE(InteractionObject::InteractionIcon(), nullptr) << "the hand icon is loaded";

  NewSearch();
  ASSERT_TRUE(pickUp->CheckInventory());
  pickUp->ApplyIteraction();
  EXPECT_EQ(Carried(ItemName::Food_Berries), 1u);
  // Compares pointers only, so it relies on the count above to show that a unit is there at all.
  EXPECT_NE(bag->Find(31), db->Item(ItemName::Food_Berries)) << "a copy enters the bag, not the entry";
  EXPECT_EQ(game->Experience(), 10);
  EXPECT_FALSE(pickUp->CanInteract()) << "at once";
  if (kind.reported) {
    EXPECT_EQ(ItemRows(), std::vector<std::string>{"+1 Berries"});
    EXPECT_EQ(Reports(), std::vector<std::string>{"Berries|Ok"});
  } else {
    EXPECT_TRUE(ItemRows().empty());
    EXPECT_TRUE(Reports().empty());
  }

  // The bag still has room here, so a count that stays at one cannot come from a refused add.
  pickUp->ApplyIteraction();
  EXPECT_EQ(Carried(ItemName::Food_Berries), 1u) << "a second use in the wait gives nothing";
  const float frame = 0.05f;
  // For one second this is 20 - 2 = 18 frames, 0.9 s, and the three frames below reach 1.05 s. For
  // the lootable's half second it is 8 frames, 0.4 s, and then 0.55 s. The margin keeps rounding
  // of the summed frame times out of the result.
  Frames(static_cast<int>(kind.removedAfter / frame) - 2, frame);
  EXPECT_TRUE(handle) << "still there just before its time";
  Frames(3, frame);
  EXPECT_FALSE(handle) << "removed after " << kind.removedAfter << " s";
}

TEST_P(PickUpKindTest, an_object_passed_by_its_classs_answer_whose_item_does_not_fit_stays_as_it_was) {
  const Kind& kind = GetParam();
  Room(ItemName::Food_Berries, 1);  // berries fit on their stack, limestone finds no slot
  PickUpObject* berries = MakeNamed(kind.type, ItemName::Food_Berries);
  PickUpObject* stone = MakeNamed(kind.type, ItemName::Resources_Limestone);
  engine::Ref<engine::GameObject> handle = &stone->gameObject();
  Frames(1);

  NewSearch();
  // The berries have to be asked first: their yes is stored for the class, and the stone's check
  // then returns it without testing limestone. In the other order the stored answer would be a no.
  ASSERT_TRUE(berries->CheckInventory());
  ASSERT_TRUE(stone->CheckInventory()) << "the class's answer of this search";
  stone->ApplyIteraction();
  EXPECT_EQ(Carried(ItemName::Resources_Limestone), 0u);
  EXPECT_EQ(FullNotices(), 1) << "the framework's full notice";
  EXPECT_EQ(game->Experience(), 0) << "no experience for nothing";
  EXPECT_TRUE(ItemRows().empty());
  EXPECT_TRUE(stone->CanInteract());
  if (kind.reported) EXPECT_EQ(Reports(), std::vector<std::string>{"Limestone|Inventories is full"});
  else EXPECT_TRUE(Reports().empty());
  // Two seconds, well past the longest removal time in the table.
  Frames(40, 0.05f);
  EXPECT_TRUE(handle) << "the item is not lost: the object stays";

  NewSearch();
  EXPECT_FALSE(stone->CheckInventory()) << "its own test, first of its class in a new search";
  // Needed because the stone's no is now the stored answer, and the berries would get it back.
  NewSearch();
  ASSERT_TRUE(berries->CheckInventory());
  berries->ApplyIteraction();
  // Room left nine berries on a stack of ten, and the use adds the tenth.
  EXPECT_EQ(Carried(ItemName::Food_Berries), 10u) << "its own item fitted all along";
}

INSTANTIATE_TEST_SUITE_P(Kinds, PickUpKindTest, ::testing::ValuesIn(kKinds),
                         CaseNames([](const Kind& k) { return k.type; }));

TEST_F(PickUpObjectTest, each_class_keeps_its_own_answer_while_one_flag_serves_them_all) {
  Room(ItemName::Food_Berries, 1);
  PickUpObject* plain = MakeNamed("PickUpObject", ItemName::Food_Berries);
  PickUpObject* blood = MakeNamed("BloodLeadObject", ItemName::Resources_Limestone);
  Frames(1);
  NewSearch();
  EXPECT_TRUE(plain->CheckInventory());
  // Clears only the shared flag, so the blood lead tests its own item while the plain class's
  // stored yes is left alone.
  NewSearch();  // the search meets a new class
  EXPECT_FALSE(blood->CheckInventory());
  // If the classes shared one answer, the blood lead's no would come back here.
  EXPECT_TRUE(plain->CheckInventory()) << "the plain class's answer is kept while the flag holds";
}

struct RoomCase {
  std::string what;
  std::string type;
  uint32_t stack;  // units the object stands for
  uint32_t room;   // free units on the bag's one stack
  bool seeds;      // a yucca with its seeds
  bool fits;
};

// Five units against three free ones separate the kinds: the plain pick-up passes and the lootable
// fails on the same bag. The yucca with seeds is expected to pass although the bag's only slot
// holds berries, so room for the seeds is no part of the test.
const std::vector<RoomCase> kRooms = {
    {"a plain pick-up needs only a stack with room", "PickUpObject", 5, 3, false, true},
    {"a lootable needs room for its whole stack", "LootableObject", 5, 3, false, false},
    {"a lootable whose stack fits", "LootableObject", 3, 3, false, true},
    {"a bush asks for one unit", "BushObject", 1, 1, false, true},
    {"a yucca without seeds is never usable", "YuccaObject", 1, 3, false, false},
    {"a yucca with its seeds", "YuccaObject", 1, 3, true, true},
    {"no room at all", "PickUpObject", 1, 0, false, false},
};

class PickUpRoomTest : public PickUpObjectTest, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(PickUpRoomTest, the_kinds_room_test_answers) {
  const RoomCase& c = GetParam();
  Room(ItemName::Food_Berries, c.room);
  PickUpObject* pickUp = MakeNamed(c.type, ItemName::Food_Berries);
  // Replaces the database entry set by MakeNamed with an instance that has the row's stack size.
  pickUp->pickupItem.SetItem(Item(ItemName::Food_Berries, c.stack));
  // The cast gives null for the other kinds, which have no seeds to set.
  if (auto* yucca = dynamic_cast<YuccaObject*>(pickUp); yucca != nullptr && c.seeds)
    yucca->pickupSeeds.SetItem(db->Item(ItemName::Resources_YuccaSeeds));
  Frames(1);
  NewSearch();
  EXPECT_EQ(pickUp->CheckInventory(), c.fits);
}

INSTANTIATE_TEST_SUITE_P(Rooms, PickUpRoomTest, ::testing::ValuesIn(kRooms),
                         CaseNames([](const RoomCase& r) { return r.what; }));

TEST_F(PickUpObjectTest, a_lootable_gives_its_item_at_its_stack_size_and_keeps_its_own_instance) {
  auto* loot = Make<LootableObject>("Loot", ItemName::Food_Berries);
  auto own = Item(ItemName::Food_Berries, 4);
  // The pointer is kept so that the test can tell this instance from the one that ends up in the
  // bag.
  loot->pickupItem.SetItem(own);
  Frames(1);
  NewSearch();
  // No CheckInventory comes first, so the use has to work in a search in which nothing has been
  // asked yet.
  loot->ApplyIteraction();
  EXPECT_EQ(Carried(ItemName::Food_Berries), 4u);
  EXPECT_NE(bag->Find(31), own) << "the object's own item never enters a collection";
  EXPECT_EQ(game->Experience(), 10);
}

TEST_F(PickUpObjectTest, without_an_item_a_pick_up_offers_nothing_and_a_use_does_nothing) {
  auto* pickUp = Make<PickUpObject>("Empty", ItemName::Food_Berries);
  pickUp->pickupItem.SetItem(nullptr);
  Frames(1);
  NewSearch();
  EXPECT_FALSE(pickUp->CheckInventory());
  // This and the next line force the state that another object's yes would leave behind, so that
  // only the missing item can stop the use.
  InteractionObject::hasChecked() = true;
  pickUp->canPickUp() = true;  // another object of the class answered
  pickUp->ApplyIteraction();
  EXPECT_EQ(game->Experience(), 0);
  EXPECT_TRUE(pickUp->CanInteract());
}

}  // namespace
