/*
 * Checks how a camera maps world points to the viewport and screen, and how rays lead back out
 * from them. The fixture sets an 800 x 400 screen and a 90 degree camera at the origin, looking
 * along +z, and the expected numbers rest on that setup. Tests then move the camera, make it
 * orthographic or change its mask.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/EngineFixture.h"

namespace vorlane::testing {
namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

class CameraTest : public EngineFixture {
 protected:
  CameraTest() {
    engine.Module<engine::Screen>().SetResolution(800, 400);
    engine::GameObject* o = engine.CreateObject("Main Camera");
    o->Tag("MainCamera");
    camera = o->AddComponent<engine::Camera>();
    camera->fieldOfView = 90;
  }
  engine::Camera* camera = nullptr;
};

TEST_F(CameraTest, the_main_camera_is_the_enabled_one_tagged_main_camera) {
  // Enabled but untagged, so it must not step in even once the tagged camera is off.
  engine.CreateObject("Other")->AddComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::Main(), camera);
  camera->Enabled(false);
  EXPECT_EQ(engine::Camera::Main(), nullptr);
}

TEST_F(CameraTest, points_in_front_project_into_the_viewport_with_their_distance) {
  // 90 degrees vertically at aspect 2: at distance 10 the view spans y -10..10 and x -20..20.
  ExpectNear(camera->WorldToViewportPoint({0, 0, 10}), {0.5f, 0.5f, 10}, "centre");
  ExpectNear(camera->WorldToViewportPoint({20, 10, 10}), {1, 1, 10}, "top right");
  // The third value is the distance in world units, not a normalized depth.
  ExpectNear(camera->WorldToScreenPoint({-20, -10, 10}), {0, 0, 10}, "bottom left on screen");
  EXPECT_LT(camera->WorldToViewportPoint({0, 0, -5}).z, 0) << "behind the camera";
}

TEST_F(CameraTest, the_projection_follows_the_camera_object) {
  camera->transform().Position({5, 0, 0});
  camera->transform().EulerAngles({0, 90, 0});  // looking along +x
  // Turned to face +x from x = 5, the camera has the point at 15 exactly 10 ahead.
  ExpectNear(camera->WorldToViewportPoint({15, 0, 0}), {0.5f, 0.5f, 10}, "ahead");
}

TEST_F(CameraTest, screen_rays_start_on_the_near_plane_through_the_point) {
  engine::Ray centre = camera->ScreenPointToRay({400, 200});
  ExpectNear(centre.direction, {0, 0, 1}, "centre direction");
  ExpectNear(centre.origin, {0, 0, camera->nearClipPlane}, "centre origin");

  engine::Ray corner = camera->ViewportPointToRay({1, 1});
  // The ray starts on the near plane, not at the camera, so the length already covered is
  // subtracted before walking on to the corner.
  glm::vec3 far_point = corner.GetPoint(glm::length(glm::vec3(20, 10, 10)) - glm::length(corner.origin));
  ExpectNear(far_point, {20, 10, 10}, "corner ray reaches the corner of the view at 10");
}

TEST_F(CameraTest, an_orthographic_camera_maps_by_its_size) {
  camera->orthographic = true;
  // This is half the height of the view; aspect 2 makes the half width 10.
  camera->orthographicSize = 5;
  ExpectNear(camera->WorldToViewportPoint({10, 5, 3}), {1, 1, 3}, "corner");
  engine::Ray ray = camera->ViewportPointToRay({0, 0});
  ExpectNear(ray.direction, {0, 0, 1}, "parallel rays");
  // Orthographic rays differ in where they start, not in direction.
  ExpectNear(ray.origin, {-10, -5, camera->nearClipPlane}, "origin at the corner");
}

TEST_F(CameraTest, the_culling_mask_tells_which_layers_are_seen) {
  camera->cullingMask = (1 << 0) | (1 << 5);
  EXPECT_TRUE(camera->SeesLayer(5));
  EXPECT_FALSE(camera->SeesLayer(8));
  // Layer 40 lies beyond a 32-bit mask and has to read as unseen.
  EXPECT_FALSE(camera->SeesLayer(40));
  // All bits set, including the sign bit that stands for layer 31.
  camera->cullingMask = -1;
  EXPECT_TRUE(camera->SeesLayer(31));
}

}  // namespace
}  // namespace vorlane::testing
