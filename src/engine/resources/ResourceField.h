#pragma once
// Document fields that name a resource by path: null for none, or a path text loaded through
// the current engine's resources.
#include <string>

#include "engine/Json.h"
#include "engine/resources/Resources.h"

namespace engine {

template <class Pointer, class Load>
bool ReadResourceField(const Json& j, Pointer& out, Load&& load) {
  if (j.is_null()) {
    out.reset();
    return true;
  }
  if (!j.is_string()) return false;
  Resources* resources = Resources::Current();
  out = resources ? load(*resources, j.get<std::string>()) : nullptr;
  return true;
}

template <class Pointer>
Json WriteResourceField(const Pointer& asset) {
  return asset ? Json(asset->path) : Json();
}

}  // namespace engine
