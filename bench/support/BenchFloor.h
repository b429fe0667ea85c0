#pragma once
// The ground the navigation benchmarks share: a 100 x 100 m floor, walls and pillars as plain box
// colliders, and walkable points drawn from a fixed sequence. The draws happen in call order, so
// the same calls build the same ground on every run.
#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/BoxCollider.h"
#include "support/Sequence.h"

namespace bench {

inline void SolidBox(engine::Engine& engine, glm::vec3 at, glm::vec3 size) {
  auto* o = engine.CreateObject("box");
  o->transform().Position(at);
  o->AddComponent<engine::BoxCollider>()->size = size;
}

inline void Floor(engine::Engine& engine) { SolidBox(engine, {50, -0.1f, 50}, {100, 0.2f, 100}); }

// Twelve thin walls of 4 to 12 m across the middle of the floor.
inline void Walls(engine::Engine& engine, Sequence& random) {
  for (int i = 0; i < 12; ++i)
    SolidBox(engine, {random.Next(10, 90), 1, random.Next(10, 90)}, {random.Next(4, 12), 2, 0.4f});
}

// A point on the surface near a drawn spot between `lo` and `hi` on both axes.
inline glm::vec3 WalkablePoint(engine::Navigation& nav, Sequence& random, float lo = 1, float hi = 99) {
  for (;;) {
    if (auto hit = nav.SamplePosition({random.Next(lo, hi), 0, random.Next(lo, hi)}, 1.0f))
      return hit->position;
  }
}

}  // namespace bench
