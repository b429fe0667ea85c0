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

// A sprite of the whole picture in `bytes`, a PNG or JPEG file told by its header (a downloaded
// photo); null for anything else. Each gets a path of its own ("runtime/<name>#<n>"), so
// pictures never mix, and its bytes live as long as the sprite.
SpritePtr SpriteFromImageBytes(std::string bytes, const std::string& name);
// The file bytes of a sprite made by SpriteFromImageBytes that still lives, by its path; null
// for any other path (a resource's picture is found by its path instead).
std::shared_ptr<const std::string> RuntimePicture(const std::string& path);

// In documents: the sprite's resource path (loaded through the current engine's resources),
// or null.
template <>
struct FieldCodec<SpritePtr> {
  static constexpr ResourceKind kResource = ResourceKind::Sprite;
  static bool Read(const Json& j, SpritePtr& out, ReferenceResolver& r);
  static Json Write(const SpritePtr& sprite, ReferenceResolver& r);
};

}  // namespace engine
