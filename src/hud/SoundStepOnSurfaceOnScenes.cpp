/*
 * Reads and writes the record as the base set's members plus "playOnScenes" in the same JSON
 * object; if the base part fails to read, the scene list is not read.
 */
#include "hud/SoundStepOnSurfaceOnScenes.h"

bool engine::FieldCodec<SoundStepOnSurfaceOnScenes>::Read(const Json& j, SoundStepOnSurfaceOnScenes& out,
                                                          ReferenceResolver& r) {
  return FieldCodec<SoundsStepOnSurface>::Read(j, out, r) &&
         ReadRecordMember(j, "playOnScenes", out.playOnScenes, r);
}

engine::Json engine::FieldCodec<SoundStepOnSurfaceOnScenes>::Write(const SoundStepOnSurfaceOnScenes& set,
                                                                   ReferenceResolver& r) {
  Json j = FieldCodec<SoundsStepOnSurface>::Write(set, r);
  j["playOnScenes"] = set.playOnScenes;
  return j;
}
