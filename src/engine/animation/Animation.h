#pragma once
// The legacy clip player: clips by name, each with its state (speed, layer, time, blend mode).
// Playing a clip stops the others of its layer (or all); clips of several layers play at once.
// A clip that does not loop stops at its end, and a clip queued for its layer starts then. Clip
// events fire as for the animator.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"

namespace engine {

enum class PlayMode { StopSameLayer, StopAll };

class Animation : public Component {
 public:
  static void Describe(TypeDescription& t);

  std::vector<AnimationClip> clips;
  std::string clip;  // the default clip's name
  bool playAutomatically = true;
  float speed = 1;

  void AddClip(AnimationClip added);
  const AnimationClip* GetClip(std::string_view name) const;
  int32_t GetClipCount() const { return static_cast<int32_t>(clips.size()); }
  // The state of a clip of the list; null for an unknown clip.
  AnimationState* State(std::string_view name);

  // False for an unknown clip. A clip that already plays goes on without rewinding.
  bool Play(PlayMode mode = PlayMode::StopSameLayer);
  bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
  void CrossFade(std::string_view name, float fadeLength = 0.3f);
  // Plays the clip once what plays in its layer has ended (at once when nothing does).
  bool PlayQueued(std::string_view name);
  void Stop();
  void Stop(std::string_view name);
  bool IsPlaying() const;
  bool IsPlaying(std::string_view name) const;
  // The clip that plays in the highest layer (the one faded to during a cross-fade, the one
  // started last among equals); empty when none.
  std::string Playing() const;
  // The time of that clip.
  float Time() const;

  void Advance(float deltaTime);
  void OnBegin() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  // States follow the clip list: one per clip, by name, kept across list changes.
  void SyncStates();
  AnimationState* StateAt(size_t index);

  std::vector<AnimationState> states_;
  std::vector<std::string> queued_;
  std::string fading_from_;
  float fade_left_ = 0;
  std::string last_started_;
};

}  // namespace engine
