#pragma once
// Prints what the player would see: each scene as it opens and each canvas, panel or popup as
// it comes up (objects down to two levels below a canvas that turn active), one line each:
//   vorlane: scene MainMenu
//   vorlane: shows Canvas/name_popup
#include <set>
#include <string>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app {

class Output;

class ScreenLog {
 public:
  explicit ScreenLog(Output& out) : out_(out) {}

  // Hooks into the engine's scene loads and frame ends.
  void Attach(engine::Engine& engine);
  // Looks for panels that came up since the last look.
  void Scan(engine::Engine& engine);

 private:
  void Visit(engine::GameObject& object, const std::string& path, int depth, std::set<std::string>& shown);

  Output& out_;
  std::set<std::string> shown_;
};

}  // namespace app
