#pragma once
// Walks a scene's player with the move stick: holds it until `arrived` holds, at most `limit`
// frames, then lets go and steps two frames so the stop settles; answers whether it held.
#include "engine/Engine.h"
#include "engine/input/Input.h"

namespace vorlane::testing {

template <class P>
bool HoldStick(engine::Engine& engine, float vertical, float horizontal, P&& arrived, int limit,
               float frameSeconds) {
  auto& input = engine.Module<engine::Input>();
  input.SetAxis("Vertical", vertical);
  input.SetAxis("Horizontal", horizontal);
  bool reached = arrived();
  for (int i = 0; i < limit && !reached; ++i) {
    engine.Step(frameSeconds);
    reached = arrived();
  }
  input.SetAxis("Vertical", 0);
  input.SetAxis("Horizontal", 0);
  for (int i = 0; i < 2; ++i) engine.Step(frameSeconds);
  return reached;
}

}  // namespace vorlane::testing
