// A renderer's world box: its object's unit cube as placed, turned and scaled.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "support/EngineFixture.h"

namespace vorlane::testing {
namespace {

class RendererTest : public EngineFixture {};

TEST_F(RendererTest, the_box_is_the_scaled_cube_round_the_object_and_grows_as_it_turns) {
  engine::GameObject* parent = engine::GameObject::Create("Parent");
  parent->transform().Position({10, 0, 0});
  parent->transform().LocalScale({2, 1, 1});
  engine::GameObject* object = engine::GameObject::Create("Plane", parent);
  object->transform().LocalPosition({1, 2, 3});
  object->transform().LocalScale({5, 0.1f, -4});
  auto* renderer = object->AddComponent<engine::Renderer>();
  // The parent is scaled but not turned, so in x the centre is 10 + 2 * 1 = 12, the size is 2 * 5
  // = 10, and the lower edge is 12 - 10 / 2 = 7.
  engine::Bounds box = renderer->Bounds();
  EXPECT_FLOAT_EQ(box.center.x, 12);
  EXPECT_FLOAT_EQ(box.center.z, 3);
  EXPECT_FLOAT_EQ(box.size().x, 10) << "the parent's scale counts";
  EXPECT_FLOAT_EQ(box.size().y, 0.1f);
  EXPECT_FLOAT_EQ(box.size().z, 4) << "a mirrored axis still has a size";
  EXPECT_FLOAT_EQ(box.min().x, 7);
  parent->transform().LocalScale({1, 1, 1});
  object->transform().LocalScale({2, 1, 2});
  object->transform().EulerAngles({0, 45, 0});
  // The box is a value taken at the time of the call, so it is asked for again after the turn. A
  // square of side 2 turned by 45 degrees needs its diagonal, 2 * sqrt(2), in both x and z.
  box = renderer->Bounds();
  EXPECT_NEAR(box.size().x, 2 * 1.41421356f, 1e-4f);
  EXPECT_NEAR(box.size().z, 2 * 1.41421356f, 1e-4f);
}

}  // namespace
}  // namespace vorlane::testing
