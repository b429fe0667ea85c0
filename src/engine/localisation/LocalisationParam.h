#pragma once
// One named parameter of a localised text: what replaces "{[name]}" (and "{name}" for a name of
// digits). With `localise` on, the value is itself a term, shown translated when it has one.
//
// In documents: {"name": "levelNumber", "value": "3", "localise": false}; "localise" is
// optional (default false).
#include <string>

#include "engine/FieldCodec.h"

namespace engine {

struct LocalisationParam {
  std::string name;
  std::string value;
  bool localise = false;

  friend bool operator==(const LocalisationParam&, const LocalisationParam&) = default;
};

template <>
struct FieldCodec<LocalisationParam> {
  static bool Read(const Json& j, LocalisationParam& out, ReferenceResolver&);
  static Json Write(const LocalisationParam& param, ReferenceResolver&);
};

}  // namespace engine
