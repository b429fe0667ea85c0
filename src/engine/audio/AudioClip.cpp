#include "engine/audio/AudioClip.h"

#include "engine/resources/Resources.h"

namespace engine {

bool FieldCodec<AudioClipPtr>::Read(const Json& j, AudioClipPtr& out, ReferenceResolver&) {
  if (j.is_null()) {
    out.reset();
    return true;
  }
  if (!j.is_string()) return false;
  Resources* resources = Resources::Current();
  out = resources ? resources->LoadClip(j.get<std::string>()) : nullptr;
  return true;
}

Json FieldCodec<AudioClipPtr>::Write(const AudioClipPtr& clip, ReferenceResolver&) {
  return clip ? Json(clip->path) : Json();
}

}  // namespace engine
