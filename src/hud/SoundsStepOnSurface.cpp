/*
 * Converts a footstep set to and from a JSON object. Reading rejects anything but an object and
 * stops at the first member that fails; the loaded clips in AudiosStepFoot are neither read nor
 * written.
 */
#include "hud/SoundsStepOnSurface.h"

bool engine::FieldCodec<SoundsStepOnSurface>::Read(const Json& j, SoundsStepOnSurface& out,
                                                   ReferenceResolver& r) {
  return j.is_object() && engine::ReadRecordMember(j, "name", out.name, r) &&
         engine::ReadRecordMember(j, "volume", out.volume, r) &&
         engine::ReadRecordMember(j, "ResourcesStepFoot", out.ResourcesStepFoot, r);
}

engine::Json engine::FieldCodec<SoundsStepOnSurface>::Write(const SoundsStepOnSurface& set,
                                                            ReferenceResolver& /*r*/) {
  return engine::Json{
      {"name", set.name}, {"volume", set.volume}, {"ResourcesStepFoot", set.ResourcesStepFoot}};
}
