#pragma once
// What the three door components of a built door share: the leaf with its animator, the
// passage that is closed while the door is shut, the sound and its source. The animator's bools
// "IsOpenForward" and "IsOpenBackward" say from which side the door stands open.
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

class BuildingDoorParts : public engine::Component {
 public:
  static constexpr std::string_view kOpenForward = "IsOpenForward";
  static constexpr std::string_view kOpenBackward = "IsOpenBackward";

  static void Describe(engine::TypeDescription& t);
  // Takes the animator from the leaf and routes the own source through the sound group.
  void OnCreate() override;

  engine::Ref<engine::GameObject> door;
  engine::Ref<engine::GameObject> passageWay;
  engine::Ref<engine::AudioSource> source;
  engine::Ref<engine::Animator> doorAnimator;

 protected:
  static bool IsPlayer(const engine::Contact& contact);
  // Opens the door from one side, unless it stands open from the other.
  void OpenFrom(std::string_view side, std::string_view other, const engine::AudioClipPtr& sound);
  void Play(const engine::AudioClipPtr& sound);
};
