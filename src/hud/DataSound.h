#pragma once
// One enemy sound: the clip's resource path and volume (set in the template), the clip once it
// has loaded and the source it plays on (both made by the enemy's audio controller).
//
// In documents: {"clipResource": "Sounds/Zombie/Attack", "volume": 0.8}, either member optional.
#include <string>

#include "engine/FieldCodec.h"
#include "engine/Ref.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

struct DataSound {
  engine::Ref<engine::AudioSource> source;
  std::string _clipResource;
  engine::AudioClipPtr clip;
  float volume = 1;

  // The path with surrounding blanks trimmed.
  std::string clipResource() const;
  bool isPlaying() const { return source && source->IsPlaying(); }
};

template <>
struct engine::FieldCodec<DataSound> {
  static bool Read(const Json& j, DataSound& out, ReferenceResolver& r);
  static void CollectResources(const Json& j, ResourceUses& out) {
    if (j.is_object() && j.contains("clipResource"))
      CollectNamedResources(j["clipResource"], ResourceKind::Clip, out);
  }
  static Json Write(const DataSound& sound, ReferenceResolver& r);
};
