#pragma once
// A sound by resource path: its name and length in seconds. Headless no samples are kept.
#include <memory>
#include <string>

#include "engine/FieldCodec.h"

namespace engine {

struct AudioClip {
  std::string name;  // the last part of the resource path
  std::string path;
  float length = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// In documents: the clip's resource path (loaded through the current engine's resources), or null.
template <>
struct FieldCodec<AudioClipPtr> {
  static constexpr ResourceKind kResource = ResourceKind::Clip;
  static bool Read(const Json& j, AudioClipPtr& out, ReferenceResolver& r);
  static Json Write(const AudioClipPtr& clip, ReferenceResolver& r);
};

}  // namespace engine
