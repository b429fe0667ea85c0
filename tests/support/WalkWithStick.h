#pragma once
// Walks a scene's player with the move stick towards a point of the floor, leg by leg (at most
// 40), until it stands within `within` of it on the ground plane; answers whether it got there.
#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "support/HoldStick.h"

namespace vorlane::testing {

inline bool WalkWithStick(engine::Engine& engine, const engine::GameObject& walker, glm::vec3 to,
                          float within, float frameSeconds) {
  auto at = [&] { return walker.transform().Position(); };
  auto arrived = [&] {
    const glm::vec3 d = to - at();
    return glm::length(glm::vec2(d.x, d.z)) < within;
  };
  for (int leg = 0; leg < 40 && !arrived(); ++leg) {
    const glm::vec3 d = to - at();
    const glm::vec2 flat = glm::normalize(glm::vec2(d.x, d.z));
    auto closer = [&] {
      const glm::vec3 e = to - at();
      return arrived() || glm::dot(glm::vec2(e.x, e.z), flat) < 0.2f;
    };
    HoldStick(engine, flat.y, flat.x, closer, 30 * 20, frameSeconds);
  }
  return arrived();
}

}  // namespace vorlane::testing
