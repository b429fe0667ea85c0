#include "engine/animation/AnimationSystem.h"

#include "engine/Diagnostics.h"
#include "engine/Templates.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/resources/Resources.h"

namespace engine {

AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine) {
  engine.AddHook(Phase::Animate, [this] { Step(); });
}

void AnimationSystem::Step() {
  const float dt = engine_.Time().DeltaTime();
  for (Animator* a : engine_.FindObjectsOfType<Animator>()) {
    if (a->IsAlive()) a->Advance(dt);
  }
  for (Animation* a : engine_.FindObjectsOfType<Animation>()) {
    if (a->IsAlive()) a->Advance(dt);
  }
}

void AnimationSystem::RegisterController(std::string_view path, AnimatorControllerPtr controller) {
  controllers_[ResourcePath(path)] = std::move(controller);
}

AnimatorControllerPtr AnimationSystem::LoadController(std::string_view rawPath) {
  std::string path = ResourcePath(rawPath);
  if (auto it = controllers_.find(path); it != controllers_.end()) return it->second;
  TextAssetPtr text = engine_.Module<Resources>().FindText(path + ".controller");
  if (!text) {
    Report(LogLevel::Error, "animator: no definition at '" + path + "'");
    return nullptr;
  }
  Json document = Json::parse(text->text, nullptr, false);
  std::string error = document.is_discarded() ? "not valid JSON" : "";
  AnimatorControllerPtr controller =
      error.empty() ? AnimatorController::Parse(document, path, error) : nullptr;
  if (!controller) {
    Report(LogLevel::Error, "animator: definition '" + path + "': " + error);
    return nullptr;
  }
  controllers_[path] = controller;
  return controller;
}

}  // namespace engine
