#pragma once
// A plain record kept in described fields (a candidate of a list, a row of a table) reads and
// writes as a JSON object, member by member, once it lists its members:
//
//   struct Row {
//     int32_t count = 1;
//     std::string name;
//     static constexpr auto Members() {
//       return std::tuple{engine::Member("count", &Row::count), engine::Member("name", &Row::name)};
//     }
//   };
//
// A missing member keeps its value (a new element of an array: the record's default); a member
// that is there but cannot be read refuses the record. Arrays of records then need nothing more.
//
// Include this header, not FieldCodec.h, in the header of such a record.
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/FieldCodec.h"

namespace engine {

template <class R, class V>
struct RecordMember {
  std::string_view name;
  V R::*field;
  bool names_resource = false;  // a plain text (or texts) naming a resource of `kind`
  ResourceKind kind = ResourceKind::Template;
};

template <class R, class V>
constexpr RecordMember<R, V> Member(std::string_view name, V R::*field) {
  return {name, field};
}
// A member kept as a plain text that names a resource, for the bundle packer.
template <class R, class V>
constexpr RecordMember<R, V> Member(std::string_view name, V R::*field, ResourceKind kind) {
  return {name, field, true, kind};
}

template <class R>
concept ListedRecord = requires {
  R::Members();
};

template <class R>
struct FieldCodec<R, std::enable_if_t<ListedRecord<R>>> {
  static bool Read(const Json& j, R& out, ReferenceResolver& r) {
    if (!j.is_object()) return false;
    R read = out;
    const bool ok =
        std::apply([&](const auto&... m) { return (ReadRecordMember(j, m.name, read.*(m.field), r) && ...); },
                   R::Members());
    if (ok) out = std::move(read);
    return ok;
  }
  static void CollectResources(const Json& j, ResourceUses& out) {
    if (!j.is_object()) return;
    std::apply(
        [&](const auto&... m) {
          auto one = [&](const auto& member) {
            using V = std::remove_cvref_t<decltype(std::declval<R&>().*(member.field))>;
            auto it = j.find(std::string(member.name));
            if (it == j.end()) return;
            if (member.names_resource) CollectNamedResources(*it, member.kind, out);
            else ::engine::CollectResources<V>(*it, out);
          };
          (one(m), ...);
        },
        R::Members());
  }
  static Json Write(const R& value, ReferenceResolver& r) {
    Json j = Json::object();
    std::apply(
        [&](const auto&... m) {
          ((j[std::string(m.name)] =
                FieldCodec<std::remove_cvref_t<decltype(value.*(m.field))>>::Write(value.*(m.field), r)),
           ...);
        },
        R::Members());
    return j;
  }
};

}  // namespace engine
