#pragma once
// A busy location for the player's benchmarks: a 100 x 100 m Detour floor with twelve walls and
// the scene registry; standing characters and usable objects (each with a place to stand) at
// walkable points drawn from a fixed sequence; the player in the middle. The same seed and the
// same calls build the same location on every run.
#include <cstdint>
#include <glm/glm.hpp>

#include "characters/BaseMovementController.h"
#include "characters/EnemyMovementController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/navigation/DetourNavigation.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavigationService.h"
#include "locations/InteractionType.h"
#include "locations/LocationSettings.h"
#include "player/PlayerMainCharacterController.h"
#include "player/PlayerMovementController.h"
#include "support/BenchCharacter.h"
#include "support/BenchFloor.h"
#include "support/BenchObject.h"
#include "support/BenchServices.h"
#include "support/Sequence.h"

namespace bench {

struct BenchLocation {
  BenchServices services;
  engine::Engine engine;
  engine::Navigation* nav = nullptr;
  Sequence random;
  PlayerMainCharacterController* player = nullptr;

  explicit BenchLocation(uint32_t seed = Sequence{}.state) : random{seed} {
    Floor(engine);
    Walls(engine, random);
    nav = &engine.Module<engine::NavigationService>().UseDetour();
    engine.CreateObject("LocationSettings")->AddComponent<LocationSettings>();
  }
  glm::vec3 Point() { return WalkablePoint(*nav, random); }
  // An enemy; a tracked one plans through a hidden agent, as idle enemies do.
  void Character(bool tracked) {
    auto* o = engine.CreateObject("Zombie");
    o->SetActive(false);
    o->Tag("Enemy");
    o->transform().Position(Point());
    o->AddComponent<engine::NavAgent>();
    if (tracked) o->AddComponent<EnemyMovementController>();
    else o->AddComponent<BaseMovementController>();
    o->AddComponent<BenchCharacter>();
    o->SetActive(true);
  }
  void Usable(InteractionType kind = InteractionType::PickUp) {
    auto* o = engine.CreateObject("Resource");
    o->SetActive(false);
    o->Tag("Resource");
    o->transform().Position(Point());
    auto* usable = o->AddComponent<BenchObject>();
    usable->interactionType = kind;
    usable->MaximumInteractionDistance = 1.5f;
    auto* stand = engine.CreateObject("Stand", o);
    stand->transform().Position(o->transform().Position() + glm::vec3(0.8f, 0, 0));
    usable->InteractionPosition = {InteractionPoint{stand, nullptr}};
    o->SetActive(true);
  }
  // The player in the middle, then `frames` frames so that every plan is made once.
  void Player(int frames) {
    auto* avatar = engine.CreateObject("Player");
    avatar->SetActive(false);
    avatar->Tag("Player");
    avatar->transform().Position({50, 0, 50});
    avatar->AddComponent<engine::NavAgent>();
    avatar->AddComponent<PlayerMovementController>()->MovingSpeed = 3.5f;
    player = avatar->AddComponent<PlayerMainCharacterController>();
    player->EnemyTag = {"Enemy"};
    player->InteractionTag = {"Resource"};
    avatar->SetActive(true);
    for (int i = 0; i < frames; ++i) engine.Step(1.0f / 60.0f);
  }
};

}  // namespace bench
