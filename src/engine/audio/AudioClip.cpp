/*
 * Stores clip fields in documents as resource paths, through the shared resource field helpers,
 * and loads them back with LoadClip.
 */
#include "engine/audio/AudioClip.h"

#include "engine/resources/ResourceField.h"

namespace engine {

bool FieldCodec<AudioClipPtr>::Read(const Json& j, AudioClipPtr& out, ReferenceResolver&) {
  return ReadResourceField(j, out, [](Resources& r, const std::string& path) { return r.LoadClip(path); });
}

Json FieldCodec<AudioClipPtr>::Write(const AudioClipPtr& clip, ReferenceResolver&) {
  return WriteResourceField(clip);
}

}  // namespace engine
