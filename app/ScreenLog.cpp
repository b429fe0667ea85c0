#include "ScreenLog.h"

#include "Output.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Canvas.h"

namespace app {
namespace {

constexpr int kDepth = 2;

std::string PathOf(const engine::GameObject& object) {
  std::string path = object.Name();
  for (const engine::GameObject* o = object.Parent(); o != nullptr; o = o->Parent())
    path = o->Name() + "/" + path;
  return path;
}

}  // namespace

void ScreenLog::Attach(engine::Engine& engine) {
  engine.Scenes().SceneLoaded.Connect([this](const engine::Scene& scene) {
    out_.Line("vorlane: scene " + scene.name);
    // The first look waits for the frame's end: until then the new objects have not taken the
    // looks of their first frame (windows and panels that start hidden are still up).
    shown_.clear();
  });
  engine.AddHook(engine::Phase::FrameEnd, [this, &engine] { Scan(engine); });
}

void ScreenLog::Scan(engine::Engine& engine) {
  std::set<std::string> shown;
  for (engine::Canvas* canvas : engine.FindObjectsOfType<engine::Canvas>(false)) {
    engine::GameObject& object = canvas->gameObject();
    // A canvas nested in another is reached from the outer one.
    if (object.Parent() != nullptr && object.Parent()->GetComponentInParent<engine::Canvas>() != nullptr)
      continue;
    Visit(object, PathOf(object), 0, shown);
  }
  for (const std::string& path : shown) {
    if (shown_.count(path) == 0) out_.Line("vorlane: shows " + path);
  }
  shown_ = std::move(shown);
}

void ScreenLog::Visit(engine::GameObject& object, const std::string& path, int depth,
                      std::set<std::string>& shown) {
  if (!object.ActiveInHierarchy()) return;
  shown.insert(path);
  if (depth == kDepth) return;
  for (engine::GameObject* child : object.Children())
    Visit(*child, path + "/" + child->Name(), depth + 1, shown);
}

}  // namespace app
