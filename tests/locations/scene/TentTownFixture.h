#pragma once
// The shipped tent town entered as the current location, on Detour, with the game manager kept
// across scenes as the loading scene leaves it.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/navigation/NavigationService.h"
#include "startup/state/GameManager.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedContent.h"

namespace vorlane::testing {

class TentTownFixture : public EngineFixture {
 protected:
  TentTownFixture() {
    UseShippedContent(engine);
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

  platform::fakes::PlatformTestServices services;
  GameManager* game = nullptr;
};

}  // namespace vorlane::testing
