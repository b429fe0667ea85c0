#include "engine/animation/Animation.h"

#include <cmath>

#include "engine/Diagnostics.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/animation/AnimationSystem.h"

namespace engine {

void Animation::Describe(TypeDescription& t) {
  t.Field("clips", &Animation::clips);
  t.Field("clip", &Animation::clip);
  t.Field("playAutomatically", &Animation::playAutomatically);
  t.Field("speed", &Animation::speed);
  t.Method("Play", [](Component& c, const MethodArg& arg) {
    auto& a = static_cast<Animation&>(c);
    if (auto* name = std::get_if<std::string>(&arg)) a.Play(*name);
    else a.Play();
  });
  t.Method("Stop", &Animation::Stop);
}
ENGINE_REGISTER(Animation);

void Animation::OnActivate() { engine().Module<AnimationSystem>().Join(*this); }
void Animation::OnDeactivate() {
  if (auto* system = engine().FindModule<AnimationSystem>()) system->Leave(*this);
}

void Animation::OnBegin() {
  engine().Module<AnimationSystem>();
  if (playAutomatically && !clip.empty()) Play();
}

void Animation::AddClip(AnimationClip added) {
  for (auto& c : clips) {
    if (c.name == added.name) {
      c = std::move(added);
      return;
    }
  }
  clips.push_back(std::move(added));
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
  for (const auto& c : clips) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

bool Animation::Play() { return Play(clip); }

bool Animation::Play(std::string_view name) {
  engine().Module<AnimationSystem>();
  for (size_t i = 0; i < clips.size(); ++i) {
    if (clips[i].name != name) continue;
    playing_ = static_cast<int32_t>(i);
    fading_from_ = -1;
    fade_left_ = 0;
    time_ = 0;
    return true;
  }
  Report(LogLevel::Warning,
         "animation on '" + gameObject().Name() + "': no clip '" + std::string(name) + "'");
  return false;
}

void Animation::CrossFade(std::string_view name, float fadeLength) {
  int32_t from = playing_;
  if (!Play(name)) return;
  if (from >= 0 && from != playing_ && fadeLength > 0) {
    fading_from_ = from;
    fade_left_ = fadeLength;
  }
}

void Animation::Stop() {
  playing_ = fading_from_ = -1;
  fade_left_ = time_ = 0;
}

const AnimationClip* Animation::ClipAt(int32_t index) const {
  return index >= 0 && index < static_cast<int32_t>(clips.size()) ? &clips[static_cast<size_t>(index)]
                                                                  : nullptr;
}

bool Animation::IsPlaying() const { return ClipAt(playing_) != nullptr; }

bool Animation::IsPlaying(std::string_view name) const {
  const AnimationClip* playing = ClipAt(playing_);
  const AnimationClip* fading = ClipAt(fading_from_);
  return (playing && playing->name == name) || (fading && fading->name == name);
}

std::string Animation::Playing() const {
  const AnimationClip* playing = ClipAt(playing_);
  return playing ? playing->name : std::string();
}

void Animation::Advance(float deltaTime) {
  if (playing_ < 0 || !IsActiveAndEnabled()) return;
  if (ClipAt(playing_) == nullptr) {
    Stop();  // its clip was taken away
    return;
  }
  const float dt = deltaTime * speed;
  if (fade_left_ > 0 && (fade_left_ -= std::abs(dt)) <= 0) fading_from_ = -1;
  const int32_t playing = playing_;
  float from = time_;
  time_ += dt;
  clips[playing].EventsBetween(from, time_, [&](const AnimationEvent& e) {
    if (!gameObject().SendMessage(e.functionName, e.parameter)) {
      Report(LogLevel::Warning,
             "animation event '" + e.functionName + "' on '" + gameObject().Name() + "' has no receiver");
    }
    return IsAlive() && playing_ == playing;
  });
  if (!IsAlive() || playing_ != playing) return;
  const AnimationClip& c = clips[playing];
  if (!c.loop && time_ >= c.length) Stop();
}

}  // namespace engine
