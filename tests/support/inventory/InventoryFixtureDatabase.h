#pragma once
// The small item database of the inventory tests: items 0 to 32 of the game's enumeration with
// values chosen for the rules under test (water stacks to 10, the katana is 1 x 2 and wears out
// at 50, the bat's limit rounds to 0, the shovel is 2 x 2, the rope carries coin values).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "inventory/database/ItemDatabaseLoader.h"

namespace vorlane::testing {

inline std::string InventoryFixtureDatabasePath() {
  return std::string(VORLANE_SOURCE_DIR) + "/tests/support/inventory/InventoryFixtureDatabase.json";
}

inline std::shared_ptr<Velkin::Pallimor::ItemDatabase> LoadInventoryFixtureDatabase() {
  auto result = Velkin::Pallimor::ItemDatabaseLoader::FromFile(InventoryFixtureDatabasePath());
  EXPECT_TRUE(result.database != nullptr) << result.error;
  return result.database;
}

}  // namespace vorlane::testing
