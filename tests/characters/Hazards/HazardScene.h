#pragma once
// A player with the game-state manager's health and the HUD, for the hazards to hurt and kill,
// and the contacts the physics would report, called directly.
#include <cmath>

#include "engine/Contact.h"
#include "engine/GameObject.h"
#include "engine/navigation/NavigationService.h"
#include "hud/Status.h"
#include "player/PlayerMainCharacterController.h"
#include "player/PlayerMovementController.h"
#include "startup/state/GameManager.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/player/PlayerRig.h"

namespace vorlane::testing {

class HazardScene : public EngineFixture {
 protected:
  HazardScene() {
    engine.Module<engine::NavigationService>().UseScripted();
    manager = engine.CreateObject("GameManager")->AddComponent<GameManager>();
    hud = engine.CreateObject("Canvas")->AddComponent<Status>();
    rig = MakePlayer(engine);
    Frames(1);
  }
  engine::Contact PlayerContact() const { return engine::Contact{rig.object, nullptr, true}; }
  static engine::Contact ContactWith(engine::GameObject* other) {
    return engine::Contact{other, nullptr, true};
  }
  float Lost() const { return 100.0f - manager->HP(); }
  bool PlayerDead() const { return rig.mover->IsDead(); }
  void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0f))); }

  platform::fakes::PlatformTestServices services;
  GameManager* manager = nullptr;
  Status* hud = nullptr;
  PlayerRig rig;
};

}  // namespace vorlane::testing
