#pragma once
// The shipped tent town entered as the current location, on Detour, with the game manager kept
// across scenes as the loading scene leaves it. With the scene bundles built, the town is also
// reached as the game travels: through the game's scene change and the loading scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/navigation/NavigationService.h"
#include "startup/state/GameManager.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedBundles.h"
#include "support/ShippedContent.h"

namespace vorlane::testing {

class TentTownFixture : public EngineFixture {
 protected:
  TentTownFixture() {
    content = UseShippedContent(engine);
    engine.Module<engine::NavigationService>().UseDetour();
    game = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    engine.KeepAcrossScenes(game->gameObject());
    game->CurrentLocation = "TentTown";
  }
  // Loads the scene and lets its first two frames run.
  void OpenTentTown(float frame) {
    ASSERT_TRUE(engine.Scenes().LoadScene("TentTown"));
    Frames(2, frame);
  }
  // Builds the downloaded "scenes" bundle, where the loading scene looks for the town and the map.
  void UseSceneBundles() { UseShippedBundles(engine, content, services.DataFolder().Path(), *game); }
  // Lets frames run until the named scene is the open one and has had two frames.
  bool ArriveIn(const std::string& scene, float frame) {
    if (!FramesUntil([&] { return engine.Scenes().ActiveScene().name == scene; }, 600, frame)) return false;
    Frames(2, frame);
    return true;
  }

  platform::fakes::PlatformTestServices services;
  std::filesystem::path content;
  GameManager* game = nullptr;
};

}  // namespace vorlane::testing
