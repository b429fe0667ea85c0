// Survivor bots from their shipped template with the shipped items: the body model and its
// parts, the gear items drawn from the lists (wear, defence, the parts armour hides, the model
// left of each item), the weapon's values, the loot box holding what the bot wore, and the
// ragdoll at death.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/Enemies/EnemyFight.h"
#include "characters/Ragdoll/RagdollDie.h"
#include "characters/Survivors/SurvivorCharacterController.h"
#include "characters/Survivors/SurvivorMovementController.h"
#include "characters/Survivors/SurvivorPartsHolder.h"
#include "engine/Templates.h"
#include "engine/math/Math.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "inventory/items/ItemName.h"
#include "inventory/triggers/BoxTrigger.h"
#include "locations/LocationSaverLoader.h"
#include "player/WeaponController.h"
#include "startup/records/SaverLoaderSurvivor.h"
#include "startup/records/SaverLoaderSurvivorDeathAppearance.h"
#include "support/CaseName.h"
#include "support/inventory/ShippedItemDatabase.h"

namespace vorlane::testing {
namespace {

using Survivor = SurvivorCharacterController;

// A candidate that passes its roll. With the default durability of 50 and no spread, new gear
// starts half worn by a fixed amount, so tests can expect exact numbers.
SurvivorEquip Sure(const std::string& prefab, int durability = 50, int delta = 0) {
  SurvivorEquip equip;
  equip.Prefab = prefab;
  equip.Durability = durability;
  equip.DeltaDurability = delta;
  equip.Chance = 100;  // every roll in [0, 100] passes
  return equip;
}

// Bots and items hold their IDs as uint32_t, so the enum is cast once here to compare like with
// like.
uint32_t Id(ItemName name) { return static_cast<uint32_t>(name); }

// Adds the shipped item database to the enemy fight fixture, so the values expected below come
// from the items as shipped and change when those items do.
class SurvivorGearTest : public EnemyFight {
 protected:
  // The member initializer of shipped has already run when this body starts. The window's stat
  // definitions are looked up in the same database that the item manager receives, and both must
  // be in place before a bot's first frame draws and reads its gear.
  SurvivorGearTest() {
    engine::GameObject::Find("Managers")->GetComponent<Velkin::Pallimor::ItemManager>()->database = shipped;
    window->statDurability = shipped->FindStat("Durability");
    window->statDef = shipped->FindStat("Defence");
    window->statWeaponType = shipped->FindStat("Weapon Type");
    window->statAttackRange = shipped->FindStat("Attack Range");
    window->statAttack = shipped->FindStat("Damage");
    window->statSpeedAttack = shipped->FindStat("Attack Speed");
  }

  // The shipped bot with its first body model and empty lists; the test fills them before its
  // first frame.
  Survivor* Bot() {
    engine::GameObject* object =
        engine.Templates().Instantiate("Bots/Survivor", glm::vec3(4, 0, 4), glm::quat(1, 0, 0, 0), nullptr);
    // A fatal ASSERT needs a function returning void, so a helper that returns the bot can only
    // use EXPECT here.
    EXPECT_NE(object, nullptr);
    auto* bot = object->GetComponent<Survivor>();
    // An index already set counts as stored and is used without a draw; -1 would ask for one.
    // Fixing it at 0 keeps the body model, and the draws the tests queue, predictable.
    bot->randomAppearanceNum = 0;
    bot->HeadItems.clear();
    bot->BodyItems.clear();
    bot->LegsItems.clear();
    bot->BootsItems.clear();
    bot->WeaponItems.clear();
    return bot;
  }
  // Reads the part's own switch, not that of its parents; a part that is not set counts as hidden.
  static bool Shown(const engine::Ref<engine::GameObject>& part) { return part && part->ActiveSelf(); }

  std::shared_ptr<Velkin::Pallimor::ItemDatabase> shipped = LoadShippedItemDatabase();
};

// One certain candidate per slot leaves nothing to chance. Armour is a sum on top of the bot's own
// value: 3 + 14 + 12 + 4 + 4 = 37.
TEST_F(SurvivorGearTest, the_drawn_gear_is_worn_adds_its_defence_and_fills_the_loot_box) {
  Survivor* bot = Bot();
  bot->Armor = 3;
  bot->HeadItems = {Sure("Clothes_KevlarHelmet")};
  bot->BodyItems = {Sure("Clothes_MilitaryBodyArmor")};
  bot->LegsItems = {Sure("Clothes_Jeans")};
  bot->BootsItems = {Sure("Clothes_Sneakers")};
  bot->WeaponItems = {Sure("Weapons_Bat")};
  Frames(1);

  EXPECT_EQ(bot->HeadID, Id(ItemName::Clothes_KevlarHelmet));
  EXPECT_EQ(bot->BodyID, Id(ItemName::Clothes_MilitaryBodyArmor));
  EXPECT_EQ(bot->LegsID, Id(ItemName::Clothes_Jeans));
  EXPECT_EQ(bot->BootsID, Id(ItemName::Clothes_Sneakers));
  EXPECT_EQ(bot->WeaponID, Id(ItemName::Weapons_Bat));
  // Each list has a single candidate, so each slot must record index 0, the value a later restore
  // would use in place of a draw.
  for (int index : {bot->randomHeadNum, bot->randomBodyNum, bot->randomLegsNum, bot->randomBootsNum,
                    bot->randomWeaponNum}) {
    EXPECT_EQ(index, 0);
  }
  EXPECT_EQ(bot->Armor, 3 + 14 + 12 + 4 + 4);
  ASSERT_EQ(bot->items.size(), 5u);
  // The items follow the order of the slots, head first and weapon last, so index 0 is the helmet
  // and index 4 the bat. Wear is 290 * 50% = 145 and 120 * 50% = 60.
  EXPECT_EQ(bot->items[0]->durability(), 145) << "half of the helmet's 290 worn";
  EXPECT_EQ(bot->items[4]->durability(), 60) << "half of the bat's 120 worn";
  ASSERT_TRUE(bot->lootBox);
  EXPECT_EQ(bot->lootBox->items(), bot->items) << "the box offers the very items the bot wears";
  // The box is filled while the bot lives, but its container stays inactive until death.
  EXPECT_FALSE(bot->LootContainer->ActiveSelf());
}

TEST_F(SurvivorGearTest, each_gear_item_leaves_only_its_model_and_the_weapon_sits_in_the_hand) {
  Survivor* bot = Bot();
  bot->HeadItems = {Sure("Clothes_KevlarHelmet")};
  bot->WeaponItems = {Sure("Weapons_Bat")};
  Frames(1);

  // Instantiating a template adds "(Clone)" to its name, so the worn object is found under that
  // name.
  engine::GameObject* helmet = bot->gameObject().FindChild("Clothes_KevlarHelmet(Clone)");
  ASSERT_NE(helmet, nullptr);
  EXPECT_NE(helmet->FindChild("Model"), nullptr);
  EXPECT_EQ(helmet->transform().LocalPosition(), glm::vec3(0)) << "at the bot";
  ASSERT_TRUE(bot->weaponGO);
  ASSERT_TRUE(bot->partsHolder);
  EXPECT_EQ(bot->weaponGO->Parent(), bot->partsHolder->WeaponEquipTransform.Get());
  EXPECT_NE(bot->weaponGO->GetComponent<WeaponController>(), nullptr) << "its blows stay";
  EXPECT_EQ(bot->weaponGO->Layer(), 0);
  EXPECT_FLOAT_EQ(bot->currentWeaponRange, 1.8f);
  EXPECT_EQ(bot->currentWeaponDamage, 12);
  // The speed is expected as a quotient over 1.5, here 1 / 1.5, about 0.667; the weapon table
  // below writes the rifle and the crossbow the same way.
  EXPECT_NEAR(bot->currentAttackSpeed, 1.0f / 1.5f, 1e-6f);
  const auto& type = bot->gameObject().GetComponent<SurvivorMovementController>()->currentWeaponType;
  // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
  // The first part of the type, 1, is also what the animator receives as "Weapon".
  EXPECT_EQ(type, (Survivor::WeaponType{1, 0}));
  EXPECT_EQ(bot->animator->GetInteger("Weapon"), 1);
}

// An empty string leaves that slot without candidates; the five flags tell which body parts must
// still be active after the first frame.
struct PartsCase {
  const char* name;
  const char* body;  // body slot item
  const char* legs;
  const char* boots;
  const char* head;
  bool bodyShown, armsShown, headShown, legsShown, feetShown;
};

class SurvivorPartsTest : public SurvivorGearTest, public ::testing::WithParamInterface<PartsCase> {};

TEST_P(SurvivorPartsTest, worn_armour_hides_the_body_parts_under_it) {
  Survivor* bot = Bot();
  const PartsCase& c = GetParam();
  // Tests the first character, so "" becomes an empty list and not a candidate without a prefab,
  // which is a different case.
  auto list = [](const char* prefab) {
    return *prefab ? std::vector<SurvivorEquip>{Sure(prefab)} : std::vector<SurvivorEquip>{};
  };
  bot->BodyItems = list(c.body);
  bot->LegsItems = list(c.legs);
  bot->BootsItems = list(c.boots);
  bot->HeadItems = list(c.head);
  Frames(1);
  ASSERT_TRUE(bot->partsHolder);
  const SurvivorPartsHolder& parts = *bot->partsHolder;
  EXPECT_EQ(Shown(parts.Body), c.bodyShown);
  EXPECT_EQ(Shown(parts.Arms), c.armsShown);
  EXPECT_EQ(Shown(parts.Head), c.headShown);
  EXPECT_EQ(Shown(parts.Legs), c.legsShown);
  EXPECT_EQ(Shown(parts.Feet), c.feetShown);
}

// Each row with armour fills one slot, so a hidden part can be traced to one item. The name
// becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Armour, SurvivorPartsTest,
    ::testing::ValuesIn(std::vector<PartsCase>{
        {"nothing_worn", "", "", "", "", true, true, true, true, true},
        {"body_armour_hides_the_body", "Clothes_MilitaryBodyArmor", "", "", "", false, true, true, true,
         true},
        {"trousers_hide_the_legs", "", "Clothes_Jeans", "", "", true, true, true, false, true},
        {"boots_hide_the_feet", "", "", "Clothes_MilitaryBoots", "", true, true, true, true, false},
        {"a_helmet_hides_nothing", "", "", "", "Clothes_KevlarHelmet", true, true, true, true, true},
    }),
    CaseNames([](const PartsCase& c) { return c.name; }));

// After a first frame without gear, the arms and head are switched off by hand, so they can only
// be active at the end if putting on the jacket switches them on. Merely leaving them alone would
// fail.
TEST_F(SurvivorGearTest, body_armour_shows_arms_and_head_even_when_they_were_hidden) {
  Survivor* bot = Bot();
  Frames(1);
  ASSERT_TRUE(bot->partsHolder);
  bot->partsHolder->Arms->SetActive(false);
  bot->partsHolder->Head->SetActive(false);
  std::vector<SurvivorEquip> jacket{Sure("Clothes_Jacket")};
  // -1 asks for a draw; the call writes the chosen index and the item's ID back through these two
  // variables.
  int32_t index = -1;
  uint32_t id = 0;
  bot->GetRandomItem(jacket, index, id);
  EXPECT_EQ(id, Id(ItemName::Clothes_Jacket));
  EXPECT_FALSE(Shown(bot->partsHolder->Body));
  EXPECT_TRUE(Shown(bot->partsHolder->Arms));
  EXPECT_TRUE(Shown(bot->partsHolder->Head));
}

// The stored index 2 must win although the first two candidates would pass any roll and the third,
// with a chance of 0, would pass only a roll of 0. A bot that rolled again could come back in
// other gear.
TEST_F(SurvivorGearTest, a_restored_bot_wears_its_stored_candidates_without_rolling) {
  Survivor* bot = Bot();
  SurvivorEquip never = Sure("Clothes_KevlarHelmet");
  never.Chance = 0;
  bot->HeadItems = {Sure("Clothes_BaseballCap"), Sure("Clothes_Jacket"), never};
  bot->randomHeadNum = 2;
  Frames(1);
  EXPECT_EQ(bot->randomHeadNum, 2);
  EXPECT_EQ(bot->HeadID, Id(ItemName::Clothes_KevlarHelmet));
}

// What one weapon list must give. A weaponId of 0 means that the bot holds no item, and the type
// {-1, 0} goes with that.
struct WeaponCase {
  const char* name;
  std::vector<SurvivorEquip> weapons;
  int32_t restored;  // the stored index, -1 to draw
  float range;
  int32_t damage;
  float speed;
  Survivor::WeaponType type;
  int32_t animatorWeapon;
  uint32_t weaponId;
};

class SurvivorWeaponTest : public SurvivorGearTest, public ::testing::WithParamInterface<WeaponCase> {};

TEST_P(SurvivorWeaponTest, the_weapon_list_sets_reach_damage_speed_and_type) {
  Survivor* bot = Bot();
  bot->WeaponItems = GetParam().weapons;
  // Set before the first frame, because that frame either uses the stored index or draws one.
  bot->randomWeaponNum = GetParam().restored;
  Frames(1);
  EXPECT_FLOAT_EQ(bot->currentWeaponRange, GetParam().range);
  EXPECT_EQ(bot->currentWeaponDamage, GetParam().damage);
  EXPECT_NEAR(bot->currentAttackSpeed, GetParam().speed, 1e-6f);
  EXPECT_EQ(bot->gameObject().GetComponent<SurvivorMovementController>()->currentWeaponType, GetParam().type);
  EXPECT_EQ(bot->animator->GetInteger("Weapon"), GetParam().animatorWeapon);
  EXPECT_EQ(bot->WeaponID, GetParam().weaponId);
}

// An empty list and a failed choice differ: without a list, reach, damage and speed stay 0, while
// an empty prefab, an unknown item or index 3 in a list of one gives bare hands with 1, 9 and 0.8.
// The crossbow's type {8, 2} shows that the animator gets the first part only.
INSTANTIATE_TEST_SUITE_P(
    Weapons, SurvivorWeaponTest,
    ::testing::ValuesIn(std::vector<WeaponCase>{
        {"no_list_keeps_zero_and_the_animators_values", {}, -1, 0, 0, 0, {-1, 0}, -1, 0},
        {"no_prefab_gives_bare_hands", {Sure("")}, -1, 1, 9, 0.8f, {-1, 0}, -1, 0},
        {"a_rifle", {Sure("Weapons_AK47")}, -1, 25, 34, 1.6f / 1.5f, {8, 0}, 8, 126},
        {"a_two_part_type", {Sure("Weapons_Crossbow")}, -1, 22, 40, 0.6f / 1.5f, {8, 2}, 8, 135},
        {"an_unknown_item_gives_bare_hands", {Sure("Weapons_Laser")}, -1, 1, 9, 0.8f, {-1, 0}, -1, 0},
        {"a_stored_index_past_the_list_gives_bare_hands",
         {Sure("Weapons_Bat")},
         3,
         1,
         9,
         0.8f,
         {-1, 0},
         -1,
         0},
    }),
    CaseNames([](const WeaponCase& c) { return c.name; }));

// Two ways to end with an empty slot. When no candidate passes, the index stays -1; when one
// passes but names no known item, its index 0 is kept. Both leave the ID at 0 and add nothing to
// the items or the box.
TEST_F(SurvivorGearTest, a_slot_no_candidate_passes_stays_empty_and_an_unknown_item_is_logged) {
  Survivor* bot = Bot();
  SurvivorEquip never = Sure("Clothes_KevlarHelmet");
  never.Chance = -1;  // no roll in [0, 100] is at or below it
  bot->HeadItems = {never};
  bot->BodyItems = {Sure("Clothes_Tuxedo")};
  Frames(1);
  EXPECT_EQ(bot->randomHeadNum, -1);
  EXPECT_EQ(bot->HeadID, 0u);
  EXPECT_EQ(bot->randomBodyNum, 0);
  EXPECT_EQ(bot->BodyID, 0u);
  EXPECT_TRUE(bot->items.empty());
  EXPECT_TRUE(bot->lootBox->items().empty());
  EXPECT_TRUE(services.LogLines().Contains("wears no item \"Clothes_Tuxedo\""));
}

// Durability is the percentage left, so the share worn is 100 minus it; drawn is then added in
// points of durability, not in percent.
struct WearCase {
  const char* name;
  int32_t max;
  int32_t durability;
  int32_t delta;
  int32_t drawn;  // the spread's draw
  int32_t wear;
};

class SurvivorWearTest : public SurvivorGearTest, public ::testing::WithParamInterface<WearCase> {};

TEST_P(SurvivorWearTest, new_gear_wears_by_its_durability_and_spread) {
  SurvivorEquip equip = Sure("Clothes_Jacket", GetParam().durability, GetParam().delta);
  // Must be queued before the call, which takes it as the spread's draw. StartWear is static and
  // needs no bot or frame.
  services.Random().QueueInt(GetParam().drawn);
  EXPECT_EQ(Survivor::StartWear(GetParam().max, equip), GetParam().wear);
}

// The worn share is rounded first, then the draw is added: 290 * 50% = 145, less 20 gives 125,
// plus 19 gives 164. A spread of 20 reaches 19 at most, its upper end being excluded. Halves go to
// the even number: 70.5 to 70, 71.5 to 72. The result is held between 0 and max - 1, so 0 - 20
// gives 0 and 140 + 19 gives 139.
INSTANTIATE_TEST_SUITE_P(Wear, SurvivorWearTest,
                         ::testing::ValuesIn(std::vector<WearCase>{
                             {"half_worn_lowest_spread", 290, 50, 20, -20, 125},
                             {"half_worn_highest_spread", 290, 50, 20, 19, 164},
                             {"a_half_rounds_to_even_down", 141, 50, 0, 0, 70},
                             {"a_half_rounds_to_even_up", 143, 50, 0, 0, 72},
                             {"new_never_below_zero", 140, 100, 20, -20, 0},
                             {"never_born_at_its_limit", 140, 0, 20, 19, 139},
                         }),
                         CaseNames([](const WearCase& c) { return c.name; }));

TEST_F(SurvivorGearTest, the_body_model_is_drawn_put_on_and_lends_its_ragdoll_to_the_death_switch) {
  Survivor* bot = Bot();
  // Undoes the fixed index that Bot() sets, so the model is drawn this time.
  bot->randomAppearanceNum = -1;
  // Queued numbers are handed out in order, and the bot draws its start health before its body
  // model. Swapping these two lines would give the model index 0 and fail the test.
  services.Random().QueueInt(0);  // start health
  services.Random().QueueInt(1);  // the body model
  Frames(1);
  EXPECT_EQ(bot->randomAppearanceNum, 1);
  ASSERT_TRUE(bot->appearanceGO);
  EXPECT_EQ(bot->appearanceGO->Name(), "SurvivorBody2(Clone)");
  EXPECT_EQ(bot->appearanceGO->Parent(), &bot->gameObject());
  ASSERT_TRUE(bot->partsHolder);
  ASSERT_TRUE(bot->rDie);
  // The ragdoll belongs to the body model, not to the bot, so the death switch can only get it
  // once the model is on.
  EXPECT_EQ(bot->rDie->loader.Get(), bot->partsHolder->ragdollLoader.Get());
}

// Index 7 lies past the template's body models. The bot must log this and go on without a model or
// a parts holder, so the weapon falls back to the bot itself as its parent.
TEST_F(SurvivorGearTest, a_stored_body_model_past_the_list_puts_on_none_and_the_bot_still_fights) {
  Survivor* bot = Bot();
  bot->randomAppearanceNum = 7;
  bot->WeaponItems = {Sure("Weapons_Bat")};
  Frames(1);
  EXPECT_FALSE(bot->appearanceGO);
  EXPECT_TRUE(services.LogLines().Contains("has no body model 7"));
  EXPECT_EQ(bot->WeaponID, Id(ItemName::Weapons_Bat));
  EXPECT_EQ(bot->weaponGO->Parent(), &bot->gameObject()) << "no hand to hold it: the bot itself";
}

TEST_F(SurvivorGearTest, a_killed_bot_falls_as_a_ragdoll_and_its_box_offers_its_gear) {
  Survivor* bot = Bot();
  bot->HeadItems = {Sure("Clothes_KevlarHelmet")};
  bot->WeaponItems = {Sure("Weapons_Machete")};
  Frames(1);
  const auto bodies = bot->appearanceGO->GetComponentsInChildren<engine::Rigidbody>(true);
  // Without this check, a model with no rigidbodies would pass the loops below without testing
  // anything.
  ASSERT_FALSE(bodies.empty());
  // While the bot lives its bodies are kinematic, so physics forces do not move them and the
  // animator keeps the pose.
  for (auto* body : bodies) EXPECT_TRUE(body->isKinematic);

  // No frame runs between this blow and the checks, so the animator, the bodies, the colliders and
  // the loot container must all switch within the call.
  bot->TakeDamage(10000, DamageType::Hit);

  EXPECT_FALSE(bot->animator->Enabled());
  for (auto* body : bodies) EXPECT_FALSE(body->isKinematic);
  for (auto* shape : bot->appearanceGO->GetComponentsInChildren<engine::CapsuleCollider>(true)) {
    EXPECT_TRUE(shape->Enabled());
    // A trigger would let the corpse sink through the floor; the shapes must be solid.
    EXPECT_FALSE(shape->isTrigger);
  }
  EXPECT_TRUE(bot->LootContainer->ActiveSelf());
  ASSERT_EQ(bot->lootBox->items().size(), 2u);
  EXPECT_EQ(bot->lootBox->items()[0]->ID(), Id(ItemName::Clothes_KevlarHelmet));
  EXPECT_EQ(bot->lootBox->items()[1]->ID(), Id(ItemName::Weapons_Machete));
}

TEST_F(SurvivorGearTest, a_killed_bots_corpse_is_saved_and_comes_back_dressed_with_its_gear) {
  manager->CurrentLocation = "GhostForest";
  manager->difficulty = DifficultyType::Easy;
  engine.CreateObject("LocationSaver")->AddComponent<LocationSaverLoader>();
  Survivor* bot = Bot();
  bot->HeadItems = {Sure("Clothes_KevlarHelmet")};
  bot->BodyItems = {Sure("Clothes_MilitaryBodyArmor")};
  bot->WeaponItems = {Sure("Weapons_Machete")};
  Frames(1);
  // Copied now, because the bot is removed before the restored corpse is compared with it.
  const glm::vec3 place = bot->transform().Position();
  bot->TakeDamage(10000, DamageType::Hit);
  LocationSaverLoader::Instance()->SaveLocation();

  // The next visit: the scene is built again and the save restores the corpse.
  engine::Remove(&bot->gameObject());
  // Both the bot and the old saver must go, and the frame after lets the removal take effect.
  // Otherwise the search by name below could find the first bot and not the restored corpse.
  engine::Remove(&LocationSaverLoader::Instance()->gameObject());
  Frames(1);
  // The new saver restores the location in the frame that follows, so the corpse is looked for
  // only after it.
  engine.CreateObject("LocationSaver")->AddComponent<LocationSaverLoader>();
  Frames(1);
  engine::GameObject* corpse = engine::GameObject::Find("Survivor(Clone)");
  ASSERT_NE(corpse, nullptr);
  EXPECT_TRUE(engine::math::Equal(corpse->transform().Position(), place));
  auto* box = corpse->GetComponent<Velkin::Pallimor::BoxTrigger>();
  ASSERT_NE(box, nullptr);
  std::vector<uint32_t> ids;
  for (const auto& item : box->items()) {
    // Slots of the box may be empty, and those are skipped; the order of the rest must still be
    // head, body, weapon.
    if (item) ids.push_back(item->ID());
  }
  EXPECT_EQ(
      ids, (std::vector<uint32_t>{Id(ItemName::Clothes_KevlarHelmet), Id(ItemName::Clothes_MilitaryBodyArmor),
                                  Id(ItemName::Weapons_Machete)}));
  auto* look = corpse->GetComponent<SaverLoaderSurvivorDeathAppearance>();
  ASSERT_NE(look, nullptr);
  ASSERT_TRUE(look->sph);
  // The first body model, because Bot() fixed index 0; the save has to carry that choice over to
  // the corpse.
  EXPECT_EQ(look->sph->gameObject().Name(), "SurvivorBody1(Clone)");
  EXPECT_FALSE(Shown(look->sph->Body)) << "under the body armour";
  EXPECT_NE(look->sph->Pelvis->Parent()->FindChild("Clothes_KevlarHelmet(Clone)"), nullptr);
}

// Compares a bot that drew its gear with a second one loaded from its save. Bot() is not used,
// since it would empty the lists and fix the body model, leaving nothing to restore.
TEST_F(SurvivorGearTest, a_saved_bot_comes_back_in_the_same_body_and_gear_without_rolling) {
  auto make = [&] {
    engine::GameObject* object =
        engine.Templates().Instantiate("Bots/Survivor", glm::vec3(4, 0, 4), glm::quat(1, 0, 0, 0), nullptr);
    return object->GetComponent<Survivor>();
  };
  Survivor* bot = make();
  // The lists are taken by address, so the raised chances reach the bot itself and not copies.
  for (auto* list :
       {&bot->HeadItems, &bot->BodyItems, &bot->LegsItems, &bot->BootsItems, &bot->WeaponItems}) {
    for (SurvivorEquip& candidate : *list) candidate.Chance = 100;  // every slot draws one of its list
  }
  Frames(1);
  const std::string saved = bot->gameObject().GetComponent<SaverLoaderSurvivor>()->SavedDataJson();

  Survivor* again = make();  // the template's own chances: a roll could now fail
  // Loaded before the first frame, so the stored indices are there when the bot dresses. They pick
  // the same items because both bots have the candidate lists of the same template.
  again->gameObject().GetComponent<SaverLoaderSurvivor>()->LoadData(saved);
  Frames(1);
  EXPECT_EQ(again->randomAppearanceNum, bot->randomAppearanceNum);
  EXPECT_EQ(again->appearanceGO->Name(), bot->appearanceGO->Name());
  EXPECT_EQ(
      (std::vector<uint32_t>{again->HeadID, again->BodyID, again->LegsID, again->BootsID, again->WeaponID}),
      (std::vector<uint32_t>{bot->HeadID, bot->BodyID, bot->LegsID, bot->BootsID, bot->WeaponID}));
  // Would differ if the gear's defence were counted twice, once from the save and once when the
  // items are put on again.
  EXPECT_EQ(again->Armor, bot->Armor);
  EXPECT_FLOAT_EQ(again->currentWeaponRange, bot->currentWeaponRange);
}

}  // namespace
}  // namespace vorlane::testing
