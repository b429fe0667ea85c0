#pragma once
// A picture by resource path. Headless only its name and pixel size matter.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/FieldCodec.h"

namespace engine {

struct Sprite {
  std::string name;  // the last part of the resource path
  std::string path;
  int32_t width = 0;
  int32_t height = 0;
};

using SpritePtr = std::shared_ptr<const Sprite>;

// In documents: the sprite's resource path (loaded through the current engine's resources),
// or null.
template <>
struct FieldCodec<SpritePtr> {
  static bool Read(const Json& j, SpritePtr& out, ReferenceResolver& r);
  static Json Write(const SpritePtr& sprite, ReferenceResolver& r);
};

}  // namespace engine
