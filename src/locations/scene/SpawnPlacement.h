#pragma once
// What the location controller and the scene spawners share about one spawn rule: drawing a
// free point around an origin, and loading and placing one copy of the rule's template.
#include <functional>
#include <glm/glm.hpp>
#include <optional>

#include "locations/scene/SpawnSettings.h"

namespace engine {
class GameObject;
}

class SpawnPlacement {
 public:
  // The origin itself when the rule's radius is 0, else the origin plus a random offset of up
  // to the radius on x and z whose vertical part is the origin's own height (so such a point
  // lies at twice the origin's height; the scenes are placed with that in mind).
  static glm::vec3 Candidate(const SpawnSettings& rule, const glm::vec3& origin);
  // The first of up to 100 candidates the test finds free; none when all are taken. A retry
  // always draws an offset, also with radius 0.
  static std::optional<glm::vec3> FreePoint(const SpawnSettings& rule, const glm::vec3& origin,
                                            const std::function<bool(const glm::vec3&)>& isFree);
  // A copy of the rule's template at the point, under the scene object named by its Type (made
  // when missing), turned and scaled as the rule asks; null with a log line when the template
  // is missing.
  static engine::GameObject* Place(const SpawnSettings& rule, const glm::vec3& position);
};
