/*
 * Checks that a component puts its element back to the parent's origin on each of its first three
 * frames and then leaves it alone. The element is moved away before every frame, so each reset is
 * seen separately.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "hud/settings/SetZeroPosition.h"
#include "support/EngineFixture.h"

namespace vorlane::testing {
namespace {

class SetZeroPositionTest : public EngineFixture {};

TEST_F(SetZeroPositionTest, the_element_is_held_at_its_parents_origin_for_three_frames) {
  engine::GameObject* parent = engine::GameObject::Create("Panel");
  engine::GameObject* element = engine::GameObject::Create("Element", parent);
  element->AddComponent<SetZeroPosition>();
  for (int frame = 1; frame <= 3; ++frame) {
    element->transform().LocalPosition({40, -12, 0});  // the layout moving it
    Frames(1);
    EXPECT_EQ(element->transform().LocalPosition(), glm::vec3(0, 0, 0)) << "frame " << frame;
  }
  // The fourth move comes after the three held frames, so it must survive.
  element->transform().LocalPosition({40, -12, 0});
  Frames(3);
  EXPECT_EQ(element->transform().LocalPosition(), glm::vec3(40, -12, 0)) << "left alone afterwards";
}

}  // namespace
}  // namespace vorlane::testing
