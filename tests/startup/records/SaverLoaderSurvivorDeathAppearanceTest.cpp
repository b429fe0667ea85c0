// The look of a killed survivor: written from the live bot (never restored there), and on a
// corpse the body model laid down as a ragdoll with its armour's models and the parts the armour
// hid hidden again; ids of 0, unknown ids and damaged values dress nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "characters/EnemyMovementController.h"
#include "characters/Survivors/SurvivorCharacterController.h"
#include "characters/Survivors/SurvivorPartsHolder.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "inventory/database/ItemManager.h"
#include "inventory/items/ItemName.h"
#include "startup/records/SaverLoaderSurvivorDeathAppearance.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/inventory/ShippedItemDatabase.h"
#include "support/player/PlayerRig.h"

namespace {

using Saver = SaverLoaderSurvivorDeathAppearance;

// Builds the list with the keys in the order the saver writes them, so the result serves both as
// input for LoadData and as the expected output of SavedDataJson. The values are strings so that a
// test can pass damaged ones.
std::string Data(const std::string& head, const std::string& body, const std::string& legs,
                 const std::string& boots, const std::string& appearance) {
  return R"({"items":[{"key":"HeadID","value":")" + head + R"("},{"key":"BodyID","value":")" + body +
         R"("},{"key":"LegsID","value":")" + legs + R"("},{"key":"BootsID","value":")" + boots +
         R"("},{"key":"Appearance","value":")" + appearance + R"("}]})";
}

// Saved data holds an item as the number of its enum value.
std::string Id(ItemName name) { return std::to_string(static_cast<int>(name)); }

class SaverLoaderSurvivorDeathAppearanceTest : public vorlane::testing::EngineFixture {
 protected:
  // Armour ids are looked up in the item database and the models come from the content resources,
  // so both must be in place before a test loads any data.
  SaverLoaderSurvivorDeathAppearanceTest() {
    vorlane::testing::UseContentResources(engine);
    engine.CreateObject("Managers")->AddComponent<Velkin::Pallimor::ItemManager>()->database =
        vorlane::testing::LoadShippedItemDatabase();
  }
  // A corpse object as the location restore makes it: no live bot.
  Saver* Corpse(const glm::vec3& at = {2, 0, 3}) {
    engine::GameObject* corpse = engine.CreateObject("Corpse");
    corpse->transform().Position(at);
    auto* saver = corpse->AddComponent<Saver>();
    // Appearance is an index into this list: 0 gives SurvivorBody1, 1 gives SurvivorBody2, and
    // from 2 on there is no model.
    saver->SurvivorVariant = {"Bots/SurvivorBody1", "Bots/SurvivorBody2"};
    return saver;
  }
  // An empty reference counts as not shown instead of being followed.
  static bool Shown(const engine::Ref<engine::GameObject>& part) { return part && part->ActiveSelf(); }
  // The armour models laid beside the corpse's pelvis.
  static std::vector<std::string> Dressed(const Saver& saver) {
    std::vector<std::string> names;
    // The models are siblings of the pelvis, told apart by their name prefix and returned in child
    // order. The body must be there already, as sph is followed without a check.
    for (engine::GameObject* child : saver.sph->Pelvis->Parent()->Children()) {
      if (child->Name().starts_with("Clothes_")) names.push_back(child->Name());
    }
    return names;
  }

  platform::fakes::PlatformTestServices services;
};

TEST_F(SaverLoaderSurvivorDeathAppearanceTest, on_the_live_bot_it_writes_the_bots_look_and_never_restores) {
  engine::GameObject* bot = engine.CreateObject("Survivor");
  // The bot stays switched off for the whole test: the saver reads plain fields of the controller
  // and needs no running bot.
  bot->SetActive(false);
  bot->AddComponent<EnemyMovementController>();
  auto* survivor = bot->AddComponent<SurvivorCharacterController>();
  engine::GameObject* box = engine.CreateObject("LootBox", bot);
  auto* saver = box->AddComponent<Saver>();
  saver->SurvivorVariant = {"Bots/SurvivorBody1"};
  // This link separates a live bot's box from a corpse. With it set, saving reads the controller
  // and loading does nothing.
  saver->SCC = survivor;
  survivor->HeadID = 172;
  survivor->BodyID = 185;
  survivor->BootsID = 179;
  survivor->randomAppearanceNum = 0;
  // LegsID was not set above and is written as 0, which stands for no item.
  EXPECT_EQ(saver->SavedDataJson(), Data("172", "185", "0", "179", "0"));
  // The same data puts a body and a helmet on a corpse, as the case only_a_helmet shows, so the
  // refusal comes from the live bot and not from the values.
  saver->LoadData(Data("172", "0", "0", "0", "0"));
  EXPECT_FALSE(saver->sph);
  EXPECT_TRUE(box->Children().empty()) << "a live bot's box puts on no body";
}

TEST_F(SaverLoaderSurvivorDeathAppearanceTest,
       a_corpse_comes_back_lying_in_its_armour_with_the_parts_it_hid) {
  Saver* saver = Corpse();
  // Three ids are filled and the legs are 0, so worn and bare parts can be compared on one body.
  saver->LoadData(Data(Id(ItemName::Clothes_KevlarHelmet), Id(ItemName::Clothes_MilitaryBodyArmor), "0",
                       Id(ItemName::Clothes_MilitaryBoots), "1"));
  ASSERT_TRUE(saver->sph);
  engine::GameObject& body = saver->sph->gameObject();
  // Index 1 picks the second model; the suffix marks an instance made from a template.
  EXPECT_EQ(body.Name(), "SurvivorBody2(Clone)");
  EXPECT_EQ(body.Parent(), &saver->gameObject());
  // A quaternion and its negative describe the same rotation, so the dot product may be near 1 or
  // -1; the absolute value accepts both.
  EXPECT_GT(std::abs(glm::dot(body.transform().LocalRotation(), engine::math::FromEuler({270, 90, 0}))),
            0.9999f)
      << "lying on its back";
  // The pelvis, not just the root of the model, has to lie where the corpse object stands.
  EXPECT_TRUE(engine::math::Equal(saver->sph->Pelvis->transform().Position(), glm::vec3(2, 0, 3)));
  // A kinematic body ignores forces and gravity, so these must be off for the model to lie as a
  // ragdoll. The argument true includes parts that are switched off.
  for (auto* rigidbody : body.GetComponentsInChildren<engine::Rigidbody>(true))
    EXPECT_FALSE(rigidbody->isKinematic);
  EXPECT_EQ(Dressed(*saver),
            (std::vector<std::string>{"Clothes_KevlarHelmet(Clone)", "Clothes_MilitaryBodyArmor(Clone)",
                                      "Clothes_MilitaryBoots(Clone)"}));
  // The vest hides the bare body and the boots hide the feet. Arms and head stay in view, so
  // neither the vest nor the helmet may hide more than its own part.
  EXPECT_FALSE(Shown(saver->sph->Body));
  EXPECT_TRUE(Shown(saver->sph->Arms));
  EXPECT_TRUE(Shown(saver->sph->Head));
  EXPECT_TRUE(Shown(saver->sph->Legs)) << "no trousers";
  EXPECT_FALSE(Shown(saver->sph->Feet));
  // A corpse has no controller to read from, so it has to remember the loaded ids; otherwise a
  // second save would lose its look.
  EXPECT_EQ(saver->SavedDataJson(),
            Data(Id(ItemName::Clothes_KevlarHelmet), Id(ItemName::Clothes_MilitaryBodyArmor), "0",
                 Id(ItemName::Clothes_MilitaryBoots), "1"))
      << "saved again, the corpse writes what it restored";
}

// One row of damaged or sparse data with what should come of it. Where body is false, dressed and
// bodyPartShown are not looked at and just fill the row.
struct AppearanceDamagedCase {
  const char* name;
  std::string data;
  bool body;           // a body model is put on
  int dressed;         // armour models laid out
  bool bodyPartShown;  // the bare body
  const char* logged;  // a line the log must hold, or ""
};

class SaverLoaderSurvivorDeathAppearanceDamagedTest
    : public SaverLoaderSurvivorDeathAppearanceTest,
      public ::testing::WithParamInterface<AppearanceDamagedCase> {};

TEST_P(SaverLoaderSurvivorDeathAppearanceDamagedTest,
       what_fits_nothing_dresses_nothing_and_the_rest_still_loads) {
  Saver* saver = Corpse();
  saver->LoadData(GetParam().data);
  // Compared as a yes or no first, because the checks that follow need a body to look at.
  ASSERT_EQ(static_cast<bool>(saver->sph), GetParam().body);
  if (saver->sph) {
    EXPECT_EQ(Dressed(*saver).size(), static_cast<size_t>(GetParam().dressed));
    EXPECT_EQ(Shown(saver->sph->Body), GetParam().bodyPartShown);
  }
  // An empty text ends at its first character, so such a row skips the log check.
  if (*GetParam().logged) {
    EXPECT_TRUE(services.LogLines().Contains(GetParam().logged));
  }
}

// The rows show two degrees of damage. A bad item id costs that piece alone: the body still
// appears, bare there, and the log names the id or its key. A bad Appearance costs the whole body,
// even with a good helmet id of 172, since there is no model to put it on. With two models in the
// list, 5 is past its end.
INSTANTIATE_TEST_SUITE_P(Data, SaverLoaderSurvivorDeathAppearanceDamagedTest,
                         ::testing::ValuesIn(std::vector<AppearanceDamagedCase>{
                             {"ids_of_zero_dress_nothing", Data("0", "0", "0", "0", "0"), true, 0, true, ""},
                             {"an_unknown_body_id_hides_nothing", Data("0", "99999", "0", "0", "0"), true, 0,
                              true, "wears no item 99999"},
                             {"a_body_id_that_does_not_read", Data("0", "vest", "0", "0", "0"), true, 0, true,
                              "BodyID holds no item id"},
                             {"a_negative_id", Data("-4", "0", "0", "0", "0"), true, 0, true,
                              "HeadID holds no item id"},
                             {"a_body_model_past_the_list", Data("172", "185", "0", "0", "5"), false, 0, true,
                              "has no body model 5"},
                             {"an_appearance_that_does_not_read", Data("172", "0", "0", "0", "x"), false, 0,
                              true, "Appearance holds no number"},
                             {"only_a_helmet", Data("172", "0", "0", "0", "0"), true, 1, true, ""},
                             {"empty_data", "{}", false, 0, true, ""},
                         }),
                         vorlane::testing::CaseNames([](const AppearanceDamagedCase& c) { return c.name; }));

}  // namespace
