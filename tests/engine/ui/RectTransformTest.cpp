// Screen points brought into a rectangle's own space, on screen-space and world-space canvases.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFixture.h"

namespace vorlane::testing {
namespace {

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, on_a_screen_space_canvas_a_screen_point_is_measured_from_the_pivot) {
  engine::GameObject* panel = Panel("Panel", {100, 50, 200, 100});
  auto* rect = panel->GetComponent<engine::RectTransform>();
  glm::vec2 local{9, 9};
  ASSERT_TRUE(rect->ScreenPointToLocalPoint({150, 75}, nullptr, local));
  EXPECT_EQ(local, glm::vec2(50, 25)) << "pivot at the lower-left corner";
  // The pivot moves to the middle; the rectangle stays where it is on the screen.
  rect->pivot = {0.5f, 0.5f};
  rect->anchoredPosition += glm::vec2(100, 50);
  ASSERT_TRUE(rect->ScreenPointToLocalPoint({150, 75}, nullptr, local));
  EXPECT_EQ(local, glm::vec2(-50, -25));
  // The canvas covers the screen with its pivot in the middle, whatever camera is given.
  auto* camera = engine.CreateObject("Camera")->AddComponent<engine::Camera>();
  ASSERT_TRUE(
      canvas->GetComponent<engine::RectTransform>()->ScreenPointToLocalPoint({700, 100}, camera, local));
  EXPECT_EQ(local, glm::vec2(300, -200));
}

TEST_F(RectTransformTest, on_a_world_space_canvas_the_cameras_ray_meets_the_canvas) {
  engine::GameObject* board = engine.CreateObject("Board");
  board->transform().Position({0, 0, 10});
  board->transform().LocalScale({0.01f, 0.01f, 0.01f});  // 100 canvas units to the metre
  auto* board_rect = board->AddComponent<engine::RectTransform>();
  board_rect->sizeDelta = {800, 600};
  board->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
  engine::GameObject* label = engine.CreateObject("Label", board);
  auto* label_rect = label->AddComponent<engine::RectTransform>();
  label_rect->anchoredPosition = {100, 50};
  label_rect->sizeDelta = {40, 20};
  auto* camera = engine.CreateObject("Camera")->AddComponent<engine::Camera>();

  // Where the camera sees the world point 2 m right and 1 m up on the board.
  const glm::vec3 seen = camera->WorldToScreenPoint({2, 1, 10});
  glm::vec2 local;
  ASSERT_TRUE(board_rect->ScreenPointToLocalPoint({seen.x, seen.y}, camera, local));
  EXPECT_NEAR(local.x, 200, 1e-2f);
  EXPECT_NEAR(local.y, 100, 1e-2f);
  ASSERT_TRUE(label_rect->ScreenPointToLocalPoint({seen.x, seen.y}, camera, local));
  EXPECT_NEAR(local.x, 100, 1e-2f) << "measured from the label's own pivot";
  EXPECT_NEAR(local.y, 50, 1e-2f);

  // Behind the camera the ray never meets the board; the point is left alone.
  camera->gameObject().transform().EulerAngles({0, 180, 0});
  local = {7, 7};
  EXPECT_FALSE(board_rect->ScreenPointToLocalPoint({seen.x, seen.y}, camera, local));
  EXPECT_EQ(local, glm::vec2(7, 7));
}

}  // namespace
}  // namespace vorlane::testing
