#pragma once
// Runs the engine's animation step: every active animator and legacy clip player advances by
// the scaled frame time. Also keeps loaded animator definitions by resource path. Per engine,
// created by the first animator.
#include <map>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/animation/AnimatorController.h"

namespace engine {

class AnimationSystem : public EngineModule {
 public:
  explicit AnimationSystem(Engine& engine);

  // From <content>/resources/<path>.controller.json or a registered definition; null (and a
  // log line with the reason) when missing or malformed.
  AnimatorControllerPtr LoadController(std::string_view path);
  void RegisterController(std::string_view path, AnimatorControllerPtr controller);

 private:
  void Step();

  Engine& engine_;
  std::map<std::string, AnimatorControllerPtr, std::less<>> controllers_;
};

}  // namespace engine
