// A character window's equipment places read from its scene document: the types by their names
// in the item database (an unknown name is left out), the active flag, and the window standing
// among the collections worn items go to while it exists.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Document.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "inventory/collections/CharacterUI.h"
#include "inventory/framework/InventoryManager.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

using Velkin::Pallimor::CharacterUI;
using Velkin::Pallimor::InventoryManager;

// One list of places as a scene would write it, with what the window must have read from it.
struct PlacesCase {
  std::string what;
  // Null stands for a scene that does not name the field at all, which differs from an empty list.
  engine::Json places;
  // Per place: the type names it takes, and whether it is active.
  std::vector<std::vector<std::string>> types;
  // Runs parallel to types: entry i of both describes place i, so the two lists need the same
  // length.
  std::vector<bool> active;
};

// Loads a small scene built in code, but with the real item database from the content folder, so
// the type names in the cases must match that database.
class CharacterUIPlacesTest : public vorlane::testing::EngineFixture,
                              public ::testing::WithParamInterface<PlacesCase> {
 protected:
  CharacterUIPlacesTest() {
    const std::filesystem::path content = std::filesystem::path(VORLANE_SOURCE_DIR) / "content";
    engine.Templates().ContentRoot(content);
    engine.Scenes().ContentRoot(content);
  }
  // Builds and loads a scene with an item manager, an inventory manager and one character window.
  // Answers null when the scene does not load or the window or its component is not found, so
  // callers check the result first.
  CharacterUI* Load(const engine::Json& places) {
    engine::Json fields{{"collectionName", "Character"}, {"initialCollectionSize", 2}};
    // The field is added only when there is something to write, which keeps the case without
    // places free of the key.
    if (!places.is_null()) fields["_equippableSlots"] = places;
    // The item manager stands first with priority -1, because the window looks up its equipment
    // types by name in that manager's database.
    engine::Json scene{
        {"objects",
         {{{"name", "ItemManager"},
           {"priority", -1},
           {"components",
            {{{"type", "Velkin.Pallimor.ItemManager"},
              {"fields", {{"database", "items/ItemDatabase.json"}}}}}}},
          {{"name", "Managers"}, {"components", {{{"type", "Velkin.Pallimor.InventoryManager"}}}}},
          {{"name", "CharacterWindow"},
           {"components", {{{"type", "Velkin.Pallimor.CharacterUI"}, {"fields", fields}}}}}}}};
    engine.Scenes().RegisterDocument("Places", scene);
    if (!engine.Scenes().LoadScene("Places")) return nullptr;
    engine::GameObject* window = engine::GameObject::Find("CharacterWindow");
    return window != nullptr ? window->GetComponent<CharacterUI>() : nullptr;
  }

  platform::fakes::PlatformTestServices services;
};

TEST_P(CharacterUIPlacesTest, the_places_come_from_the_scene_with_their_types_by_name) {
  const PlacesCase& c = GetParam();
  CharacterUI* character = Load(c.places);
  ASSERT_NE(character, nullptr);
  const auto& places = character->equippableSlots();
  // This has to stop the test on a mismatch, since the loop below indexes the expected lists by
  // the position of the real places.
  ASSERT_EQ(places.size(), c.types.size());
  for (size_t i = 0; i < places.size(); ++i) {
    std::vector<std::string> names;
    // The names are gathered in the order the place holds them, so the comparison also checks that
    // the order of the document is kept.
    for (const auto& type : places[i]._equipmentTypes) names.push_back(type->name);
    EXPECT_EQ(names, c.types[i]) << "place " << i;
    EXPECT_EQ(places[i].activeAndEnabled, c.active[i]) << "place " << i;
    EXPECT_EQ(places[i].index, i);
  }
}

// In the second case "Hat" is not in the database, so ["Hat", "Head"] becomes just Head without
// failing the load. The first two cases leave out activeAndEnabled and expect true, which makes
// active the default.
INSTANTIATE_TEST_SUITE_P(
    Cases, CharacterUIPlacesTest,
    ::testing::ValuesIn(std::vector<PlacesCase>{
        {"named_types_are_found",
         engine::Json::parse(R"([{"index": 0, "equipmentTypes": ["Head"]},
                                 {"index": 1, "equipmentTypes": ["Boots", "Legs"]}])"),
         {{"Head"}, {"Boots", "Legs"}},
         {true, true}},
        {"an_unknown_type_is_left_out",
         engine::Json::parse(R"([{"index": 0, "equipmentTypes": ["Hat", "Head"]}])"),
         {{"Head"}},
         {true}},
        {"a_place_may_be_switched_off",
         engine::Json::parse(R"([{"index": 0, "equipmentTypes": ["Weapon"], "activeAndEnabled": false}])"),
         {{"Weapon"}},
         {false}},
        {"no_places_named_none_read", nullptr, {}, {}},
    }),
    vorlane::testing::CaseNames([](const PlacesCase& c) { return c.what; }));

TEST_F(CharacterUIPlacesTest, a_character_window_is_a_place_for_worn_items_while_it_exists) {
  CharacterUI* character = Load(engine::Json::parse(R"([{"index": 0, "equipmentTypes": ["Head"]}])"));
  ASSERT_NE(character, nullptr);
  EXPECT_TRUE(InventoryManager::IsEquipToCollection(character));
  // Loading the scene has already registered the window. Adding it again, even with another
  // priority, must not produce a second entry.
  InventoryManager::AddEquipCollection(character, 10);
  EXPECT_EQ(InventoryManager::GetEquipToCollections().size(), 1u) << "a second registration keeps the first";
  // The frame after the removal gives the engine time to take the window down, and only then is
  // the list expected to be empty.
  engine::Remove(&character->gameObject());
  Frames(1);
  EXPECT_TRUE(InventoryManager::GetEquipToCollections().empty());
}

}  // namespace
