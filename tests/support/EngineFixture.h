#pragma once
// A fresh engine per test, with frames stepped at a chosen frame time.
#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace vorlane::testing {

class EngineFixture : public ::testing::Test {
 protected:
  void Frames(int count, float frameSeconds = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i) engine.Step(frameSeconds);
  }
  // Steps frames until `done` holds, at most `limit` frames; answers whether it held.
  template <class P>
  bool FramesUntil(P&& done, int limit = 1000, float frameSeconds = 1.0f / 60.0f) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      engine.Step(frameSeconds);
    }
    return done();
  }

  engine::Engine engine;
};

}  // namespace vorlane::testing
