#pragma once
// The location controller of a location or home scene. At creation it places the arriving
// player: on foot at the current difficulty's hero point (camera snapped there), by vehicle
// looking at the end of the arrival road. At its first frame it fixes the frame rate and,
// unless the location has a saved state, fills the scene with the current difficulty's spawn
// rules at random free points around itself, then rebuilds the navigation surface.
//
// The free-point test is shared with the spawners: nothing tagged "NotForSpawn" within 1 unit,
// and no object of the given tags nearer than spawnDistance (three times that for
// "Decorations") — in squared distance, so 3 blocks within about 1.73 units and a decoration
// within 3.
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "locations/scene/SpawnSettingsDifficulty.h"

namespace engine {
class GameObject;
}

class LocationController : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnCreate() override;
  void OnBegin() override;

  // Whether nothing stands at the point (see above) for these tags.
  static bool CheckEmptySpawnPoint(const glm::vec3& point, const std::vector<std::string>& tags,
                                   float spawnDistance);
  bool CheckEmptySpawnPoint(const glm::vec3& point) const {
    return CheckEmptySpawnPoint(point, tags, spawnDistance);
  }
  // One copy of the rule at the point; null (with a log line) when its template is missing.
  // A copy that is a container is named "BoxDyn" + the location saver's next box number.
  engine::GameObject* Spawn(const SpawnSettings& spawnSettings, const glm::vec3& position);

  // The scene's "Enabled" setting (the component's own enabled flag is another thing): when
  // false the first frame only builds the tag list.
  bool spawnEnabled = true;
  float spawnDistance = 3;
  std::vector<SpawnSettingsDifficulty> spawnSettingsDifficultyArray;
  // GameManager.tags followed by "Decorations", built at the first frame.
  std::vector<std::string> tags;

 private:
  // Whether any copy was made.
  bool SpawnRule(const SpawnSettings& rule);
};
