#pragma once
// A surface's footstep sounds with the scenes they sound in.
//
// In documents: as SoundsStepOnSurface, with "playOnScenes": ["bunker_01_floor1"].
#include <string>
#include <vector>

#include "engine/FieldCodec.h"
#include "hud/SoundsStepOnSurface.h"

struct SoundStepOnSurfaceOnScenes : SoundsStepOnSurface {
  std::vector<std::string> playOnScenes;
};

template <>
struct engine::FieldCodec<SoundStepOnSurfaceOnScenes> {
  static bool Read(const Json& j, SoundStepOnSurfaceOnScenes& out, ReferenceResolver& r);
  static Json Write(const SoundStepOnSurfaceOnScenes& set, ReferenceResolver& r);
};
