// A spinning scene object: turns while active, back to its activation orientation when not.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "locations/TurningObject.h"
#include "support/EngineFixture.h"

namespace vorlane::testing {
namespace {

// Runs a fan through frames of 0.1 s and reads its local angles around switching it off and on.
class TurningObjectTest : public EngineFixture {};

TEST_F(TurningObjectTest, spins_while_active_and_returns_to_its_activation_orientation) {
  engine::GameObject* fan = engine.CreateObject("Fan");
  fan->transform().LocalEulerAngles({0, 10, 0});
  auto* turning = fan->AddComponent<TurningObject>();
  turning->rotation = {0, 90, 0};
  Frames(10, 0.1f);  // 1 s
  // From 10 degrees, one second at 90 degrees per second gives 100.
  EXPECT_NEAR(fan->transform().LocalEulerAngles().y, 100, 0.5);
  fan->SetActive(false);
  EXPECT_NEAR(fan->transform().LocalEulerAngles().y, 10, 1e-3);
  // Turned by hand while inactive, so the next activation has to store 40 and not reuse the
  // earlier 10. Five frames then add 45 degrees, which gives 85.
  fan->transform().LocalEulerAngles({0, 40, 0});
  fan->SetActive(true);
  Frames(5, 0.1f);
  EXPECT_NEAR(fan->transform().LocalEulerAngles().y, 85, 0.5) << "spins on from where it was activated";
  fan->SetActive(false);
  EXPECT_NEAR(fan->transform().LocalEulerAngles().y, 40, 1e-3);
}

TEST_F(TurningObjectTest, a_new_object_does_not_spin) {
  engine::GameObject* fan = engine.CreateObject("Fan");
  fan->AddComponent<TurningObject>();
  Frames(10, 0.1f);
  EXPECT_NEAR(glm::length(fan->transform().LocalEulerAngles()), 0, 1e-4);
}

}  // namespace
}  // namespace vorlane::testing
