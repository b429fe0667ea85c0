#pragma once
// Scripted input for the headless program: one command a line, run in order between frames.
//
//   # a comment; blank lines are skipped
//   frames N               let N frames run
//   seconds S              let S seconds of frames run (at the program's fixed frame step)
//   until-scene NAME [S]   let frames run until NAME is the active scene; fails after S seconds
//                          (default 60)
//   press TARGET           press the button at TARGET: an object path ("Canvas/Popup/OK") or
//                          the name of an active object holding a button
//   type TARGET TEXT       set the text of the input field at TARGET (TEXT is the rest of the line)
//   key KEY                tap a key for one frame (a key name such as Escape or Return)
//   expect scene NAME      fails unless NAME is the active scene
//   optional COMMAND       press or type that does nothing when its target is not there
//
// A failed command ends the script with its line number and the reason.
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

struct ScriptCommand {
  enum class Kind { Frames, Seconds, UntilScene, Press, Type, Key, ExpectScene };
  Kind kind = Kind::Frames;
  int line = 0;
  std::string target;  // object path or name, scene name or key name
  std::string text;    // typed text
  double amount = 0;   // frames or seconds
  bool optional = false;
};

class Script {
 public:
  // Nothing, with `error` naming the line, when a line is not a command.
  static std::optional<Script> Parse(const std::string& text, std::string& error);
  static std::optional<Script> Load(const std::string& path, std::string& error);

  enum class State { Running, Finished, Failed };

  // Runs commands until one has to wait for frames; called once before every frame.
  State Advance(engine::Engine& engine, float frameSeconds);
  const std::string& Failure() const { return failure_; }
  const std::vector<ScriptCommand>& Commands() const { return commands_; }

 private:
  // True when the command is done, false while it waits for frames.
  bool Run(const ScriptCommand& command, engine::Engine& engine, float frameSeconds);
  State Fail(const ScriptCommand& command, const std::string& reason);
  bool Missing(const ScriptCommand& command, const std::string& what);

  std::vector<ScriptCommand> commands_;
  size_t next_ = 0;
  double waited_ = 0;  // frames or seconds spent on the current command
  bool waiting_ = false;
  std::string failure_;
};

}  // namespace app
