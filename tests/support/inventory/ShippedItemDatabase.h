#pragma once
// The game's own item database from content/, for tests that play with the shipped items.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "inventory/database/ItemDatabaseLoader.h"

namespace vorlane::testing {

inline std::shared_ptr<Velkin::Pallimor::ItemDatabase> LoadShippedItemDatabase() {
  auto result = Velkin::Pallimor::ItemDatabaseLoader::FromFile(std::string(VORLANE_SOURCE_DIR) +
                                                               "/content/items/ItemDatabase.json");
  EXPECT_TRUE(result.database != nullptr) << result.error;
  return result.database;
}

}  // namespace vorlane::testing
