/*
 * Moves each enabled clip state forward once per step and sends the events it passes to the game
 * object. Clips and states are parallel lists that SyncStates lines up by name and index; State
 * and Advance run it first because the public clip list can change between calls. Play, CrossFade
 * and Stop only set flags and times, while Advance does the moving, ends clips that do not loop
 * and starts queued ones.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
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
  t.Method("Stop", [](Component& c, const MethodArg&) { static_cast<Animation&>(c).Stop(); });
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

// A clip of the same name is replaced in its slot, so its index holds and its state, matched by
// name, keeps its time and layer.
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

void Animation::SyncStates() {
  bool same = states_.size() == clips.size();
  for (size_t i = 0; same && i < clips.size(); ++i) same = states_[i].name == clips[i].name;
  // When clips A, B become B, C, the state of B is copied with its time and enabled flag, C gets a
  // default state and A's is dropped. The rebuild invalidates pointers that State handed out
  // earlier.
  if (!same) {
    std::vector<AnimationState> states;
    states.reserve(clips.size());
    for (const auto& c : clips) {
      auto old = std::find_if(states_.begin(), states_.end(),
                              [&c](const AnimationState& s) { return s.name == c.name; });
      states.push_back(old != states_.end() ? *old : AnimationState{c.name});
    }
    states_ = std::move(states);
  }
  for (size_t i = 0; i < clips.size(); ++i) states_[i].length = clips[i].length;
}

AnimationState* Animation::StateAt(size_t index) {
  return index < states_.size() ? &states_[index] : nullptr;
}

AnimationState* Animation::State(std::string_view name) {
  SyncStates();
  for (auto& s : states_) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

bool Animation::Play(PlayMode mode) { return Play(clip, mode); }

bool Animation::Play(std::string_view name, PlayMode mode) {
  engine().Module<AnimationSystem>();
  AnimationState* played = State(name);
  if (played == nullptr) {
    Report(LogLevel::Warning,
           "animation on '" + gameObject().Name() + "': no clip '" + std::string(name) + "'");
    return false;
  }
  // With walk on layer 0 and wave on layer 1, playing run on layer 0 stops walk and leaves wave;
  // StopAll stops both. A stopped state keeps its time here but is rewound when next played.
  for (auto& s : states_) {
    if (&s != played && (mode == PlayMode::StopAll || s.layer == played->layer)) s.enabled = false;
  }
  // A clip already playing goes on from where it is.
  if (!played->enabled) played->time = 0;
  played->enabled = true;
  last_started_ = played->name;
  fading_from_.clear();
  fade_left_ = 0;
  return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength) {
  // Read before Play, which may disable that clip and clears the fade fields set below.
  const std::string from = Playing();
  if (!Play(name)) return;
  if (!from.empty() && from != name && fadeLength > 0) {
    fading_from_ = from;
    fade_left_ = fadeLength;
  }
}

bool Animation::PlayQueued(std::string_view name) {
  AnimationState* queued = State(name);
  if (queued == nullptr) return false;
  const bool busy = std::any_of(states_.begin(), states_.end(), [queued](const AnimationState& s) {
    return s.enabled && s.layer == queued->layer;
  });
  if (!busy) return Play(name);
  // Advance takes the entry out when a clip of this layer reaches its end; a looping clip never
  // gets there, so the entry waits behind it.
  queued_.emplace_back(name);
  return true;
}

void Animation::Stop() {
  for (auto& s : states_) {
    s.enabled = false;
    s.time = 0;
  }
  queued_.clear();
  fading_from_.clear();
  fade_left_ = 0;
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* s = State(name)) {
    s->enabled = false;
    s->time = 0;
  }
}

bool Animation::IsPlaying() const {
  for (size_t i = 0; i < states_.size() && i < clips.size(); ++i) {
    if (states_[i].enabled && states_[i].name == clips[i].name) return true;
  }
  return false;
}

bool Animation::IsPlaying(std::string_view name) const {
  if (GetClip(name) == nullptr) return false;
  if (!fading_from_.empty() && fading_from_ == name) return true;
  return std::any_of(states_.begin(), states_.end(),
                     [name](const AnimationState& s) { return s.enabled && s.name == name; });
}

std::string Animation::Playing() const {
  const AnimationState* best = nullptr;
  for (const auto& s : states_) {
    if (!s.enabled || GetClip(s.name) == nullptr) continue;
    // The higher layer wins; on a tie the clip started last wins, or else the first in the list.
    if (best == nullptr || s.layer > best->layer || (s.layer == best->layer && s.name == last_started_))
      best = &s;
  }
  return best != nullptr ? best->name : std::string();
}

float Animation::Time() const {
  const std::string playing = Playing();
  for (const auto& s : states_) {
    if (s.name == playing) return s.time;
  }
  return 0;
}

void Animation::Advance(float deltaTime) {
  if (!IsActiveAndEnabled()) return;
  SyncStates();
  // With 0.5 seconds left and steps of 0.25 at speed 1, the second step brings the fade to 0 and
  // IsPlaying no longer counts the outgoing name. The absolute value lets a fade run out at
  // negative speed too.
  if (fade_left_ > 0 && (fade_left_ -= std::abs(deltaTime * speed)) <= 0) fading_from_.clear();
  for (size_t i = 0; i < states_.size(); ++i) {
    if (!states_[i].enabled) continue;
    const std::string name = states_[i].name;
    const float from = states_[i].time;
    const float to = from + deltaTime * speed * states_[i].speed;
    // Stored before the events fire, so a handler sees the new time and its own change to it is
    // not overwritten.
    states_[i].time = to;
    bool intact = true;
    clips[i].EventsBetween(from, to, [&](const AnimationEvent& e) {
      if (!gameObject().SendMessage(e.functionName, e.parameter)) {
        Report(LogLevel::Warning,
               "animation event '" + e.functionName + "' on '" + gameObject().Name() + "' has no receiver");
      }
      // A handler may destroy the component, edit the clips or stop this one, so each is looked up
      // again by index after the call.
      intact = IsAlive() && i < clips.size() && clips[i].name == name && StateAt(i) && states_[i].enabled;
      return intact;
    });
    if (!IsAlive()) return;
    if (!intact || i >= clips.size() || clips[i].name != name) continue;
    if (!clips[i].loop && states_[i].time >= clips[i].length) {
      states_[i].enabled = false;
      states_[i].time = 0;
      // Copied because State, called in the search, may rebuild states_.
      const int32_t layer = states_[i].layer;
      auto next = std::find_if(queued_.begin(), queued_.end(), [&](const std::string& q) {
        const AnimationState* s = State(q);
        return s != nullptr && s->layer == layer;
      });
      if (next != queued_.end()) {
        // Copied because erasing the entry destroys the string that Play would view.
        const std::string start = *next;
        queued_.erase(next);
        Play(start);
      }
    }
  }
}

}  // namespace engine
