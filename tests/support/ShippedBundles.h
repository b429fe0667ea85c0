#pragma once
// Packs the repository's content into the bundle files the start panel downloads, in the test's
// data folder, and hands the manager the scenes and terrain bundles as the main menu leaves them,
// so the loading scene opens a bundle scene as the program does.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/bundles/AssetBundles.h"
#include "engine/bundles/BundleBuilder.h"
#include "startup/state/GameManager.h"

namespace vorlane::testing {

inline void UseShippedBundles(engine::Engine& engine, const std::filesystem::path& content,
                              const std::filesystem::path& dataFolder, GameManager& game) {
  const auto folder = dataFolder / "AssetBundles";
  auto built = engine::BuildContentBundles(content, folder);
  EXPECT_TRUE(built.ok) << built.error;
  game.AssetBundleScenes = engine.Module<engine::AssetBundles>().LoadFromFile(folder / "scenes");
  game.AssetBundleTerrain = engine.Module<engine::AssetBundles>().LoadFromFile(folder / "terrain");
}

}  // namespace vorlane::testing
