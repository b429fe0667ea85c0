#pragma once
// How a described field is read from and written to a scene or template document.
// References to objects are written {"ref": "<id>"}; the resolver of the document being loaded
// turns ids into objects (ids of the same document, or "#<instance id>" for live objects).
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Json.h"
#include "engine/Ref.h"
#include "engine/resources/ResourceKind.h"

namespace engine {

class GameObject;
class Component;

class ReferenceResolver {
 public:
  virtual ~ReferenceResolver() = default;
  // Null when the reference names nothing known.
  virtual GameObject* Resolve(const Json& reference) = 0;
  virtual Json Encode(const GameObject* object) = 0;
};

// For values that hold no references (settings, data grids): every reference reads as none.
class NoReferences : public ReferenceResolver {
 public:
  GameObject* Resolve(const Json&) override { return nullptr; }
  Json Encode(const GameObject*) override { return nullptr; }
};

// Defined in GameObject.cpp; avoid including it here.
Component* FindComponentOf(GameObject& object, bool (*matches)(const Component*));
GameObject* OwnerOf(const Component* component);

template <class V, class = void>
struct FieldCodec;

// Whether a stored number can become a V without overflowing.
template <class V>
bool FitsFloat(double v) {
  return v >= -static_cast<double>(std::numeric_limits<V>::max()) &&
         v <= static_cast<double>(std::numeric_limits<V>::max());
}

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_arithmetic_v<V> || std::is_enum_v<V>>> {
  static bool Read(const Json& j, V& out, ReferenceResolver&) {
    if constexpr (std::is_same_v<V, bool>) {
      if (j.is_boolean()) out = j.get<bool>();
      else if (j.is_number()) out = j.get<double>() != 0;
      else return false;
    } else if constexpr (std::is_enum_v<V>) {
      if (!j.is_number_integer()) return false;
      using U = std::underlying_type_t<V>;
      const int64_t v = j.get<int64_t>();
      if (v < static_cast<int64_t>(std::numeric_limits<U>::min()) ||
          v > static_cast<int64_t>(std::numeric_limits<U>::max()))
        return false;
      out = static_cast<V>(v);
    } else {
      if (!j.is_number() && !j.is_boolean()) return false;
      const double v = j.is_boolean() ? (j.get<bool>() ? 1 : 0) : j.get<double>();
      // A number the field cannot hold is refused, never cast (that would be undefined), and a
      // whole-number field refuses a fraction rather than dropping it silently.
      if constexpr (std::is_integral_v<V>) {
        if (!(v >= static_cast<double>(std::numeric_limits<V>::lowest()) &&
              v <= static_cast<double>(std::numeric_limits<V>::max())))
          return false;
        if (v != std::trunc(v)) return false;
      } else {
        if (!FitsFloat<V>(v)) return false;
      }
      out = static_cast<V>(v);
    }
    return true;
  }
  static Json Write(const V& v, ReferenceResolver&) {
    if constexpr (std::is_enum_v<V>) return static_cast<int64_t>(v);
    else return v;
  }
};

template <>
struct FieldCodec<std::string> {
  static bool Read(const Json& j, std::string& out, ReferenceResolver&) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
  }
  static Json Write(const std::string& v, ReferenceResolver&) { return v; }
};

template <int N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
  using V = glm::vec<N, float, glm::defaultp>;
  static bool Read(const Json& j, V& out, ReferenceResolver&) {
    if (!j.is_array() || j.size() != N) return false;
    V read(0.0f);
    for (int i = 0; i < N; ++i) {
      if (!j[i].is_number() || !FitsFloat<float>(j[i].get<double>())) return false;
      read[i] = j[i].get<float>();
    }
    out = read;
    return true;
  }
  static Json Write(const V& v, ReferenceResolver&) {
    Json j = Json::array();
    for (int i = 0; i < N; ++i) j.push_back(v[i]);
    return j;
  }
};

// Stored x, y, z, w.
template <>
struct FieldCodec<glm::quat> {
  static bool Read(const Json& j, glm::quat& out, ReferenceResolver&) {
    if (!j.is_array() || j.size() != 4) return false;
    for (const auto& e : j)
      if (!e.is_number() || !FitsFloat<float>(e.get<double>())) return false;
    out = glm::quat(j[3].get<float>(), j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
    return true;
  }
  static Json Write(const glm::quat& q, ReferenceResolver&) { return Json::array({q.x, q.y, q.z, q.w}); }
};

template <class V>
struct FieldCodec<std::vector<V>> {
  static bool Read(const Json& j, std::vector<V>& out, ReferenceResolver& r) {
    if (!j.is_array()) return false;
    std::vector<V> values;
    values.reserve(j.size());
    for (const auto& e : j) {
      V v{};
      if (!FieldCodec<V>::Read(e, v, r)) return false;
      values.push_back(std::move(v));
    }
    out = std::move(values);
    return true;
  }
  static Json Write(const std::vector<V>& values, ReferenceResolver& r) {
    Json j = Json::array();
    for (const auto& v : values) j.push_back(FieldCodec<V>::Write(v, r));
    return j;
  }
};

template <class T>
struct FieldCodec<Ref<T>> {
  static bool Read(const Json& j, Ref<T>& out, ReferenceResolver& r) {
    if (j.is_null()) {
      out.Reset();
      return true;
    }
    if (!j.is_object() || !j.contains("ref")) return false;
    GameObject* object = r.Resolve(j["ref"]);
    if constexpr (std::is_same_v<T, GameObject>) {
      out = object;
    } else {
      out = object ? static_cast<T*>(FindComponentOf(
                         *object, [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; }))
                   : nullptr;
    }
    return true;
  }
  static Json Write(const Ref<T>& ref, ReferenceResolver& r) {
    const GameObject* object = nullptr;
    if constexpr (std::is_same_v<T, GameObject>) object = ref.Get();
    else if (ref) object = OwnerOf(static_cast<const Component*>(ref.Get()));
    if (object == nullptr) return nullptr;
    return Json{{"ref", r.Encode(object)}};
  }
};

}  // namespace engine

namespace engine {

// For the codecs of records kept in described fields: reads member `key` of `j` into `field`
// when it is there; false only when it is there and cannot be read.
template <class V>
bool ReadRecordMember(const Json& j, std::string_view key, V& field, ReferenceResolver& r) {
  auto it = j.find(key);
  return it == j.end() || FieldCodec<V>::Read(*it, field, r);
}

// The resources a document value names when it is read into a field of type V: a codec that
// reads a path declares its kind (`static constexpr ResourceKind kResource`), one whose values
// hold paths inside says so itself (`static void CollectResources(const Json&, ResourceUses&)`),
// and arrays name what their elements name. The bundle packer follows them.
template <class V>
struct IsVectorField : std::false_type {};
template <class V>
struct IsVectorField<std::vector<V>> : std::true_type {};

template <class V>
void CollectResources(const Json& j, ResourceUses& out) {
  if constexpr (requires { FieldCodec<V>::kResource; }) {
    if (j.is_string()) out.push_back({FieldCodec<V>::kResource, j.get<std::string>()});
  } else if constexpr (requires(const Json& x, ResourceUses& o) { FieldCodec<V>::CollectResources(x, o); }) {
    FieldCodec<V>::CollectResources(j, out);
  } else if constexpr (IsVectorField<V>::value) {
    if (j.is_array())
      for (const auto& e : j) CollectResources<typename V::value_type>(e, out);
  }
}

// Every text in `j` (a text, or arrays of texts) as a path of `kind`: for fields kept as plain
// texts that name a resource.
inline void CollectNamedResources(const Json& j, ResourceKind kind, ResourceUses& out) {
  if (j.is_string()) out.push_back({kind, j.get<std::string>()});
  else if (j.is_array())
    for (const auto& e : j) CollectNamedResources(e, kind, out);
}

}  // namespace engine
