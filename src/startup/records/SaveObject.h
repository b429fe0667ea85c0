#pragma once
// One saved world object of a location value. Its JSON form has one member per field, in the
// order below; vectors and the rotation are nested {"x","y","z"(,"w")} objects, the kind is its
// number, and itemsJson / paramsJson hold JSON texts as escaped strings.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>
#include <string>

#include "locations/TypeObject.h"

struct SaveObject {
  SaveObject() = default;
  SaveObject(std::string name, std::string tag, const glm::vec3& position, const glm::quat& rotation,
             const glm::vec3& scale, TypeObject typeObject)
      : name(std::move(name)),
        tag(std::move(tag)),
        position(position),
        rotation(rotation),
        scale(scale),
        typeObject(typeObject) {}

  std::string name;
  std::string tag;
  glm::vec3 position{0, 0, 0};
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 scale{0, 0, 0};
  TypeObject typeObject = TypeObject::None;
  std::string uniqueName;
  bool isGenDynamic = false;
  std::string itemsJson;
  std::string paramsJson;
  bool isOpen = false;
  bool isBroken = false;
  bool FirstCheck = true;

  nlohmann::ordered_json ToJsonValue() const;
  // Members that are missing or of the wrong kind keep their defaults, and so do coordinates of
  // the position beyond float's range or outside the world (engine::math::kWorldLimit); an
  // unknown kind number reads as None.
  static SaveObject FromJsonValue(const nlohmann::ordered_json& value);
};
