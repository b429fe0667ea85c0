// The item manager's database named by a scene document: read from the content folder once per
// engine and shared, written back by its path, and a clear error for a path that does not load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Document.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "inventory/database/ItemManager.h"
#include "inventory/items/ItemName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTempFolder.h"
#include "support/PlatformTestServices.h"
#include "support/inventory/InventoryFixtureDatabase.h"

namespace {

using Velkin::Pallimor::ItemManager;

const std::filesystem::path kContent = std::filesystem::path(VORLANE_SOURCE_DIR) / "content";

// Builds a scene of one object with one component. The database is taken as JSON rather than as a
// path, so a case can also pass a value of the wrong type, such as the number 5. The nested braces
// decide the shape: a list made only of pairs that start with a string becomes an object, other
// lists become arrays.
engine::Json SceneWithDatabase(const engine::Json& database) {
  return engine::Json{
      {"objects",
       {{{"name", "ItemManager"},
         {"components",
          {{{"type", "Velkin.Pallimor.ItemManager"}, {"fields", {{"database", database}}}}}}}}}};
}

class ItemManagerTest : public vorlane::testing::EngineFixture {
 protected:
  // Both roots are set before any scene loads. Scenes are found under one, and the database path
  // in a component is resolved against the one held by Templates().
  ItemManagerTest() {
    engine.Templates().ContentRoot(kContent);
    engine.Scenes().ContentRoot(kContent);
  }
  // The scene must load even when its database does not, and the bad database cases rely on that.
  // A failed ASSERT in this helper ends the helper only, not the test that called it.
  void Load(const std::string& scene, const engine::Json& database) {
    engine.Scenes().RegisterDocument(scene, SceneWithDatabase(database));
    ASSERT_TRUE(engine.Scenes().LoadScene(scene));
  }

  platform::fakes::PlatformTestServices services;
};

// Compares addresses, not contents: the second scene must be handed the very object the first one
// got, without another read of the file.
TEST_F(ItemManagerTest, a_scene_names_its_database_by_file_and_every_scene_shares_one_copy) {
  Load("First", "items/ItemDatabase.json");
  const auto* database = ItemManager::Database();
  ASSERT_NE(database, nullptr);
  EXPECT_EQ(database->items.size(), static_cast<size_t>(kItemNameCount));
  ASSERT_NE(database->Item(ItemName::Food_Water), nullptr);

  Load("Second", "items/ItemDatabase.json");
  EXPECT_EQ(ItemManager::Database(), database) << "read once per engine";
}

TEST_F(ItemManagerTest, the_home_scene_of_the_content_carries_the_shipped_database) {
  ASSERT_TRUE(engine.Scenes().LoadScene("Level01"));
  const auto* database = ItemManager::Database();
  ASSERT_NE(database, nullptr);
  EXPECT_EQ(database->items.size(), static_cast<size_t>(kItemNameCount));
  // The load errors checked further down contain "item database", so the absence of that text
  // means the shipped file loaded without such a complaint.
  EXPECT_FALSE(services.LogLines().Contains("item database"));
}

// A copy shares the database pointer and does not clone the data. Saving writes the path the
// database was read from, and one that did not come from a path has nothing to write, so the field
// becomes null.
TEST_F(ItemManagerTest, a_copy_keeps_the_database_and_one_made_in_code_is_written_as_none) {
  Load("First", "items/ItemDatabase.json");
  auto* manager = ItemManager::instance();
  auto* copy = engine.Instantiate(&manager->gameObject())->GetComponent<ItemManager>();
  EXPECT_EQ(copy->database, manager->database);
  EXPECT_EQ(engine::ObjectToDocument(manager->gameObject())["components"][0]["fields"]["database"],
            "items/ItemDatabase.json");

  // Replaces the pointer in the copy only; the first manager still holds the shared database.
  copy->database = vorlane::testing::LoadInventoryFixtureDatabase();
  EXPECT_TRUE(engine::ObjectToDocument(copy->gameObject())["components"][0]["fields"]["database"].is_null());
}

struct BadDatabase {
  const char* name;
  engine::Json value;
  const char* line;
};

// ItemManagerTest already derives from the GoogleTest base class, so the parameter comes in
// through WithParamInterface. TestWithParam would bring in that base a second time.
class ItemManagerBadDatabaseTest : public ItemManagerTest,
                                   public ::testing::WithParamInterface<BadDatabase> {};

TEST_P(ItemManagerBadDatabaseTest, leaves_no_database_and_says_why) {
  platform::fakes::PlatformTempFolder temp;
  std::filesystem::create_directories(temp / "items");
  // The stream is a temporary, closed at the end of this statement, so the cut-off JSON is on disk
  // before the scene loads.
  std::ofstream(temp / "items/Broken.json") << R"({"items": [)";
  // Has to come before Load, which reads the database while it builds the component.
  engine.Templates().ContentRoot(temp.Path());
  Load("Broken", GetParam().value);
  EXPECT_EQ(ItemManager::Database(), nullptr);
  EXPECT_TRUE(services.LogLines().Contains(GetParam().line)) << GetParam().line;
  // Runs one frame with the manager still in the scene, so its update is also exercised without a
  // database.
  Frames(1);
}

// Each case stops at a different stage: the file cannot be opened, the path leaves the content
// folder, the text does not parse, or the field is not a text at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemManagerBadDatabaseTest,
    ::testing::ValuesIn(std::vector<BadDatabase>{
        {"missing_file", "items/Nowhere.json",
         "item database 'items/Nowhere.json': item database: cannot read"},
        {"outside_the_content", "../items/Broken.json",
         "item database '../items/Broken.json': not a path inside the content folder"},
        {"broken_file", "items/Broken.json",
         "item database 'items/Broken.json': Broken.json: item database: not valid JSON"},
        {"not_a_path", 5, "bad value for Velkin.Pallimor.ItemManager.database"},
    }),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
