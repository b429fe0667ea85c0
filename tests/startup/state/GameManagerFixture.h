#pragma once
// A fresh engine and services per test, with a GameManager that has run its creation and start
// steps over whatever the test stored first (Start()).
#include <chrono>

#include "engine/GameObject.h"
#include "startup/state/GameManager.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace startup_testing {

class GameManagerFixture : public vorlane::testing::EngineFixture {
 protected:
  GameManager& Start() {
    auto* manager = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    Frames(1, 0);
    return *manager;
  }
  void Pass(platform::TickSpan span) { services.Clock().Advance(span); }

  platform::fakes::PlatformTestServices services;
  platform::MemoryPreferenceStore& store = services.Store();
};

}  // namespace startup_testing
