#pragma once
// Runs a function in its frame step: what happens inside a frame, after the new components'
// start steps and before the frame's background loads complete. A scene load asked for there
// waits for the frame's end, as it does from a button.
//
//   auto* probe = engine::GameObject::Create("Probe")->AddComponent<FrameProbe>();
//   probe->act = [&] { button->Press(); };
//   Frames(1);
#include <functional>
#include <utility>

#include "engine/Component.h"

namespace vorlane::testing {

class FrameProbe : public engine::Component {
 public:
  void OnFrame() override {
    if (act) std::exchange(act, nullptr)();
  }
  std::function<void()> act;
};

}  // namespace vorlane::testing
