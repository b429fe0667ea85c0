#include "Script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace app {
namespace {

constexpr double kDefaultSceneWait = 60;

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Splits off the first word; the rest keeps its inner blanks.
std::string TakeWord(std::string& rest) {
  rest = Trimmed(rest);
  const size_t end = rest.find_first_of(" \t");
  std::string word = rest.substr(0, end);
  rest = end == std::string::npos ? "" : Trimmed(rest.substr(end));
  return word;
}

std::optional<double> Number(const std::string& word) {
  double value = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (word.empty() || error != std::errc() || end != word.data() + word.size() || !std::isfinite(value) ||
      value < 0)
    return std::nullopt;
  return value;
}

// The component on the active object at a path or of a name.
template <class T>
T* Target(const std::string& pathOrName) {
  engine::GameObject* object = engine::GameObject::Find(pathOrName);
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

std::optional<Script> Script::Parse(const std::string& text, std::string& error) {
  Script script;
  std::istringstream lines(text);
  std::string raw;
  int number = 0;
  while (std::getline(lines, raw)) {
    ++number;
    std::string rest = Trimmed(raw);
    if (rest.empty() || rest[0] == '#') continue;
    ScriptCommand command;
    command.line = number;
    std::string word = TakeWord(rest);
    if (word == "optional") {
      command.optional = true;
      word = TakeWord(rest);
      if (word != "press" && word != "type") {
        error = "line " + std::to_string(number) + ": only press and type can be optional";
        return std::nullopt;
      }
    }
    auto bad = [&](const std::string& why) {
      error = "line " + std::to_string(number) + ": " + why;
      return std::nullopt;
    };
    if (word == "frames" || word == "seconds") {
      auto amount = Number(TakeWord(rest));
      if (!amount || !rest.empty()) return bad(word + " takes one number");
      if (word == "frames" && *amount != std::floor(*amount)) return bad("frames takes a whole number");
      command.kind = word == "frames" ? ScriptCommand::Kind::Frames : ScriptCommand::Kind::Seconds;
      command.amount = *amount;
    } else if (word == "until-scene") {
      command.kind = ScriptCommand::Kind::UntilScene;
      command.target = TakeWord(rest);
      if (command.target.empty()) return bad("until-scene takes a scene name");
      command.amount = kDefaultSceneWait;
      if (!rest.empty()) {
        auto limit = Number(TakeWord(rest));
        if (!limit || !rest.empty()) return bad("until-scene takes a scene name and seconds");
        command.amount = *limit;
      }
    } else if (word == "press") {
      command.kind = ScriptCommand::Kind::Press;
      command.target = rest;
      if (command.target.empty()) return bad("press takes a target");
    } else if (word == "type") {
      command.kind = ScriptCommand::Kind::Type;
      command.target = TakeWord(rest);
      command.text = rest;
      if (command.target.empty()) return bad("type takes a target and a text");
    } else if (word == "key") {
      command.kind = ScriptCommand::Kind::Key;
      command.target = TakeWord(rest);
      if (!rest.empty() || !engine::KeyCodeFromName(command.target)) return bad("key takes one key name");
    } else if (word == "expect") {
      if (TakeWord(rest) != "scene") return bad("expect takes \"scene NAME\"");
      command.kind = ScriptCommand::Kind::ExpectScene;
      command.target = TakeWord(rest);
      if (command.target.empty() || !rest.empty()) return bad("expect scene takes one scene name");
    } else {
      return bad("unknown command \"" + word + "\"");
    }
    script.commands_.push_back(std::move(command));
  }
  return script;
}

std::optional<Script> Script::Load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), error);
}

// An optional command passes over a missing target; any other fails on it.
bool Script::Missing(const ScriptCommand& command, const std::string& what) {
  if (command.optional) return true;
  Fail(command, "no active " + what + " at " + command.target);
  return false;
}

Script::State Script::Fail(const ScriptCommand& command, const std::string& reason) {
  failure_ = "line " + std::to_string(command.line) + ": " + reason;
  return State::Failed;
}

Script::State Script::Advance(engine::Engine& engine, float frameSeconds) {
  if (!failure_.empty()) return State::Failed;
  while (next_ < commands_.size()) {
    const ScriptCommand& command = commands_[next_];
    if (!Run(command, engine, frameSeconds)) return failure_.empty() ? State::Running : State::Failed;
    waiting_ = false;
    waited_ = 0;
    ++next_;
  }
  return State::Finished;
}

bool Script::Run(const ScriptCommand& command, engine::Engine& engine, float frameSeconds) {
  using Kind = ScriptCommand::Kind;
  const std::string& active = engine.Scenes().ActiveScene().name;
  switch (command.kind) {
    case Kind::Frames:
    case Kind::Seconds: {
      // The first call starts the wait; each later call stands for one frame that has run.
      if (waiting_) waited_ += command.kind == Kind::Frames ? 1.0 : frameSeconds;
      waiting_ = true;
      // Half a frame of slack keeps float steps from adding one frame too many.
      const double slack = command.kind == Kind::Frames ? 0.0 : frameSeconds * 0.5;
      return waited_ + slack >= command.amount;
    }
    case Kind::UntilScene:
      if (active == command.target) return true;
      if (waiting_) waited_ += frameSeconds;
      waiting_ = true;
      if (waited_ > command.amount) {
        Fail(command, "scene " + command.target + " not reached (active: " + active + ")");
      }
      return false;
    case Kind::Press:
      if (auto* button = Target<engine::Button>(command.target)) {
        button->Press();
        return true;
      }
      return Missing(command, "button");
    case Kind::Type:
      if (auto* field = Target<engine::InputField>(command.target)) {
        field->text(command.text);
        return true;
      }
      return Missing(command, "input field");
    case Kind::Key:
      engine.Module<engine::Input>().TapKey(*engine::KeyCodeFromName(command.target));
      return true;
    case Kind::ExpectScene:
      if (active != command.target) {
        Fail(command, "expected scene " + command.target + ", active is " + active);
        return false;
      }
      return true;
  }
  return true;
}

}  // namespace app
