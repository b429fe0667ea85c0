#pragma once
// The layout of a neighbour base as its text resources hold it: floors, furniture and
// containers, roof groups and walls, under the member names of the stored JSON. One document
// format, so its five records live together.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct Floor {
  std::string PrefabName;
  glm::vec3 PrefabPosition{0};
};

// One piece of furniture or a container.
struct Mechanism {
  Mechanism() = default;
  // From the parts of its pose; the room stays -1.
  Mechanism(std::string name, float x, float y, float z, float rotationX, float rotationY, float rotationZ,
            float rotationW, std::string uniqueName)
      : PrefabName(std::move(name)),
        PrefabPosition(x, y, z),
        PrefabRotation(rotationW, rotationX, rotationY, rotationZ),
        UniqueName(std::move(uniqueName)) {}

  std::string PrefabName;
  glm::vec3 PrefabPosition{0};
  glm::quat PrefabRotation{1, 0, 0, 0};
  // The room of the fixed base it stands in; -1 for none.
  int32_t RoomNumber = -1;
  std::string UniqueName;
};

// One roof group (sic: the layouts' own spelling).
struct Roors {
  int32_t Number = 0;
  std::vector<glm::vec3> RoofPosition;
};

struct Wall {
  std::string PrefabName;
  glm::vec3 PrefabPosition{0};
  glm::quat PrefabRotation{1, 0, 0, 0};
  // The roof groups (in the fixed base also the rooms) this wall belongs to.
  std::vector<int32_t> Roofs;
  std::string UniqueName;
};

struct Location {
  std::vector<Floor> Floors;
  std::vector<::Mechanism> Mechanism;
  std::vector<::Roors> Roofs;
  std::vector<Wall> Walls;

  // {"Floors": [...], "Mechanism": [...], "Roofs": [...], "Walls": [...]}; vectors are {"x","y","z"}
  // and rotations {"x","y","z","w"}. A missing list or member keeps its default, an entry or a
  // member of the wrong kind is skipped the same way, and a zero rotation reads as none. Nothing
  // for text that is not a JSON object.
  static std::optional<Location> FromJson(std::string_view text);
};
