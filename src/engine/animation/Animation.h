#pragma once
// The legacy clip player: clips by name, play one, cross-fade to another, ask what plays.
// A clip that does not loop stops at its end. Clip events fire as for the animator.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/animation/AnimationClip.h"

namespace engine {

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

  // False for an unknown clip.
  bool Play();
  bool Play(std::string_view name);
  void CrossFade(std::string_view name, float fadeLength = 0.3f);
  void Stop();
  bool IsPlaying() const;
  bool IsPlaying(std::string_view name) const;
  // The clip that plays (the one faded to during a cross-fade); empty when none.
  std::string Playing() const;
  float Time() const { return time_; }

  void Advance(float deltaTime);
  void OnBegin() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  const AnimationClip* ClipAt(int32_t index) const;

  int32_t playing_ = -1;
  int32_t fading_from_ = -1;
  float fade_left_ = 0;
  float time_ = 0;
};

}  // namespace engine
