#pragma once
// Runs the engine's animation step: every active animator and legacy clip player advances by
// the scaled frame time. They join its lists when they activate and leave when they deactivate
// (or go), so the step visits only what runs, in creation order. Also keeps loaded animator
// definitions by resource path. Per engine, created by the first animator.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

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

  // Used by Animator and Animation as they activate and deactivate.
  void Join(Component& player);
  void Leave(Component& player);
  size_t Running() const;

 private:
  // Players in creation order; one that leaves during a step leaves a hole filled after it, and
  // one that joins during a step waits for the next.
  struct Players {
    std::vector<Component*> list;
    std::vector<Component*> joining;
    bool holes = false;
  };
  void Step();
  Players& ListOf(Component& player);

  Engine& engine_;
  Players animators_;
  Players animations_;
  bool stepping_ = false;
  std::map<std::string, AnimatorControllerPtr, std::less<>> controllers_;
};

}  // namespace engine
