/*
 * Builds a read-only animator definition from JSON and looks up its states and parameters. Parse
 * reads parameters, then states, the default state and finally transitions, because transitions
 * store states as indices and their conditions must name a known parameter. The first problem ends
 * the parse with null and a message in `error`, and the half-built definition is dropped. Lookups
 * scan in definition order, so a returned index is a position in `states`.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "engine/resources/JsonMember.h"

namespace engine {

// The unsigned arithmetic wraps modulo 2^32, and results from 2^31 up become negative in the cast,
// so a negative hash is normal. Reading the bytes as unsigned char keeps those of non-ASCII names
// from being sign-extended into the upper bits.
int32_t AnimatorHash(std::string_view name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int32_t>(h);
}

int32_t AnimatorController::FindState(std::string_view state) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].clip.name == state) return static_cast<int32_t>(i);
  }
  return -1;
}

// Hashes the state names again on each call. If two names share a hash, the earlier state wins.
int32_t AnimatorController::FindStateByHash(int32_t hash) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (AnimatorHash(states[i].clip.name) == hash) return static_cast<int32_t>(i);
  }
  return -1;
}

// The pointer leads into `parameters`, so it lasts only as long as the controller and that vector
// stay unchanged.
const AnimatorParameter* AnimatorController::FindParameter(std::string_view parameter) const {
  for (const auto& p : parameters) {
    if (p.name == parameter) return &p;
  }
  return nullptr;
}

namespace {

// Matching is exact and case-sensitive; an empty result makes Parse reject the parameter.
std::optional<AnimatorParameterType> ParameterType(const std::string& s) {
  if (s == "bool") return AnimatorParameterType::Bool;
  if (s == "int") return AnimatorParameterType::Int;
  if (s == "float") return AnimatorParameterType::Float;
  if (s == "trigger") return AnimatorParameterType::Trigger;
  return std::nullopt;
}

std::optional<AnimatorConditionMode> ConditionMode(const std::string& s) {
  if (s == "if") return AnimatorConditionMode::If;
  if (s == "ifNot") return AnimatorConditionMode::IfNot;
  if (s == "greater") return AnimatorConditionMode::Greater;
  if (s == "less") return AnimatorConditionMode::Less;
  if (s == "equals") return AnimatorConditionMode::Equals;
  if (s == "notEqual") return AnimatorConditionMode::NotEqual;
  return std::nullopt;
}

}  // namespace

AnimatorControllerPtr AnimatorController::Parse(const Json& document, std::string name, std::string& error) {
  if (!document.is_object()) {
    error = "an animator definition is not a JSON object";
    return nullptr;
  }
  auto c = std::make_shared<AnimatorController>();
  c->name = std::move(name);
  // Stands in for a missing section. It is a named local because the three references below may
  // bind to it and are used until the end of the parse.
  const Json empty = Json::array();
  const Json& parameters = document.contains("parameters") ? document["parameters"] : empty;
  const Json& states = document.contains("states") ? document["states"] : empty;
  const Json& transitions = document.contains("transitions") ? document["transitions"] : empty;
  if (!parameters.is_array() || !states.is_array() || !transitions.is_array()) {
    error = "\"parameters\", \"states\" and \"transitions\" must be arrays";
    return nullptr;
  }
  for (const auto& p : parameters) {
    if (!p.is_object() || !p.contains("name") || !p["name"].is_string()) {
      error = "a parameter needs a \"name\"";
      return nullptr;
    }
    auto type = ParameterType(JsonMember(p, "type", std::string("float")));
    if (!type) {
      error = "parameter '" + p["name"].get<std::string>() + "' has an unknown type";
      return nullptr;
    }
    // Every kind of default is kept as a float: true becomes 1, the number 3 becomes 3.0, and a
    // string or other kind leaves 0.
    float def = 0;
    if (auto d = p.find("default"); d != p.end()) {
      if (d->is_boolean()) def = d->get<bool>() ? 1.0f : 0.0f;
      else if (d->is_number()) def = d->get<float>();
    }
    c->parameters.push_back({p["name"].get<std::string>(), *type, def});
  }
  for (const auto& s : states) {
    AnimatorStateDefinition state;
    if (!AnimationClip::FromJson(s, state.clip, error)) return nullptr;
    // FindState sees only the states already added, so the second of two states named "Idle" fails
    // here. Names must be unique because transitions and the default state refer to them.
    if (state.clip.name.empty() || c->FindState(state.clip.name) >= 0) {
      error = "every state needs a name of its own ('" + state.clip.name + "')";
      return nullptr;
    }
    state.tag = JsonMember(s, "tag", std::string());
    state.speed = JsonMember(s, "speed", 1.0f);
    c->states.push_back(std::move(state));
  }
  if (c->states.empty()) {
    error = "an animator needs at least one state";
    return nullptr;
  }
  // Without this member `defaultState` stays 0, which is a valid index because an empty state list
  // was refused above.
  if (auto d = document.find("defaultState"); d != document.end()) {
    c->defaultState = d->is_string() ? c->FindState(d->get<std::string>()) : -1;
    if (c->defaultState < 0) {
      error = "\"defaultState\" names no state";
      return nullptr;
    }
  }
  for (const auto& t : transitions) {
    if (!t.is_object() || !t.contains("to") || !t["to"].is_string()) {
      error = "a transition needs a \"to\" state";
      return nullptr;
    }
    AnimatorTransition transition;
    std::string from = JsonMember(t, "from", std::string("*"));
    // Here -1 means any state, but FindState also returns -1 for an unknown name. The check below
    // therefore looks at the text too: "*" passes with -1, while a misspelt "Idel" is refused.
    transition.from = from == "*" ? -1 : c->FindState(from);
    transition.to = c->FindState(t["to"].get<std::string>());
    if ((from != "*" && transition.from < 0) || transition.to < 0) {
      error = "transition " + from + " -> " + t["to"].get<std::string>() + " names an unknown state";
      return nullptr;
    }
    transition.duration = std::max(0.0f, JsonMember(t, "duration", 0.0f));
    // An exit time that is absent or not a number stays unset, which differs from an exit time of
    // 0.
    if (auto e = t.find("exitTime"); e != t.end() && e->is_number()) transition.exitTime = e->get<float>();
    if (auto conditions = t.find("conditions"); conditions != t.end()) {
      if (!conditions->is_array()) {
        error = "a transition's \"conditions\" is not an array";
        return nullptr;
      }
      for (const auto& k : *conditions) {
        // A condition without a mode counts as "if"; an entry that is not an object has no mode
        // and fails the check below.
        auto mode = k.is_object() ? ConditionMode(JsonMember(k, "mode", std::string("if"))) : std::nullopt;
        std::string parameter = JsonMember(k, "parameter", std::string());
        if (!mode || c->FindParameter(parameter) == nullptr) {
          error = "a condition names an unknown parameter or mode ('" + parameter + "')";
          return nullptr;
        }
        transition.conditions.push_back({parameter, *mode, JsonMember(k, "threshold", 0.0f)});
      }
    }
    c->transitions.push_back(std::move(transition));
  }
  return c;
}

}  // namespace engine
