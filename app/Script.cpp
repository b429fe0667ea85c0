/*
 * Reads a script of one command per line and plays it against the running engine. Parsing checks
 * each line's words before anything runs, so the player can rely on well-formed commands. The
 * caller then advances the script frame by frame: commands run in order until one has to wait, and
 * that one is asked again on the next call. Waiting commands share a few progress fields, which
 * are cleared between commands. The first failure is kept and ends the script for good.
 */
#include "Script.h"

#include <charconv>
#include <cmath>
#include <glm/glm.hpp>
#include <memory>
#include <sstream>
#include <utility>

#include "Output.h"
#include "ScriptDisplay.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/resources/FileRead.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "platform/Services.h"

namespace app {
namespace {

// Presses at the start of the next frame, as a finger's press comes inside one: a scene the press
// loads then opens at that frame's end instead of under the button's own handlers.
void PressInNextFrame(engine::Engine& engine, engine::Button& button) {
  // Shared, because the hook's number is known only after the function that needs it has been
  // handed over. The function removes its own hook, so the press happens once.
  auto id = std::make_shared<engine::Engine::HookId>(0);
  // Looked up again when the hook runs; if the button is gone by then, nothing is pressed.
  engine::Ref<engine::Button> pressed(&button);
  *id = engine.AddHook(engine::Phase::FrameStart, [&engine, pressed, id] {
    engine.RemoveHook(*id);
    if (engine::Button* target = pressed.Get()) target->Press();
  });
}

// Both waits are in real seconds, not game time. This one is only a default that a script line can
// replace; the one for `expect` is fixed.
constexpr double kDefaultSceneWait = 60;
constexpr double kExpectWait = 60;
// Ten years: more than any timer of the game runs, far less than a date-time can hold.
constexpr double kMaxClockStep = 10.0 * 365 * 24 * 3600;
// Moves between touching down and lifting, each covering a fifth of the way.
constexpr int kDragSteps = 5;
constexpr int32_t kFinger = 0;

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Splits off the first word; the rest keeps its inner blanks.
std::string TakeWord(std::string& rest) {
  // With nothing left, the word comes back empty, which the parser takes as a missing argument.
  rest = Trimmed(rest);
  const size_t end = rest.find_first_of(" \t");
  std::string word = rest.substr(0, end);
  rest = end == std::string::npos ? "" : Trimmed(rest.substr(end));
  return word;
}

// Splits off the last word; the rest keeps its inner blanks.
std::string TakeLastWord(std::string& rest) {
  rest = Trimmed(rest);
  const size_t start = rest.find_last_of(" \t");
  // A single word is handed back and leaves `rest` empty, so `hold 2` ends up without a target and
  // is refused.
  if (start == std::string::npos) return std::exchange(rest, "");
  std::string word = rest.substr(start + 1);
  rest = Trimmed(rest.substr(0, start));
  return word;
}

std::optional<double> SignedNumber(const std::string& word) {
  double value = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be a number. "inf" and "nan" parse as numbers too, hence the extra test
  // for a finite value.
  if (word.empty() || error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::optional<double> Number(const std::string& word) {
  auto value = SignedNumber(word);
  if (!value || *value < 0) return std::nullopt;
  return value;
}

// The active object at a path or of a name; a path ending in "#N" names the N-th (from 0) of
// the active children of that name under the path before it, for rows of equal slots.
engine::GameObject* FindTarget(const std::string& target) {
  const size_t hash = target.rfind('#');
  const size_t slash = target.rfind('/');
  // A target that does not fit the "path/name#digits" shape is looked up as it stands, so a name
  // may contain a # for other reasons. The last test refuses an empty name, as in "Bag/#2".
  if (hash == std::string::npos || slash == std::string::npos || hash < slash || hash + 1 == target.size() ||
      target.find_first_not_of("0123456789", hash + 1) != std::string::npos || hash - slash < 2)
    return engine::GameObject::Find(target);
  engine::GameObject* parent = engine::GameObject::Find(target.substr(0, slash));
  // More than nine digits is refused before converting, so `std::stoul` cannot overflow and throw.
  if (parent == nullptr || hash + 1 + 9 < target.size()) return nullptr;
  // For "Bag/Slot#2" the slash is at 3 and the hash at 8, which gives the name "Slot" under "Bag"
  // and skips two matches before returning the third.
  const std::string name = target.substr(slash + 1, hash - slash - 1);
  size_t wanted = std::stoul(target.substr(hash + 1));
  for (engine::GameObject* child : parent->Children()) {
    // Inactive children are not counted, so the same number can mean another row once one is
    // switched off.
    if (child->Name() != name || !child->ActiveInHierarchy()) continue;
    if (wanted == 0) return child;
    --wanted;
  }
  return nullptr;
}

// The component on the active object at a path or of a name.
template <class T>
T* Target(const std::string& pathOrName) {
  engine::GameObject* object = FindTarget(pathOrName);
  return object ? object->GetComponent<T>() : nullptr;
}

// Where a finger touches `target`: the middle of a user-interface rectangle on a screen-space
// canvas, else where the main camera sees the object. Nothing, with the reason, when it is not
// there or not on the screen.
std::optional<glm::vec2> ScreenPointOf(engine::Engine& engine, const std::string& target, std::string& why) {
  engine::GameObject* object = FindTarget(target);
  if (object == nullptr) {
    why = "no active object at " + target;
    return std::nullopt;
  }
  glm::vec2 point;
  const auto* rect = object->GetComponent<engine::RectTransform>();
  engine::Canvas* canvas = object->GetComponentInParent<engine::Canvas>();
  // Only a rectangle on a canvas outside world space has its place on the screen directly; a
  // world-space canvas goes through the camera like any other object.
  if (rect != nullptr && canvas != nullptr &&
      canvas->RootCanvas()->renderMode != engine::RenderMode::WorldSpace) {
    point = rect->ScreenRect().Center();
  } else {
    engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
      why = "no main camera sees " + target;
      return std::nullopt;
    }
    const glm::vec3 seen = camera->WorldToScreenPoint(object->transform().Position());
    // Depth is tested before x and y, because a point behind the camera can still project to
    // coordinates that look as if they were on the screen.
    if (seen.z <= 0) {
      why = target + " is behind the camera";
      return std::nullopt;
    }
    point = {seen.x, seen.y};
  }
  const auto& screen = engine.Module<engine::Screen>();
  // The edges count as on the screen: on one 1920 wide, x = 1920 still passes.
  if (point.x < 0 || point.y < 0 || point.x > static_cast<float>(screen.Width()) ||
      point.y > static_cast<float>(screen.Height())) {
    why = target + " is off the screen";
    return std::nullopt;
  }
  return point;
}

}  // namespace

std::optional<Script> Script::Parse(const std::string& text, std::string& error) {
  using Kind = ScriptCommand::Kind;
  Script script;
  std::istringstream lines(text);
  std::string raw;
  int number = 0;
  while (std::getline(lines, raw)) {
    // Counts blank and comment lines too, so the number in an error matches the line in the file.
    ++number;
    std::string rest = Trimmed(raw);
    if (rest.empty() || rest[0] == '#') continue;
    ScriptCommand command;
    command.line = number;
    std::string word = TakeWord(rest);
    if (word == "optional") {
      command.optional = true;
      word = TakeWord(rest);
      // Limited to the two commands that pass a missing target through `Missing`, the one place
      // where the flag is read.
      if (word != "press" && word != "type") {
        error = "line " + std::to_string(number) + ": only press and type can be optional";
        return std::nullopt;
      }
    }
    // Sets the reason and yields the empty result in one go, so a caller can simply return it.
    auto bad = [&](const std::string& why) {
      error = "line " + std::to_string(number) + ": " + why;
      return std::nullopt;
    };
    if (word == "frames" || word == "seconds") {
      auto amount = Number(TakeWord(rest));
      // Words left over after the expected ones refuse the line instead of being ignored; the
      // other fixed-form commands do the same.
      if (!amount || !rest.empty()) return bad(word + " takes one number");
      if (word == "frames" && *amount != std::floor(*amount)) return bad("frames takes a whole number");
      command.kind = word == "frames" ? Kind::Frames : Kind::Seconds;
      command.amount = *amount;
    } else if (word == "until-scene") {
      command.kind = Kind::UntilScene;
      command.target = TakeWord(rest);
      if (command.target.empty()) return bad("until-scene takes a scene name");
      command.amount = kDefaultSceneWait;
      if (!rest.empty()) {
        auto limit = Number(TakeWord(rest));
        if (!limit || !rest.empty()) return bad("until-scene takes a scene name and seconds");
        command.amount = *limit;
      }
    } else if (word == "press" || word == "tap") {
      command.kind = word == "press" ? Kind::Press : Kind::Tap;
      // The target is the whole rest of the line, so object names may contain blanks here. `type`
      // and `drag` split at blanks and need targets without them.
      command.target = rest;
      if (command.target.empty()) return bad(word + " takes a target");
    } else if (word == "type") {
      command.kind = Kind::Type;
      command.target = TakeWord(rest);
      // May be empty, which gives the field an empty text.
      command.text = rest;
      if (command.target.empty()) return bad("type takes a target and a text");
    } else if (word == "key") {
      command.kind = Kind::Key;
      command.target = TakeWord(rest);
      // The key name is checked here because the player uses the looked-up key without testing it
      // again.
      if (!rest.empty() || !engine::KeyCodeFromName(command.target)) return bad("key takes one key name");
    } else if (word == "axis") {
      command.kind = Kind::Axis;
      command.target = TakeWord(rest);
      auto value = SignedNumber(TakeWord(rest));
      auto seconds = Number(TakeWord(rest));
      // The words are taken in order before this test. A missing one arrives as an empty word,
      // which is no number, so a short line fails here too.
      if (command.target.empty() || !value || !seconds || !rest.empty() || *value < -1 || *value > 1)
        return bad("axis takes a name, a value from -1 to 1 and seconds");
      command.amount = *value;
      command.seconds = *seconds;
    } else if (word == "hold") {
      command.kind = Kind::Hold;
      // Taken from the end so that the target can hold blanks: `hold Fire Button 1.5` holds "Fire
      // Button" for 1.5 seconds.
      auto seconds = Number(TakeLastWord(rest));
      command.target = rest;
      if (command.target.empty() || !seconds) return bad("hold takes a target and seconds");
      command.seconds = *seconds;
    } else if (word == "drag") {
      command.kind = Kind::Drag;
      command.target = TakeWord(rest);
      command.text = TakeWord(rest);
      if (command.target.empty() || command.text.empty() || !rest.empty())
        return bad("drag takes two targets without blanks");
    } else if (word == "clock") {
      command.kind = Kind::Clock;
      const std::string step = TakeWord(rest);
      // The plus sign is required: "+60" gives 60, while "60", "+" and "+-5" are refused.
      auto seconds = step.size() > 1 && step[0] == '+' ? Number(step.substr(1)) : std::nullopt;
      if (!seconds || !rest.empty() || *seconds > kMaxClockStep)
        return bad("clock takes +SECONDS (at most ten years)");
      command.seconds = *seconds;
    } else if (word == "expect") {
      if (rest.empty()) return bad("expect takes \"scene NAME\" or a text");
      // A copy, so that `rest` is still whole if this turns out to be a text. Only the exact first
      // word "scene" selects the scene form; "scenes loaded" is an expected text.
      std::string scene = rest;
      if (TakeWord(scene) == "scene") {
        command.kind = Kind::ExpectScene;
        command.target = TakeWord(scene);
        if (command.target.empty() || !scene.empty()) return bad("expect scene takes one scene name");
      } else {
        command.kind = Kind::ExpectText;
        command.text = rest;
      }
    } else if (word == "screenshot" || word == "click") {
      command.kind = word == "screenshot" ? Kind::Screenshot : Kind::Click;
      command.target = rest;
      if (command.target.empty())
        return bad(word + (word == "click" ? " takes a target" : " takes a file name"));
    } else {
      return bad("unknown command \"" + word + "\"");
    }
    script.commands_.push_back(std::move(command));
  }
  return script;
}

std::optional<Script> Script::Load(const std::string& path, std::string& error) {
  // The size is checked before anything is read.
  engine::FileRead read = engine::ReadFile(path, kMaxBytes);
  if (!read) {
    error = read.error;
    return std::nullopt;
  }
  return Parse(*read.bytes, error);
}

// An optional command passes over a missing target; any other fails on it.
bool Script::Missing(const ScriptCommand& command, const std::string& what) {
  // True tells the caller that the command is done, so the script moves on as if it had succeeded.
  if (command.optional) return true;
  Fail(command, "no active " + what + " at " + command.target);
  return false;
}

// Recording the reason is what stops the script: `Advance` looks at `failure_`, and `Run` reports
// only that it is not done.
Script::State Script::Fail(const ScriptCommand& command, const std::string& reason) {
  failure_ = "line " + std::to_string(command.line) + ": " + reason;
  return State::Failed;
}

void Script::Interrupt(const std::string& reason) {
  // The first reason stands; a later interruption does not replace it.
  if (!failure_.empty()) return;
  // With the script done, the reason is stored without a line number; otherwise the current
  // command lends its line.
  if (Done()) {
    failure_ = reason;
    return;
  }
  Fail(commands_[next_], reason);
}

// Restarts the clock while `waiting_` is still false, so callers must ask for the time before they
// set that flag. Setting it first would measure from an earlier command's start.
double Script::RealWaited() {
  if (!waiting_) real_start_ = real_clock_();
  return real_clock_() - real_start_;
}

Script::State Script::Advance(engine::Engine& engine, float frameSeconds) {
  if (!failure_.empty()) return State::Failed;
  // Commands that finish at once share a call: `type`, `key` and `frames 2` in a row do the typing
  // and the key press and start the wait before the next frame runs.
  while (next_ < commands_.size()) {
    const ScriptCommand& command = commands_[next_];
    // False from `Run` means either "ask again next frame" or "failed"; the failure text tells
    // them apart.
    if (!Run(command, engine, frameSeconds)) return failure_.empty() ? State::Running : State::Failed;
    // Cleared only when a command is done. Left as they were, the next wait would begin with this
    // one's time, and the next touch would take itself for one already under way.
    waiting_ = false;
    waited_ = 0;
    steps_ = 0;
    ++next_;
  }
  return State::Finished;
}

bool Script::Run(const ScriptCommand& command, engine::Engine& engine, float frameSeconds) {
  using Kind = ScriptCommand::Kind;
  const std::string& active = engine.Scenes().ActiveScene().name;
  // Half a frame of slack keeps float steps from adding one frame too many.
  const double slack = frameSeconds * 0.5;
  switch (command.kind) {
    case Kind::Frames:
    case Kind::Seconds:
      // The first call starts the wait; each later call stands for one frame that has run.
      if (waiting_) waited_ += command.kind == Kind::Frames ? 1.0 : frameSeconds;
      waiting_ = true;
      // `frames 2` sees 0, 1 and 2 on three calls and ends on the third. `seconds 0.05` at 1/60 s
      // has 0.033 + 0.008 after two frames, which is too little, and 0.050 + 0.008 after three. An
      // amount of 0 ends on the first call.
      return waited_ + (command.kind == Kind::Frames ? 0.0 : slack) >= command.amount;
    case Kind::UntilScene: {
      // Looked at before the time, so a scene that is up counts even when the limit has just
      // passed.
      if (active == command.target) return true;
      const double waited = RealWaited();
      waiting_ = true;
      if (waited > command.amount) {
        Fail(command, "scene " + command.target + " not reached (active: " + active + ")");
      }
      return false;
    }
    case Kind::Press:
      if (waiting_) return true;  // pressed in the frame that has just run
      if (auto* button = Target<engine::Button>(command.target)) {
        PressInNextFrame(engine, *button);
        // Holds the script until the frame with the press has run, so the next command sees what
        // the press did.
        waiting_ = true;
        return false;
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
    case Kind::Axis: {
      auto& input = engine.Module<engine::Input>();
      if (waiting_) waited_ += frameSeconds;
      waiting_ = true;
      // At least one frame of positive length must pass with the axis set, so `axis Horizontal 1
      // 0` still moves it for one frame before it goes back to 0.
      if (waited_ > 0 && waited_ + slack >= command.seconds) {
        input.SetAxis(command.target, 0);
        return true;
      }
      input.SetAxis(command.target, static_cast<float>(command.amount));
      return false;
    }
    case Kind::Tap:
    case Kind::Hold:
    case Kind::Drag: return RunTouch(command, engine, frameSeconds);
    case Kind::Clock:
      // The order matters: the current services are asked for only once some are installed. A
      // device that refuses the step fails the command as well.
      if (!platform::Installed() ||
          !platform::Current().Device().Advance(std::chrono::duration_cast<platform::TickSpan>(
              std::chrono::duration<double>(command.seconds)))) {
        Fail(command, "the device clock cannot be moved");
        return false;
      }
      return true;
    case Kind::ExpectScene:
      // Judged at once, without waiting; `until-scene` is the command that waits.
      if (active != command.target) {
        Fail(command, "expected scene " + command.target + ", active is " + active);
        return false;
      }
      return true;
    case Kind::ExpectText: return RunExpectText(command);
    case Kind::Screenshot: {
      // The reason used when there is no display at all; otherwise the display is handed this text
      // to replace with its own.
      std::string error = "no display to draw on";
      if (display_ == nullptr || !display_->Screenshot(command.target, error)) {
        Fail(command, "screenshot " + command.target + ": " + error);
        return false;
      }
      return true;
    }
    case Kind::Click: {
      std::string why;
      // The point is worked out now, from where the target is in this frame, and must be on the
      // screen.
      const auto point = ScreenPointOf(engine, command.target, why);
      if (!point) {
        Fail(command, why);
        return false;
      }
      std::string error = "no window";
      if (display_ == nullptr || !display_->Click(*point, error)) {
        Fail(command, "click " + command.target + ": " + error);
        return false;
      }
      return true;
    }
  }
  return true;
}

// A touch runs over frames: down in the first, then held or moved, and up in the last.
bool Script::RunTouch(const ScriptCommand& command, engine::Engine& engine, float frameSeconds) {
  using Kind = ScriptCommand::Kind;
  auto& input = engine.Module<engine::Input>();
  // Zero steps means that the finger is not down yet. Returning false without a failure while an
  // old lift is pending leaves the count at zero, so the same start is tried again next frame.
  if (steps_ == 0) {
    // The finger's last lift has not reached a frame yet: a new touch would take its place and
    // whatever the finger held would never hear it let go.
    for (const engine::Touch& t : input.Touches()) {
      if (t.fingerId == kFinger &&
          (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled))
        return false;
    }
    std::string why;
    auto from = ScreenPointOf(engine, command.target, why);
    // Both ends of a drag are fixed before the finger goes down, so a target that moves later is
    // not followed. When the start is missing, the end is not looked up and `why` keeps the
    // start's reason.
    auto to = command.kind == Kind::Drag && from ? ScreenPointOf(engine, command.text, why) : from;
    if (!from || !to) {
      Fail(command, why);
      return false;
    }
    // The user interface hears fingers only once its event system runs.
    engine.Module<engine::EventSystem>();
    touch_from_ = *from;
    touch_to_ = *to;
    input.BeginTouch(kFinger, touch_from_);
    steps_ = 1;
    waiting_ = true;
    return false;
  }
  // A tap has no case of its own below and goes straight to the lift, so it is down on one call
  // and up on the next.
  ++steps_;
  switch (command.kind) {
    case Kind::Hold:
      waited_ += frameSeconds;
      // Time counts from the call after the touch began, with the same half frame of slack as the
      // other waits. A hold of 0 seconds lifts on its second call, like a tap.
      if (waited_ + frameSeconds * 0.5 < command.seconds) return false;
      break;
    case Kind::Drag:
      if (steps_ <= kDragSteps + 1) {
        // Steps 2 to 6 give shares 0.2 to 1.0: a drag from x = 100 to 200 passes 120, 140, 160,
        // 180 and 200. The seventh call lifts the finger at the end point.
        const float share = static_cast<float>(steps_ - 1) / static_cast<float>(kDragSteps);
        input.MoveTouch(kFinger, touch_from_ + (touch_to_ - touch_from_) * share);
        return false;
      }
      break;
    default: break;
  }
  input.EndTouch(kFinger);
  return true;
}

bool Script::RunExpectText(const ScriptCommand& command) {
  if (output_ != nullptr) {
    const auto& lines = output_->Unread();
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].find(command.text) != std::string::npos) {
        // Reads past the match and everything before it: a match at index 2 removes three lines.
        // One line therefore cannot satisfy two `expect` commands, and they must follow the order
        // of printing. The loop ends here because the queue it walks has just changed.
        output_->MarkRead(i + 1);
        return true;
      }
    }
  }
  const double waited = RealWaited();
  waiting_ = true;
  // Without an output there is nothing to wait for, so this fails on the first call. Otherwise the
  // lines are searched first, and a text that arrives late but before this look still counts.
  if (output_ == nullptr || waited > kExpectWait) {
    Fail(command, "\"" + command.text + "\" was not printed");
  }
  return false;
}

}  // namespace app
