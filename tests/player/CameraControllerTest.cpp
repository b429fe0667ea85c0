/*
 * Runs the camera controller and the mouse look inside a small engine scene, stepping frames and
 * feeding touches or axes instead of calling their update code. The fixture starts with a camera
 * following a player; BuildingScene turns that into a fixed view from above over a grid floor and
 * a wall, which the tap and pan tests need. Results are read from the camera's transform, the
 * controller's flags and the selection held by the building service. The mouse tests at the end
 * need only the bare engine fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "building/grid/CellController.h"
#include "building/manager/BuildingAssistant.h"
#include "building/objects/BuildingController.h"
#include "building/windows/UIAssistant.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hud/UIEvent.h"
#include "inventory/database/CraftingBlueprint.h"
#include "inventory/database/ItemManager.h"
#include "platform/Services.h"
#include "platform/events/Messenger.h"
#include "player/CameraController.h"
#include "player/SmoothMouse.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/building/BuiltParts.h"

namespace vorlane::testing {
namespace {

// For positions reached by interpolation or rotation, where rounding makes exact equality too
// strict.
MATCHER_P(Near, expected, "") { return glm::length(arg - expected) < 1e-4f; }

class CameraControllerTest : public EngineFixture {
 protected:
  // Members are constructed before this body runs, so the platform services already exist when the
  // components are added. The player stands away from the origin, so a follow position that
  // ignored it would show up.
  CameraControllerTest() {
    engine.Module<engine::Screen>().SetResolution(800, 600);
    player = engine::GameObject::Create("Player");
    player->transform().Position({1, 0, 2});
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->Tag("MainCamera");
    camera = cameraObject->AddComponent<engine::Camera>();
    controller = cameraObject->AddComponent<CameraController>();
    controller->target = player;
  }

  // The home's building mode with the camera straight above the origin, a grid floor and a
  // built object at x = 3.
  void BuildingScene() {
    service = engine::GameObject::Create("BuildingManager")->AddComponent<BuildingAssistant>();
    service->isBuildingMode = true;
    // One cell 40 units wide round the origin.
    engine::GameObject* floor = engine::GameObject::Create("Grid");
    floor->transform().LocalScale({40, 1, 40});
    floor->AddComponent<engine::BoxCollider>();
    floor->AddComponent<engine::Renderer>();
    floor->AddComponent<CellController>()->cell = gridCell;
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->transform().Position({3, 0.5f, 0});
    wall->AddComponent<engine::BoxCollider>()->size = {1, 2, 1};
    // The controller and the service's list entry below share one BuildingItem and refer to the
    // same wall object.
    built = wall->AddComponent<BuildingController>();
    built->buildingItem = std::make_shared<BuildingItem>();
    built->buildingItem->blueprintName = "Wall";
    built->buildingItem->durability = 100;
    // A wall, selected on the Building tab.
    auto db = std::make_shared<Velkin::Pallimor::ItemDatabase>();
    AddBuildingBlueprint(*db, "Wall", true);
    engine::GameObject::Create("Items")->AddComponent<Velkin::Pallimor::ItemManager>()->database = db;
    service->currentBuildingType = BuildingInventoryType::BuildingInventoryTypes::Building;
    service->buildedItemsGO.push_back(std::make_shared<BuildedItemObject>(built->buildingItem, wall));
    Frames(1);
    // The frame above runs with following still on. It has to be off before the camera is placed,
    // or the next frame would move it back to the player's offset.
    controller->target = nullptr;
    controller->isFollowTarget = false;
    controller->transform().Position({0, 10, 0});
    // Nearly straight down, clear of the Euler angles' pole.
    controller->transform().EulerAngles({89, 0, 0});
  }

  // Drops the depth and depends on where the camera is now, so call it after BuildingScene and
  // before a swipe that may pan.
  glm::vec2 ScreenOf(const glm::vec3& world) { return glm::vec2(camera->WorldToScreenPoint(world)); }

  // A finger down at `from`, moved to `to`, lifted.
  void Swipe(const glm::vec2& from, const glm::vec2& to) {
    // Each change of the touch gets its own frame, so the controller sees begin, move and release
    // one after another. With `from` equal to `to` this is a tap.
    auto& input = engine.Module<engine::Input>();
    input.BeginTouch(0, from);
    Frames(1);
    input.MoveTouch(0, to);
    Frames(1);
    input.EndTouch(0);
    Frames(1);
  }

  platform::fakes::PlatformTestServices services;
  engine::GameObject* player = nullptr;
  engine::Camera* camera = nullptr;
  CameraController* controller = nullptr;
  BuildingAssistant* service = nullptr;
  // Kept in the fixture so that tests can check by pointer that the selected cell is this one and
  // not a copy.
  std::shared_ptr<Cell> gridCell = std::make_shared<Cell>(0.0f, 0.0f, 0.0f, 1, 1);
  BuildingController* built = nullptr;
};

TEST_F(CameraControllerTest, following_keeps_the_offset_exactly_every_frame) {
  Frames(1);
  const glm::vec3 offset{-8, 20, -8};
  for (int frame = 0; frame < 10; ++frame) {
    player->transform().Position(player->transform().Position() + glm::vec3(0.7f, 0, -0.3f));
    Frames(1);
    // Exact equality holds because following sets the position to player plus offset without
    // smoothing; any lag would fail at the first frame.
    EXPECT_EQ(controller->transform().Position(), player->transform().Position() + offset)
        << "frame " << frame;
  }
  EXPECT_EQ(controller->transform().EulerAngles(), glm::vec3(0, 0, 0)) << "following never turns";
}

TEST_F(CameraControllerTest, the_first_controller_stays_the_instance) {
  auto* later = engine::GameObject::Create("Other Camera")->AddComponent<CameraController>();
  EXPECT_EQ(CameraController::Instance(), controller);
  // The later component is not destroyed; it just does not take over as the instance.
  EXPECT_TRUE(later->gameObject().IsAlive());
}

struct TapCase {
  const char* name;
  bool blueprintChosen;
  bool onWall;  // else on the grid floor
  bool buildingSelected;
  bool cellSelected;
};

// The fixture already brings in the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class CameraTapTest : public CameraControllerTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(CameraTapTest, a_tap_selects_a_built_object_without_a_blueprint_and_a_cell_with_one) {
  const TapCase& c = GetParam();
  BuildingScene();
  // An empty blueprint is enough here, as the cases differ only in whether one is chosen.
  if (c.blueprintChosen) service->currentBlueprint = std::make_shared<Velkin::Pallimor::CraftingBlueprint>();
  // Both points lie on top faces: the wall is centred at y = 0.5 and 2 high, so its top is at 1.5,
  // and the floor's top is at 0.5. The floor point is well clear of the wall.
  glm::vec2 at = c.onWall ? ScreenOf({3, 1.5f, 0}) : ScreenOf({-4, 0.5f, 2});
  Swipe(at, at + glm::vec2(5, 0));  // 5 pixels are still a tap
  EXPECT_EQ(service->currentBuildedItemObject != nullptr, c.buildingSelected);
  EXPECT_EQ(service->currentCell != nullptr, c.cellSelected);
  if (c.cellSelected) {
    EXPECT_EQ(service->currentCell, gridCell) << "the shared grid cell";
    EXPECT_EQ(service->currentCell->position, Cell::Positions::Left) << "west of the centre, near the middle";
    // Half of the floor's 40 units.
    EXPECT_FLOAT_EQ(service->currentCell->deltaX, 20);
  }
}

// Two rows select nothing: a cell tapped without a blueprint, and a wall tapped with one. In the
// last row the tap must not pass through the wall to the cell beneath it.
INSTANTIATE_TEST_SUITE_P(Cases, CameraTapTest,
                         ::testing::ValuesIn(std::vector<TapCase>{
                             {"no_blueprint_on_a_built_object", false, true, true, false},
                             {"no_blueprint_on_a_cell", false, false, false, false},
                             {"blueprint_on_a_cell", true, false, false, true},
                             {"blueprint_on_a_built_object", true, true, false, false},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraControllerTest, a_drag_over_5_pixels_pans_and_its_release_selects_nothing) {
  BuildingScene();
  glm::vec2 at = ScreenOf({3, 1.5f, 0});
  // One pixel more than the tap test uses, so the two tests together fix the limit between tap and
  // drag.
  Swipe(at, at + glm::vec2(6, 0));
  EXPECT_FALSE(service->currentBuildedItemObject);
  // The camera moves against the finger at 0.01 units per pixel, so 6 pixels to the right give
  // -0.06 in x. The height stays the same.
  EXPECT_THAT(controller->transform().Position(), Near(glm::vec3(-0.06f, 10, 0)));
  EXPECT_FALSE(controller->isDraging);
}

TEST_F(CameraControllerTest, a_pan_follows_the_camera_yaw) {
  BuildingScene();
  // At a yaw of 90 degrees the top of the screen faces +x, so dragging 100 pixels up moves the
  // camera 1 unit towards -x instead of along z.
  controller->transform().EulerAngles({89, 90, 0});
  Swipe({400, 300}, {400, 400});  // 100 pixels up the screen
  EXPECT_THAT(controller->transform().Position(), Near(glm::vec3(-1, 10, 0)));
}

class CameraPanBoundsTest : public CameraControllerTest, public ::testing::WithParamInterface<glm::vec2> {};

TEST_P(CameraPanBoundsTest, a_pan_never_leaves_the_bounds) {
  BuildingScene();
  // At 0.01 units per pixel, 100,000 pixels ask for 1000 units, far past every bound. The diagonal
  // case pushes against two bounds at once.
  Swipe({400, 300}, glm::vec2(400, 300) + GetParam());
  glm::vec3 p = controller->transform().Position();
  EXPECT_GE(p.x, -21);
  EXPECT_LE(p.x, 35);
  EXPECT_GE(p.z, -34);
  EXPECT_LE(p.z, 23);
  EXPECT_FLOAT_EQ(p.y, 10);
  // Compared exactly, since a clamped coordinate takes the value of the bound itself.
  EXPECT_TRUE(p.x == -21 || p.x == 35 || p.z == -34 || p.z == 23) << "a long pan stops at a bound";
}

INSTANTIATE_TEST_SUITE_P(Directions, CameraPanBoundsTest,
                         ::testing::Values(glm::vec2(100000, 0), glm::vec2(-100000, 0), glm::vec2(0, 100000),
                                           glm::vec2(0, -100000), glm::vec2(-90000, 90000)),
                         ::vorlane::testing::CaseNames([](const glm::vec2& d) {
                           return std::to_string(static_cast<int>(d.x)) + " " +
                                  std::to_string(static_cast<int>(d.y));
                         }));

TEST_F(CameraControllerTest, a_touch_that_begins_over_the_interface_records_no_start) {
  BuildingScene();
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::RectTransform>();
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* button = engine::GameObject::Create("Button", canvas);
  auto* rect = button->AddComponent<engine::RectTransform>();
  // With anchors and pivot at zero, the button covers the 100 by 100 pixels at the screen's
  // origin, and the touch at (50, 50) falls on it.
  rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
  rect->sizeDelta = {100, 100};
  button->AddComponent<engine::Image>();
  // Marker values that a recorded touch would overwrite: the start would become (50, 50) and the
  // camera position (1, 10, 1).
  controller->startTouch = {-1, -1};
  controller->startCameraPosition = {7, 7, 7};
  controller->transform().Position({1, 10, 1});
  // The finger moves 10 pixels, enough to pan if the touch had begun over the scene.
  Swipe({50, 50}, {60, 50});
  EXPECT_EQ(controller->startTouch, glm::vec2(-1, -1));
  EXPECT_EQ(controller->startCameraPosition, glm::vec3(7, 7, 7));
  EXPECT_EQ(controller->transform().Position(), glm::vec3(1, 10, 1)) << "no pan";
}

TEST_F(CameraControllerTest, touches_outside_building_mode_are_ignored) {
  BuildingScene();
  service->isBuildingMode = false;
  Swipe(ScreenOf({3, 1.5f, 0}), ScreenOf({3, 1.5f, 0}));
  EXPECT_FALSE(controller->isMouseDown);
  EXPECT_FALSE(service->currentBuildedItemObject);
}

TEST_F(CameraControllerTest, building_mode_rises_and_tilts_in_a_0_5_s_glide_and_normal_mode_glides_back) {
  Frames(1);
  glm::vec3 follow = player->transform().Position() + glm::vec3(-8, 20, -8);
  controller->SetBuildingMode(false);
  EXPECT_FALSE(controller->isFollowTarget);
  EXPECT_TRUE(controller->isCanUseClick);
  // 40 frames of 0.02 s are 0.8 s, well past the 0.5 s glide. The camera goes from (-7, 20, -6) to
  // (-5, 30, -4).
  Frames(40, 0.02f);
  EXPECT_THAT(controller->transform().Position(), Near(follow + glm::vec3(2, 10, 2)));
  EXPECT_NEAR(controller->transform().EulerAngles().x, 15, 1e-3);

  controller->SetNormalMode();
  EXPECT_FALSE(controller->isCanUseClick);
  // The call itself does not move the camera; the glide back begins with the next frames.
  EXPECT_THAT(controller->transform().Position(), Near(follow + glm::vec3(2, 10, 2)));
  // 0.2 s in, the glide is still under way, and following must stay off or it would pull the
  // camera straight to its goal. The 30 frames after that bring the total to 0.8 s.
  Frames(10, 0.02f);
  EXPECT_FALSE(controller->isFollowTarget) << "still gliding";
  Frames(30, 0.02f);
  EXPECT_TRUE(controller->isFollowTarget);
  EXPECT_NEAR(controller->transform().EulerAngles().x, 0, 1e-3);
  // Moving the player shows that following really works again, beyond the flag being set.
  player->transform().Position({5, 0, 5});
  Frames(1);
  EXPECT_EQ(controller->transform().Position(), glm::vec3(5, 0, 5) + glm::vec3(-8, 20, -8));
}

TEST_F(CameraControllerTest, automatic_building_mode_takes_the_view_at_once) {
  Frames(1);
  glm::vec3 before = controller->transform().Position();
  controller->SetBuildingMode(true);
  // No frame is run between the call and the checks, so the view must be set inside the call;
  // passing false above starts a glide instead.
  EXPECT_EQ(controller->transform().Position(), before + glm::vec3(2, 10, 2));
  EXPECT_NEAR(controller->transform().EulerAngles().x, 15, 1e-3);
}

TEST_F(CameraControllerTest, a_glide_to_an_object_takes_0_2_s_with_taps_off) {
  BuildingScene();
  controller->MoveCameraToPosition({4, 0, 6});
  EXPECT_FALSE(controller->isCanUseClick);
  // 0.1 s is halfway through the glide and the next 10 frames reach 0.3 s, so the two checks lie
  // on either side of its end.
  Frames(5, 0.02f);
  EXPECT_FALSE(controller->isCanUseClick);
  Frames(10, 0.02f);
  EXPECT_TRUE(controller->isCanUseClick);
  // The goal is (-3, 10, -1): the follow offset of -8 plus 1 on x and z, with the camera's own
  // height kept.
  EXPECT_THAT(controller->transform().Position(), Near(glm::vec3(4 - 8 + 1, 10, 6 - 8 + 1)));
}

TEST_F(CameraControllerTest, the_vehicle_view_returns_shows_the_interface_and_follows_with_taps_still_off) {
  engine::GameObject::Create("UIAssistant")->AddComponent<UIAssistant>();
  std::vector<std::string> messages;
  auto hide = services.Get().Messenger().AddListener<>(std::string(UIEvent::HIDE_UI),
                                                       [&] { messages.push_back("hide"); });
  auto show = services.Get().Messenger().AddListener<>(std::string(UIEvent::SHOW_UI),
                                                       [&] { messages.push_back("show"); });
  Frames(1);
  glm::vec3 start = controller->transform().Position();
  // Set to true first, so that the false below must come from the call.
  controller->isCanUseClick = true;
  controller->MoveCameraToVehicle({20, 0, 20});
  EXPECT_THAT(messages, ::testing::ElementsAre("hide"));
  EXPECT_FALSE(controller->isCanUseClick);
  bool reachedVehicle = false;
  // The trip turns back by itself, so the vehicle stop has to be caught frame by frame. The cap of
  // 600 frames, 12 s, ends the loop if following never resumes.
  for (int frame = 0; frame < 600 && !controller->isFollowTarget; ++frame) {
    Frames(1, 0.02f);
    glm::vec3 p = controller->transform().Position();
    // The stop is the vehicle's position with -8 on x and z, at the starting height. The loose
    // tolerance allows for a glide that ends close to its goal and not exactly on it.
    if (engine::math::Distance(p, glm::vec3(12, start.y, 12)) < 0.11f) reachedVehicle = true;
  }
  EXPECT_TRUE(reachedVehicle);
  ASSERT_TRUE(controller->isFollowTarget);
  EXPECT_LT(engine::math::Distance(controller->transform().Position(), start), 0.11f);
  EXPECT_THAT(messages, ::testing::ElementsAre("hide", "show"));
  EXPECT_FALSE(controller->isCanUseClick) << "taps stay off until the next mode change or object glide";
  // With following on again, one more frame removes the small distance left over and the position
  // is exact.
  Frames(1);
  EXPECT_EQ(controller->transform().Position(), player->transform().Position() + glm::vec3(-8, 20, -8));
}

TEST_F(CameraControllerTest, the_central_cell_is_the_one_60_percent_up_the_view) {
  BuildingScene();
  controller->SetCentralCell();
  ASSERT_EQ(service->currentCell, gridCell);
  // On a screen 600 pixels high, 60 percent up is y = 360, which is 60 pixels above the middle, so
  // the ray meets the floor at positive z.
  EXPECT_EQ(service->currentCell->position, Cell::Positions::Top)
      << "above the middle of a view looking down is north";
}

class SmoothMouseTest : public EngineFixture {};

TEST_F(SmoothMouseTest, one_mouse_step_turns_the_view_a_nineteenth_per_frame_over_19_frames) {
  auto* look = engine::GameObject::Create("Eye")->AddComponent<SmoothMouse>();
  look->axes = SmoothMouse::RotationAxes::MouseX;
  auto& input = engine.Module<engine::Input>();
  // More than the 19 frames the history holds, so the average starts from zeros alone.
  Frames(25);  // a full history of still frames
  input.SetAxis("Mouse X", 1);
  Frames(1);
  // The axis keeps its value until it is changed; left at 1, it would add another 15 degrees each
  // frame.
  input.SetAxis("Mouse X", 0);
  float step = 15.0f / 19.0f;
  EXPECT_NEAR(look->rotAverageX, step, 1e-4);
  for (int frame = 2; frame <= 19; ++frame) {
    Frames(1);
    // The history stores total angles, so after n frames n of its 19 entries are 15 and the
    // average is 15n/19: about 0.79 at first, 15 at frame 19.
    EXPECT_NEAR(look->rotAverageX, step * static_cast<float>(frame), 1e-3) << "frame " << frame;
  }
  Frames(5);
  EXPECT_NEAR(look->rotAverageX, 15, 1e-3);
  EXPECT_NEAR(look->transform().LocalEulerAngles().y, 15, 1e-2);
  // The extra frames neither overshoot the angle nor lengthen the history.
  EXPECT_EQ(look->rotArrayX.size(), 19u);
}

TEST_F(SmoothMouseTest, the_vertical_look_is_clamped_to_60_degrees) {
  auto* look = engine::GameObject::Create("Eye")->AddComponent<SmoothMouse>();
  look->axes = SmoothMouse::RotationAxes::MouseY;
  engine.Module<engine::Input>().SetAxis("Mouse Y", 1);
  // No still frames come first here, so the average is taken over the 9 entries present: 675 / 9 =
  // 75. Dividing by 19 would give about 35.5 and never reach the bound.
  Frames(9);  // sums 15 .. 135: their average 75 is past the bound
  EXPECT_FLOAT_EQ(look->rotAverageY, 60);
  // Whole turns are removed before clamping: -725 + 720 = -5, where a plain clamp would give -360.
  EXPECT_FLOAT_EQ(SmoothMouse::ClampAngle(-725, -360, 360), -5);
}

}  // namespace
}  // namespace vorlane::testing
