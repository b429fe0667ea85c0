/*
 * Turns the JSON text of a base layout into a Location. FromJson parses once and walks the four
 * lists through EachEntry, while small readers fetch each member and put a default in place of a
 * missing or mistyped one. A flaw inside an entry therefore costs only that value, and only text
 * that is not a JSON object fails as a whole.
 */
#include "locations/neighbor/Location.h"

#include <cmath>
#include <cstdint>

#include "engine/Json.h"

namespace {

using engine::Json;

// The result points into the parsed document and is valid only as long as that document lives.
const Json* Member(const Json& object, const char* name) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(name);
  return it == object.end() ? nullptr : &*it;
}

float Number(const Json& object, const char* name) {
  const Json* value = Member(object, name);
  if (value == nullptr || !value->is_number()) return 0;
  const auto number = value->get<double>();
  return std::isfinite(number) ? static_cast<float>(number) : 0.0f;
}

std::string Text(const Json& object, const char* name) {
  const Json* value = Member(object, name);
  return value != nullptr && value->is_string() ? value->get<std::string>() : std::string();
}

// Accepts whole numbers that fit 32 bits. 2147483648 is one too large and gives nothing, and so
// does 3.0, which JSON parsing stores as a floating-point number.
std::optional<int32_t> IntegerValue(const Json& value) {
  // Unsigned values are handled first, because one above the int64 maximum would come out wrong if
  // it were read as int64 below.
  if (value.is_number_unsigned()) {
    const auto number = value.get<uint64_t>();
    return number <= INT32_MAX ? std::optional<int32_t>(static_cast<int32_t>(number)) : std::nullopt;
  }
  if (!value.is_number_integer()) return std::nullopt;
  const auto number = value.get<int64_t>();
  if (number < INT32_MIN || number > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(number);
}

int32_t Integer(const Json& object, const char* name, int32_t fallback) {
  const Json* value = Member(object, name);
  return value != nullptr ? IntegerValue(*value).value_or(fallback) : fallback;
}

glm::vec3 Vector(const Json& object) {
  return {Number(object, "x"), Number(object, "y"), Number(object, "z")};
}

glm::vec3 VectorMember(const Json& object, const char* name) {
  const Json* value = Member(object, name);
  return value != nullptr && value->is_object() ? Vector(*value) : glm::vec3(0);
}

// Anything that cannot be normalized becomes the identity rotation, so callers receive a usable
// quaternion.
glm::quat Rotation(const Json& object, const char* name) {
  const Json* value = Member(object, name);
  if (value == nullptr || !value->is_object()) return {1, 0, 0, 0};
  // The constructor takes w first, although the layouts list it last.
  const glm::quat q(Number(*value, "w"), Number(*value, "x"), Number(*value, "y"), Number(*value, "z"));
  const float length = glm::length(q);
  // The negated comparison also catches NaN, which fails every ordering test. Very large
  // components make the length infinite and are refused by the second test.
  if (!(length > 1e-6f) || !std::isfinite(length)) return {1, 0, 0, 0};
  // Stored values need not have unit length: x, y, z, w of 0, 0, 0, 2 have length 2 and become 0,
  // 0, 0, 1.
  return q / length;
}

// The entries of a list member that are objects; nothing for a missing or wrong member.
template <class F>
void EachEntry(const Json& root, const char* name, F&& read) {
  const Json* list = Member(root, name);
  if (list == nullptr || !list->is_array()) return;
  for (const Json& entry : *list) {
    if (entry.is_object()) read(entry);
  }
}

}  // namespace

std::optional<Location> Location::FromJson(std::string_view text) {
  // With exceptions turned off, a syntax error yields a discarded value, which the next line
  // tests.
  Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return std::nullopt;
  Location location;
  EachEntry(root, "Floors", [&](const Json& e) {
    location.Floors.push_back({Text(e, "PrefabName"), VectorMember(e, "PrefabPosition")});
  });
  EachEntry(root, "Mechanism", [&](const Json& e) {
    ::Mechanism mechanism;
    mechanism.PrefabName = Text(e, "PrefabName");
    mechanism.PrefabPosition = VectorMember(e, "PrefabPosition");
    mechanism.PrefabRotation = Rotation(e, "PrefabRotation");
    // The fallback is -1 because 0 can be a real group number; NeighborLocationController reads -1
    // as standing in no room.
    mechanism.RoomNumber = Integer(e, "RoomNumber", -1);
    mechanism.UniqueName = Text(e, "UniqueName");
    location.Mechanism.push_back(std::move(mechanism));
  });
  EachEntry(root, "Roofs", [&](const Json& e) {
    Roors roof;
    roof.Number = Integer(e, "Number", 0);
    if (const Json* points = Member(e, "RoofPosition"); points != nullptr && points->is_array()) {
      for (const Json& point : *points) {
        // Malformed points are dropped, so the remaining ones move up in the list.
        if (point.is_object()) roof.RoofPosition.push_back(Vector(point));
      }
    }
    // A group without usable points is still kept, since its number alone gives walls and
    // furniture a room to belong to.
    location.Roofs.push_back(std::move(roof));
  });
  EachEntry(root, "Walls", [&](const Json& e) {
    Wall wall{Text(e, "PrefabName"),
              VectorMember(e, "PrefabPosition"),
              Rotation(e, "PrefabRotation"),
              {},
              Text(e, "UniqueName")};
    if (const Json* roofs = Member(e, "Roofs"); roofs != nullptr && roofs->is_array()) {
      for (const Json& number : *roofs) {
        // A number that does not fit is left out rather than replaced by 0, which could tie the
        // wall to a group it does not belong to.
        if (auto roof = IntegerValue(number)) wall.Roofs.push_back(*roof);
      }
    }
    location.Walls.push_back(std::move(wall));
  });
  return location;
}
