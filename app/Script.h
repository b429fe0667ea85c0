#pragma once
// Scripted input for the headless program: one command a line, run in order between frames.
//
//   # a comment; blank lines are skipped
//   frames N               let N frames run
//   seconds S              let S seconds of game time run (at the program's fixed frame step)
//   until-scene NAME [S]   let frames run until NAME is the active scene; fails after S real
//                          seconds (default 60), since what it waits for (a download, a server)
//                          runs on the wall clock, not on game time
//   press TARGET           press the button at TARGET: an object path ("Canvas/Popup/OK") or
//                          the name of an active object holding a button; the press comes in
//                          the next frame, which the command lets run
//   type TARGET TEXT       set the text of the input field at TARGET (TEXT is the rest of the line)
//   key KEY                tap a key for one frame (a key name such as Escape or Return)
//   axis NAME VALUE S      hold the joystick axis NAME ("Horizontal", "Vertical") at VALUE
//                          (-1..1) for S seconds of game time, then let it go back to 0
//   tap TARGET             touch the screen on TARGET for one frame: the middle of a user-
//                          interface object, or where the main camera sees a world object
//   hold TARGET S          touch TARGET and keep the finger there for S seconds of game time
//   drag FROM TO           put a finger on FROM, move it to TO over a few frames, lift it there
//                          (FROM and TO are targets without blanks); a touch right after
//                          another waits one frame, so the finger's lift is heard first
//   clock +S               move the device clock (and the tamper-resistant clock with it) S
//                          seconds on, as if that much time had passed with the game closed
//   expect scene NAME      fails unless NAME is the active scene
//   expect TEXT            waits until the program prints a line holding TEXT (lines printed
//                          since the last line an earlier expect found); fails after 60 real
//                          seconds
//   screenshot FILE        save the last frame drawn as a PNG file
//   click TARGET           a real mouse click through the window's own events, where tap would
//                          touch (the middle of a user-interface object, or where the main
//                          camera sees a world object); needs the window
//   optional COMMAND       press or type that does nothing when its target is not there
//
// A target path may end in "#N": the N-th (from 0) active child of that name under the path
// before it ("ItemWindows/InventoryWindow/ScrollingArea/Grid/ItemSlot(Clone)#1", a bag's second
// place).
//
// A failed command ends the script with its line number and the reason. A script larger than
// kMaxBytes is refused unread; so is anything but a plain file.
#include <chrono>
#include <cstddef>
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

class Output;
class ScriptDisplay;

struct ScriptCommand {
  enum class Kind {
    Frames,
    Seconds,
    UntilScene,
    Press,
    Type,
    Key,
    Axis,
    Tap,
    Hold,
    Drag,
    Clock,
    ExpectScene,
    ExpectText,
    Screenshot,
    Click
  };
  Kind kind = Kind::Frames;
  int line = 0;
  std::string target;  // object path or name, scene name, key or axis name, or a file
  std::string text;    // typed text, the expected line, the target a drag ends on
  double amount = 0;   // frames, seconds, or the axis value
  double seconds = 0;  // how long an axis is held
  bool optional = false;
};

class Script {
 public:
  // A script of a megabyte is far more than any road through the game needs.
  static constexpr std::size_t kMaxBytes = 1024 * 1024;

  // Nothing, with `error` naming the line, when a line is not a command.
  static std::optional<Script> Parse(const std::string& text, std::string& error);
  // Nothing, with the reason, when the file cannot be read, is larger than kMaxBytes or is not
  // a script.
  static std::optional<Script> Load(const std::string& path, std::string& error);

  // Real time in seconds, for the waits on the world outside the game.
  using RealClock = std::function<double()>;
  void Clock(RealClock clock) { real_clock_ = std::move(clock); }
  // The printed lines `expect TEXT` looks for; without them every such expect fails.
  void Watch(Output& output) { output_ = &output; }
  // Where screenshots and clicks go; without one they fail.
  void Display(ScriptDisplay* display) { display_ = display; }

  enum class State { Running, Finished, Failed };

  // Runs commands until one has to wait for frames; called once before every frame.
  State Advance(engine::Engine& engine, float frameSeconds);
  // Ends the script as failed at the command it was on, for a run that stopped under it.
  void Interrupt(const std::string& reason);
  bool Done() const { return next_ >= commands_.size(); }
  const std::string& Failure() const { return failure_; }
  const std::vector<ScriptCommand>& Commands() const { return commands_; }

 private:
  // True when the command is done, false while it waits for frames.
  bool Run(const ScriptCommand& command, engine::Engine& engine, float frameSeconds);
  bool RunTouch(const ScriptCommand& command, engine::Engine& engine, float frameSeconds);
  bool RunExpectText(const ScriptCommand& command);
  // Real seconds since the current command began waiting.
  double RealWaited();
  State Fail(const ScriptCommand& command, const std::string& reason);
  bool Missing(const ScriptCommand& command, const std::string& what);

  std::vector<ScriptCommand> commands_;
  size_t next_ = 0;
  double waited_ = 0;  // frames or game seconds spent on the current command
  int steps_ = 0;      // frames a touch command has run
  glm::vec2 touch_from_{0, 0};
  glm::vec2 touch_to_{0, 0};
  double real_start_ = 0;
  bool waiting_ = false;
  std::string failure_;
  RealClock real_clock_ = [] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  };
  Output* output_ = nullptr;
  ScriptDisplay* display_ = nullptr;
};

}  // namespace app
