#pragma once
// A background resource load. It completes at the end of a frame (the one after the request);
// then IsDone is true and the asset is set, or stays empty when nothing has the path.
#include <memory>
#include <string>

#include "engine/Signal.h"
#include "engine/audio/AudioClip.h"
#include "engine/resources/ResourceKind.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/TextAsset.h"

namespace engine {

class ResourceRequest {
 public:
  bool IsDone() const { return done_; }
  float Progress() const { return done_ ? 1.0f : 0.0f; }
  const std::string& Path() const { return path_; }
  ResourceKind Kind() const { return kind_; }

  // Set once done, for the kind asked.
  const TextAssetPtr& Text() const { return text_; }
  const SpritePtr& SpriteAsset() const { return sprite_; }
  const AudioClipPtr& Clip() const { return clip_; }
  // For templates: whether one exists (instantiate it by path).
  bool Found() const { return found_; }

  Signal<> completed;

 private:
  friend class Resources;
  std::string path_;
  ResourceKind kind_ = ResourceKind::Text;
  bool done_ = false;
  bool found_ = false;
  TextAssetPtr text_;
  SpritePtr sprite_;
  AudioClipPtr clip_;
};

}  // namespace engine
