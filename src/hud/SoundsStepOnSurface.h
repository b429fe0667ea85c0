#pragma once
// The footstep sounds of one surface: its clips' resource paths, the clips once loaded (by the
// player's footstep player) and the volume they play at.
//
// In documents: {"name": "Wood", "volume": 0.6, "ResourcesStepFoot": ["Sounds/Steps/Wood1"]}.
#include <string>
#include <vector>

#include "engine/FieldCodec.h"
#include "engine/audio/AudioClip.h"

struct SoundsStepOnSurface {
  std::string name;
  float volume = 1;
  std::vector<std::string> ResourcesStepFoot;
  std::vector<engine::AudioClipPtr> AudiosStepFoot;
};

template <>
struct engine::FieldCodec<SoundsStepOnSurface> {
  static bool Read(const Json& j, SoundsStepOnSurface& out, ReferenceResolver& r);
  static Json Write(const SoundsStepOnSurface& set, ReferenceResolver& r);
};
