/*
 * Finds which events of a clip fall inside a stretch of playing time, and turns clips into JSON
 * and back. The players pass EventsBetween a time that keeps growing over the loops, so the loop
 * arithmetic lives here and not in them.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/resources/JsonMember.h"

namespace engine {
namespace {
// A huge frame time on a short looping clip must not spin; later loops are skipped.
constexpr int kMaxLoopsPerStep = 64;
}  // namespace

void AnimationClip::EventsBetween(float from, float to,
                                  const std::function<bool(const AnimationEvent&)>& visit) const {
  // Time that stands still or runs backwards passes no events.
  if (events.empty() || !(to > from)) return;
  // Pointers are sorted because the method is const and the list keeps its own order; the stable
  // sort leaves events of equal time in list order.
  std::vector<const AnimationEvent*> ordered;
  for (const auto& e : events) ordered.push_back(&e);
  std::stable_sort(ordered.begin(), ordered.end(), [](auto* a, auto* b) { return a->time < b->time; });
  if (!loop || length <= 0) {
    for (const AnimationEvent* e : ordered) {
      if (e->time >= from && e->time < to && !visit(*e)) return;
    }
    return;
  }
  // With length 2, a step from 3.5 to 4.5 covers cycles 1 and 2; an event at 0.25 falls at 2.25,
  // which is too early, and at 4.25, which fires.
  int first = static_cast<int>(std::floor(from / length));
  int last = static_cast<int>(std::floor(to / length));
  last = std::min(last, first + kMaxLoopsPerStep);
  for (int cycle = first; cycle <= last; ++cycle) {
    const float base = static_cast<float>(cycle) * length;
    for (const AnimationEvent* e : ordered) {
      // An event past the length would land inside the next loop, so a looping clip skips it.
      if (e->time > length) continue;
      float at = base + e->time;
      if (at >= from && at < to && !visit(*e)) return;
    }
  }
}

bool AnimationClip::FromJson(const Json& j, AnimationClip& out, std::string& error) {
  if (!j.is_object()) {
    error = "a clip is not a JSON object";
    return false;
  }
  // Filled apart from the result, so a failure at any later check leaves the caller's clip as it
  // was.
  AnimationClip clip;
  if (auto n = j.find("name"); n != j.end()) {
    if (!n->is_string()) {
      error = "a clip's \"name\" is not a text";
      return false;
    }
    clip.name = n->get<std::string>();
  }
  if (auto l = j.find("length"); l != j.end()) {
    if (!l->is_number() || l->get<double>() < 0) {
      error = "clip '" + clip.name + "': \"length\" is not a number of seconds";
      return false;
    }
    clip.length = l->get<float>();
  }
  if (auto l = j.find("loop"); l != j.end() && l->is_boolean()) clip.loop = l->get<bool>();
  if (auto events = j.find("events"); events != j.end()) {
    if (!events->is_array()) {
      error = "clip '" + clip.name + "': \"events\" is not an array";
      return false;
    }
    for (const auto& e : *events) {
      if (!e.is_object() || !e.contains("function") || !e["function"].is_string() ||
          (e.contains("time") && !e["time"].is_number())) {
        error = "clip '" + clip.name + "': an event needs a \"function\" name and a numeric \"time\"";
        return false;
      }
      AnimationEvent event;
      event.time = JsonMember(e, "time", 0.0f);
      event.functionName = e["function"].get<std::string>();
      // The first member of the right kind wins, in the order int, float, string, bool. An "int"
      // of 1.5 is passed over, while a "float" of 2 is accepted because whole numbers count as
      // numbers.
      if (auto i = e.find("int"); i != e.end() && i->is_number_integer()) event.parameter = i->get<int32_t>();
      else if (auto f = e.find("float"); f != e.end() && f->is_number()) event.parameter = f->get<float>();
      else if (auto s = e.find("string"); s != e.end() && s->is_string())
        event.parameter = s->get<std::string>();
      else if (auto b = e.find("bool"); b != e.end() && b->is_boolean()) event.parameter = b->get<bool>();
      clip.events.push_back(std::move(event));
    }
  }
  out = std::move(clip);
  return true;
}

Json AnimationClip::ToJson() const {
  Json events_json = Json::array();
  for (const auto& e : events) {
    Json event{{"time", e.time}, {"function", e.functionName}};
    // Writes the member that matches the held type, so FromJson restores the same kind; an event
    // without an argument gets none of the four.
    if (auto* i = std::get_if<int32_t>(&e.parameter)) event["int"] = *i;
    else if (auto* f = std::get_if<float>(&e.parameter)) event["float"] = *f;
    else if (auto* s = std::get_if<std::string>(&e.parameter)) event["string"] = *s;
    else if (auto* b = std::get_if<bool>(&e.parameter)) event["bool"] = *b;
    events_json.push_back(std::move(event));
  }
  return Json{{"name", name}, {"length", length}, {"loop", loop}, {"events", std::move(events_json)}};
}

}  // namespace engine
