/*
 * Keeps keys sorted by time and computes the value between two of them. Evaluate first brings the
 * time into the keyed span with Wrapped, then searches for the segment and blends its two ends.
 * The search relies on the sort order, so the constructor, Keys, AddKey and FromJson all preserve
 * it.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Indexed by the value of WrapMode, for reading and writing alike, so the order has to follow the
// enum.
constexpr const char* kWrapNames[] = {"Clamp", "Loop", "PingPong"};

bool ReadWrap(const Json& j, const char* member, WrapMode& out, std::string& error) {
  auto it = j.find(member);
  if (it == j.end()) return true;
  if (it->is_string()) {
    for (int i = 0; i < 3; ++i) {
      if (it->get<std::string>() == kWrapNames[i]) {
        out = static_cast<WrapMode>(i);
        return true;
      }
    }
  }
  error = std::string("a curve's \"") + member + "\" is not Clamp, Loop or PingPong";
  return false;
}

// A missing member counts as success and leaves the default in place, which is why FromJson checks
// for "time" and "value" itself.
bool ReadNumber(const Json& key, const char* member, float& out) {
  auto it = key.find(member);
  if (it == key.end()) return true;
  if (!it->is_number() || !FitsFloat<float>(it->get<double>())) return false;
  out = it->get<float>();
  return true;
}

// Stable, so keys of equal time keep their given order; two such keys form a jump in value, and
// the order decides its direction.
void SortByTime(std::vector<Keyframe>& keys) {
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { Keys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  const float span = timeEnd - timeStart;
  // From (0, 0) to (2, 10) the slope is 5, and Evaluate(1) gives 5. Two keys at the same time get
  // slope 0 instead of a division by zero.
  const float slope = span == 0 ? 0 : (valueEnd - valueStart) / span;
  return AnimationCurve({{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  return AnimationCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

void AnimationCurve::Keys(std::vector<Keyframe> keys) {
  keys_ = std::move(keys);
  SortByTime(keys_);
}

int32_t AnimationCurve::AddKey(const Keyframe& key) {
  // A key goes after those of equal time: adding time 1 to keys at 0, 1, 1, 2 gives index 3.
  auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                             [](float time, const Keyframe& k) { return time < k.time; });
  // Taken before the insertion, which may invalidate the iterator.
  const auto index = at - keys_.begin();
  keys_.insert(at, key);
  return static_cast<int32_t>(index);
}

void AnimationCurve::RemoveKey(int32_t index) {
  if (index < 0 || index >= Length()) return;
  keys_.erase(keys_.begin() + index);
}

// Needs at least one key; Evaluate returns early when there are none.
float AnimationCurve::Wrapped(float time) const {
  const float first = keys_.front().time;
  const float last = keys_.back().time;
  if (time >= first && time <= last) return time;
  const float span = last - first;
  const WrapMode mode = time < first ? preWrapMode : postWrapMode;
  // A span of 0 would make the remainder below undefined, so it is clamped whatever the mode.
  if (mode == WrapMode::Clamp || span <= 0) return std::clamp(time, first, last);
  // With keys from 1 to 3 and time 4.5, Loop leaves an offset of 1.5 and gives 2.5. PingPong works
  // on the doubled span of 4: its offset of 3.5 is past 2, so it folds back to 0.5 and gives 1.5.
  float offset = std::fmod(time - first, mode == WrapMode::PingPong ? 2 * span : span);
  // std::fmod keeps the sign of its first argument, so a time before the first key gives a
  // negative offset that is moved up by one period.
  if (offset < 0) offset += mode == WrapMode::PingPong ? 2 * span : span;
  if (mode == WrapMode::PingPong && offset > span) offset = 2 * span - offset;
  return first + offset;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (keys_.size() == 1 || !std::isfinite(time)) return keys_.front().value;
  time = Wrapped(time);
  // The segment whose end is the first key past the time.
  auto end = std::upper_bound(keys_.begin(), keys_.end(), time,
                              [](float t, const Keyframe& k) { return t < k.time; });
  // A time equal to the last key's has no later key, so it takes the last value.
  if (end == keys_.end()) return keys_.back().value;
  if (end == keys_.begin()) return keys_.front().value;
  const Keyframe& a = *(end - 1);
  const Keyframe& b = *end;
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Weights of the two values (h00, h01) and the two tangents (h10, h11). Tangents are slopes per
  // unit of time while s runs from 0 to 1, hence their factor span below. With flat tangents and
  // values 0 and 10, s = 0.25 gives h01 = 0.15625 and a result of 1.5625.
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

bool AnimationCurve::FromJson(const Json& j, AnimationCurve& out, std::string& error) {
  if (!j.is_object()) {
    error = "a curve is not a JSON object";
    return false;
  }
  AnimationCurve curve;
  if (auto keys = j.find("keys"); keys != j.end()) {
    if (!keys->is_array()) {
      error = "a curve's \"keys\" is not an array";
      return false;
    }
    std::vector<Keyframe> read;
    read.reserve(keys->size());
    for (const auto& k : *keys) {
      Keyframe key;
      if (!k.is_object() || !k.contains("time") || !k.contains("value") || !ReadNumber(k, "time", key.time) ||
          !ReadNumber(k, "value", key.value) || !ReadNumber(k, "inTangent", key.inTangent) ||
          !ReadNumber(k, "outTangent", key.outTangent)) {
        error = "a curve key needs a numeric \"time\" and \"value\" (tangents are numbers too)";
        return false;
      }
      read.push_back(key);
    }
    curve.Keys(std::move(read));
  }
  if (!ReadWrap(j, "preWrapMode", curve.preWrapMode, error) ||
      !ReadWrap(j, "postWrapMode", curve.postWrapMode, error))
    return false;
  out = std::move(curve);
  return true;
}

Json AnimationCurve::ToJson() const {
  Json keys = Json::array();
  for (const Keyframe& k : keys_) {
    keys.push_back(
        Json{{"time", k.time}, {"value", k.value}, {"inTangent", k.inTangent}, {"outTangent", k.outTangent}});
  }
  return Json{{"keys", std::move(keys)},
              {"preWrapMode", kWrapNames[static_cast<int>(preWrapMode)]},
              {"postWrapMode", kWrapNames[static_cast<int>(postWrapMode)]}};
}

}  // namespace engine
