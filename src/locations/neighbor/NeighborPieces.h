#pragma once
// What both neighbour-base builders do with a layout entry: place its template under
// "NeighborPrefabs/", make the roof groups with their tiles, and name a piece's loot choice.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "locations/neighbor/Location.h"

namespace engine {
class GameObject;
}
class GeneratorSelection;

class NeighborPieces {
 public:
  static constexpr std::string_view kTemplateFolder = "NeighborPrefabs/";
  static constexpr std::string_view kRoofTile = "NeighborPrefabs/Roof";

  using RoofGroups = std::map<int32_t, engine::Ref<engine::GameObject>>;

  // A copy of the entry's template under `parent` at the world pose (the template's own rotation
  // without one); none, with a log line, when the template is missing.
  static engine::GameObject* Place(const std::string& prefabName, const glm::vec3& position,
                                   const std::optional<glm::quat>& rotation, engine::GameObject& parent);
  // One empty object "Roof" + number per group, holding a tile at each of its positions. A
  // group number given twice keeps its first object.
  static RoofGroups BuildRoofs(const std::vector<Roors>& roofs);
  // The piece's loot choice named; on a first visit it generates and every option is named,
  // otherwise only option 0 (which receives the restored contents).
  static void NameLoot(GeneratorSelection& selection, const std::string& uniqueName, bool isFirstTime);
  // The layout's text resource read; none, with a log line, when it is missing or does not read.
  static std::optional<Location> ReadLayout(const std::string& resourcePath);
};
