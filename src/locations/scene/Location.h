#pragma once
// The layout of a neighbour base as its blueprint resources hold it: floors, furniture and
// machines, roof groups and walls. One document format, so its five records live together.
// Their reading and building belong to the neighbour base's own code.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>
#include <vector>

struct Floor {
  std::string PrefabName;
  glm::vec3 PrefabPosition{0};
};

// One piece of furniture or machinery.
struct Mechanism {
  std::string TemplateName;
  glm::vec3 TemplatePosition{0};
  glm::quat TemplateRotation{1, 0, 0, 0};
  int32_t RoomNumber = 0;
  std::string UniqueName;
};

// One roof group (sic: the blueprints' own spelling).
struct Roors {
  int32_t Number = 0;
  std::vector<glm::vec3> RoofPosition;
};

struct Wall {
  std::string TemplateName;
  glm::vec3 TemplatePosition{0};
  glm::quat TemplateRotation{1, 0, 0, 0};
  std::vector<int32_t> Roofs;  // the roof groups resting on it
  std::string UniqueName;
};

struct Location {
  std::vector<Floor> Floors;
  std::vector<::Mechanism> Mechanism;
  // No roof list until one is read.
  std::optional<std::vector<::Roors>> Roofs;
  std::vector<Wall> Walls;
};
