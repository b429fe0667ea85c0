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
#include "engine/physics/BoxCollider.h"
#include "locations/InteractionType.h"
#include "locations/LocationSettings.h"
#include "player/PlayerMainCharacterController.h"
#include "player/PlayerMovementController.h"
#include "support/BenchCharacter.h"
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
    Box({50, -0.1f, 50}, {100, 0.2f, 100});
    for (int i = 0; i < 12; ++i)
      Box({random.Next(10, 90), 1, random.Next(10, 90)}, {random.Next(4, 12), 2, 0.4f});
    nav = &engine.Module<engine::NavigationService>().UseDetour();
    engine.CreateObject("LocationSettings")->AddComponent<LocationSettings>();
  }
  void Box(glm::vec3 at, glm::vec3 size) {
    auto* o = engine.CreateObject("box");
    o->transform().Position(at);
    o->AddComponent<engine::BoxCollider>()->size = size;
  }
  glm::vec3 Point() {
    for (;;) {
      if (auto hit = nav->SamplePosition({random.Next(1, 99), 0, random.Next(1, 99)}, 1.0f))
        return hit->position;
    }
  }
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
