// The world drawn as the main camera sees it: floors and objects from their renderers in their
// shapes, characters standing or lying as their figures, colliders where nothing is rendered, and
// the program's marks over everything.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/DrawFixture.h"

namespace vorlane::testing {
namespace {

// The floor is mostly green and the crate below mostly red, so the tests can tell them apart by
// comparing channels. Lighting changes the brightness of a face, which would make a comparison
// with these exact values fail.
constexpr glm::vec4 kFloor{0.3f, 0.7f, 0.3f, 1};
constexpr glm::vec4 kCrate{0.9f, 0.2f, 0.2f, 1};

// Places objects in the fixture's engine and finds the pixels to check by projecting world points
// through the same camera that draws them. Expectations are therefore written in world units, and
// a few checks step off by a fixed number of pixels.
class WorldDrawTest : public DrawFixture {
 protected:
  // A camera looking straight down at the origin from `height`.
  engine::Camera* TopDown(bool orthographic, float height = 20) {
    engine::GameObject* o = engine.CreateObject("Main Camera");
    o->Tag("MainCamera");
    o->transform().Position({0, height, 0});
    o->transform().EulerAngles({90, 0, 0});
    auto* camera = o->AddComponent<engine::Camera>();
    camera->orthographic = orthographic;
    camera->orthographicSize = 10;
    return camera;
  }
  // The scale is the full size of a unit box centred on `at`: a floor at y -0.5 with scale 16, 1,
  // 16 has its top face at y 0 and reaches 8 units to each side. The renderer keeps its default
  // shape unless a test changes it.
  engine::GameObject* Box(const char* name, glm::vec3 at, glm::vec3 scale, const glm::vec4& color) {
    engine::GameObject* o = engine.CreateObject(name);
    o->transform().Position(at);
    o->transform().LocalScale(scale);
    auto* renderer = o->AddComponent<engine::Renderer>();
    renderer->SharedMaterial(std::make_shared<engine::Material>(engine::Material{name, "", color}));
    return o;
  }
  // Drops the depth and keeps the pixel position, in which y grows upwards. The result depends on
  // the screen size and on the camera's present settings, so both have to be set before it is
  // called.
  glm::vec2 Seen(engine::Camera* camera, glm::vec3 world) {
    const glm::vec3 p = camera->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
};

// The name becomes part of the test's name, so it has to be unique among the cases and made of
// characters that googletest accepts there.
struct CameraCase {
  const char* name;
  bool orthographic;
};

// `WithParamInterface` adds the parameter alone. `TestWithParam` would bring in a second `Test`
// base beside the one the fixture already has.
class WorldCamerasTest : public WorldDrawTest, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(WorldCamerasTest, floor_crate_and_character_appear_where_the_camera_puts_them) {
  Screen(640, 480);
  engine::Camera* camera = TopDown(GetParam().orthographic);
  // The top face is at y 0 and the crate below spans y 0 to 1, so it rests on the floor. The
  // samples use the height of the face that is seen, which matters in the perspective case, where
  // height shifts a point on the screen.
  Box("Floor", {0, -0.5f, 0}, {16, 1, 16}, kFloor);
  Box("Crate", {4, 0.5f, 3}, {1, 1, 1}, kCrate);
  engine::GameObject* player = engine.CreateObject("Player");
  player->transform().Position({-4, 0, -3});
  player->transform().Forward({1, 0, 0});
  player->AddComponent<engine::CapsuleCollider>();
  Frames(1);
  Draw();
  // The floor seen from above is its top face, lit; the crate sits on it; the body stands on it.
  const Rgba floor = Pixel(Seen(camera, {-6, 0, 6}));
  EXPECT_GT(floor.g, floor.r + 40) << floor;
  const Rgba crate = Pixel(Seen(camera, {4, 1, 3}));
  EXPECT_GT(crate.r, crate.g + 60) << crate;
  const glm::vec2 body = Seen(camera, {-4, 0, -3});
  // Four pixels down the screen from the centre, at right angles to the facing along x, which
  // keeps the sample off the facing line.
  const Rgba atBody = Pixel(body + glm::vec2(0, -4));
  EXPECT_FALSE(atBody.Near(floor, 30)) << atBody;
  EXPECT_TRUE(Pixel(Seen(camera, {-4, 0, -3}) + glm::vec2(0, 0)).a > 0);
  // Far outside the floor: the background.
  EXPECT_TRUE(Pixel(2, 2).Near(kBackground)) << Pixel(2, 2);
}

INSTANTIATE_TEST_SUITE_P(Cameras, WorldCamerasTest,
                         ::testing::Values(CameraCase{"orthographic", true},
                                           CameraCase{"perspective", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldDrawTest, a_character_faces_where_its_transform_points) {
  Screen(400, 400);
  engine::Camera* camera = TopDown(true);
  engine::GameObject* player = engine.CreateObject("Player");
  // A radius of 1 is 20 pixels here. The samples at 1.4 units are 28 pixels from the middle, so
  // they lie 8 pixels outside the body and can be covered by the facing line alone.
  player->AddComponent<engine::CapsuleCollider>()->radius = 1;
  player->transform().Forward({1, 0, 0});
  Frames(1);
  Draw();
  // The facing line runs out past the body on the side it faces, not on the other.
  const glm::vec2 middle = Seen(camera, {0, 0, 0});
  const glm::vec2 nose = Seen(camera, {1.4f, 0, 0});
  const glm::vec2 back = Seen(camera, {-1.4f, 0, 0});
  EXPECT_FALSE(Pixel(nose).Near(kBackground)) << Pixel(nose);
  EXPECT_TRUE(Pixel(back).Near(kBackground)) << Pixel(back);
  EXPECT_FALSE(Pixel(middle).Near(kBackground));
}

// The wall has a collider but no renderer, and the hidden box has a renderer on a layer the camera
// leaves out. They stand on opposite sides of the view, so one drawing answers both questions.
TEST_F(WorldDrawTest, colliders_without_a_renderer_are_drawn_and_cameras_skip_layers_they_do_not_see) {
  Screen(400, 400);
  engine::Camera* camera = TopDown(true);
  engine::GameObject* wall = engine.CreateObject("Wall");
  wall->transform().Position({3, 0, 0});
  wall->AddComponent<engine::BoxCollider>()->size = {2, 2, 2};
  engine::GameObject* hidden = Box("Hidden", {-3, 0, 0}, {2, 2, 2}, kCrate);
  hidden->Layer(5);
  // Every layer bit stays set except bit 5, the hidden box's layer. Without this the box would
  // cover x -4 to -2 and turn the sample at -3 red.
  camera->cullingMask = ~(1 << 5);
  Frames(1);
  Draw();
  const Rgba atWall = Pixel(Seen(camera, {3, 1, 0}));
  EXPECT_FALSE(atWall.Near(kBackground)) << atWall;
  EXPECT_TRUE(Pixel(Seen(camera, {-3, 1, 0})).Near(kBackground)) << Pixel(Seen(camera, {-3, 1, 0}));
}

// The camera is at height 10 looking down, so the box at height 15 is behind it. The box is 50
// units wide, so projecting it without regard to depth could spread it over the view, which the
// corner pixel at the end would show.
TEST_F(WorldDrawTest, lines_and_particles_are_drawn_and_nothing_behind_the_camera) {
  Screen(400, 400);
  engine::Camera* camera = TopDown(false, 10);
  engine::GameObject* line = engine.CreateObject("Line");
  auto* renderer = line->AddComponent<engine::LineRenderer>();
  renderer->SetPositions({{-5, 0, 0}, {5, 0, 0}});
  renderer->startColor = renderer->endColor = {1, 1, 0, 1};
  engine::GameObject* sparks = engine.CreateObject("Sparks");
  sparks->transform().Position({0, 0, 3});
  auto* particles = sparks->AddComponent<engine::ParticleSystem>();
  Box("Above", {0, 15, 0}, {50, 1, 50}, kCrate);  // behind the camera: not drawn
  Frames(1);
  // The particles are emitted after the frame, so no `Frames` call comes between the burst and the
  // drawing that is checked.
  particles->Play();
  particles->Emit(30);
  Draw();
  const Rgba onLine = Pixel(Seen(camera, {2, 0, 0}));
  EXPECT_GT(onLine.r, 200) << onLine;
  EXPECT_GT(PixelsUnlike(Surface(), {Seen(camera, {0, 0, 3}).x - 30, Seen(camera, {0, 0, 3}).y - 30, 60, 60},
                         kBackground),
            20);
  EXPECT_TRUE(Pixel(20, 380).Near(kBackground)) << Pixel(20, 380);
}

TEST_F(WorldDrawTest, a_target_marker_sprite_shows_over_the_floor_at_its_object) {
  Screen(400, 400);
  engine::Camera* camera = TopDown(true);
  Box("Floor", {0, -0.5f, 0}, {16, 1, 16}, kFloor);
  engine::GameObject* marker = engine.CreateObject("Marker");
  marker->transform().Position({3, 0.1f, -2});
  // Red tells the marker from the floor: the marker's red is 1 and the floor's is 0.3. The later
  // sample at x 5 is 2 units, or 40 pixels, to the side, where the floor has to show again.
  marker->AddComponent<engine::SpriteRenderer>()->color = {1, 1, 0, 1};  // no picture: its colour
  Frames(1);
  Draw();
  const Rgba at = Pixel(Seen(camera, {3, 0.1f, -2}));
  EXPECT_GT(at.r, 200) << at;
  EXPECT_GT(at.g, 200) << at;
  const Rgba beside = Pixel(Seen(camera, {5, 0, -2}));
  EXPECT_GT(beside.g, beside.r + 40) << "the floor round it" << beside;
}

TEST_F(WorldDrawTest, a_world_text_stands_at_its_object_by_its_anchor_and_grows_with_its_size) {
  Screen(400, 400);
  engine::Camera* camera = TopDown(true);
  engine::GameObject* timer = engine.CreateObject("Timer");
  timer->transform().Position({0, 1, 0});
  auto* text = timer->AddComponent<engine::TextMesh>();
  text->text = "03:59:59";
  text->anchor = engine::TextAnchor::LowerLeft;
  // The point size grows with `characterSize`: at 2 the text is about 52 pixels high, and at 0.05
  // it is 1.3 pixels, too small to be drawn.
  text->characterSize = 1;  // 13 points: 1.3 world units, 26 pixels at 20 pixels a unit
  text->color = {1, 1, 0, 1};
  Frames(1);
  Draw();
  // Without a font the pixel counts below would say nothing about where the text stands, so the
  // test stops here.
  ASSERT_TRUE(drawer.HasFont());
  const glm::vec2 at = Seen(camera, {0, 1, 0});
  // Up and to the right of the object, none below it or left of it.
  EXPECT_GT(PixelsUnlike(Surface(), {at.x, at.y, 120, 30}, kBackground), 40);
  // These two areas stop 10 pixels short of the anchor on the left and 5 pixels short of it below,
  // which leaves room for glyph edges. Beyond that margin not one pixel may differ.
  EXPECT_EQ(PixelsUnlike(Surface(), {at.x - 60, at.y - 60, 50, 120}, kBackground), 0);
  EXPECT_EQ(PixelsUnlike(Surface(), {at.x, at.y - 60, 120, 55}, kBackground), 0);
  const int small = PixelsUnlike(Surface(), {0, 0, 400, 400}, kBackground);
  text->characterSize = 2;
  Draw();
  // Twice the character size doubles both width and height, about four times the area. Asking for
  // more than double leaves room for rounding and edges. The new size is picked up by the drawing
  // itself, with no frame run in between.
  EXPECT_GT(PixelsUnlike(Surface(), {0, 0, 400, 400}, kBackground), small * 2);
  // Too small to read on the screen, or empty: nothing.
  text->characterSize = 0.05f;
  Draw();
  EXPECT_EQ(PixelsUnlike(Surface(), {0, 0, 400, 400}, kBackground), 0);
}

TEST_F(WorldDrawTest, a_canvas_in_the_world_draws_its_images_and_texts_where_the_camera_sees_its_plane) {
  Screen(400, 400);
  engine::Camera* camera = TopDown(true);
  // A canvas lying face up at the origin, 200 by 100 canvas units at a twentieth of a unit each:
  // as many pixels as units under this camera.
  engine::GameObject* sign = engine.CreateObject("Sign");
  sign->transform().EulerAngles({90, 0, 0});
  sign->transform().LocalScale({0.05f, 0.05f, 0.05f});
  auto* rect = sign->AddComponent<engine::RectTransform>();
  // At a scale of 0.05 this is 10 by 5 world units, so the sign covers x -5 to 5 and z -2.5 to
  // 2.5. The samples below follow from that: x -2.5 is the middle of the red half, and z 3.5 is
  // one unit past the upper edge.
  rect->sizeDelta = {200, 100};
  sign->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
  sign->AddComponent<engine::Image>()->color = {0, 0, 1, 1};
  engine::GameObject* left = engine.CreateObject("Left", sign);
  auto* leftRect = left->AddComponent<engine::RectTransform>();
  leftRect->anchorMin = {0, 0};
  // The anchors stretch over the left half of the parent, and a zero `sizeDelta` adds nothing to
  // that, which gives x -5 to 0 in the world.
  leftRect->anchorMax = {0.5f, 1};
  leftRect->sizeDelta = {0, 0};
  left->AddComponent<engine::Image>()->color = {1, 0, 0, 1};
  engine::GameObject* label = engine.CreateObject("Label", sign);
  // The label fills the whole sign, so the right alignment puts the letter against the sign's edge
  // at x 5, where the white pixels are counted.
  label->AddComponent<engine::RectTransform>()->FillParent();
  auto* caption = label->AddComponent<engine::Text>();
  caption->text = "W";
  caption->fontSize = 40;
  caption->alignment = engine::TextAnchor::MiddleRight;
  caption->color = {1, 1, 1, 1};
  Frames(1);
  Draw();
  // The sign's left half red, its right half blue, the white letter at its right edge.
  const Rgba leftHalf = Pixel(Seen(camera, {-2.5f, 0, 0}));
  EXPECT_GT(leftHalf.r, 200) << leftHalf;
  EXPECT_LT(leftHalf.b, 50) << leftHalf;
  const Rgba rightHalf = Pixel(Seen(camera, {1, 0, 0}));
  EXPECT_GT(rightHalf.b, 200) << rightHalf;
  const glm::vec2 edge = Seen(camera, {5, 0, 0});
  int white = 0;
  // Scans the 40 pixels left of the sign's right edge, 20 above and 20 below its middle. Pure red
  // and pure blue each leave two channels dark, so needing all three above 200 counts the letter
  // and not the pictures behind it.
  for (int x = static_cast<int>(edge.x) - 40; x < static_cast<int>(edge.x); ++x)
    for (int y = static_cast<int>(edge.y) - 20; y < static_cast<int>(edge.y) + 20; ++y)
      if (Pixel(x, y).r > 200 && Pixel(x, y).g > 200 && Pixel(x, y).b > 200) ++white;
  EXPECT_GT(white, 60);
  // Outside the sign: the background; the screen's own interface does not draw it again.
  EXPECT_TRUE(Pixel(Seen(camera, {0, 0, 3.5f})).Near(kBackground));
  // A world canvas belongs to the world drawing. If the interface drew it too, the sign would
  // appear a second time.
  EXPECT_EQ(drawer.Ui().GraphicsDrawn(), 0u);
}

// Five shapes in the same bounds, seen from the side: where their outlines differ.
struct ShapeCase {
  const char* name;
  engine::MeshShape shape;
  bool topCorner;     // the bounds' upper corner is covered
  bool bottomCorner;  // the lower corner
  bool topMiddle;     // just under the top in the middle
};

class WorldShapesTest : public WorldDrawTest, public ::testing::WithParamInterface<ShapeCase> {};

// The bounds are 2 by 4 units, and the corner samples sit just inside them at 0.85 and 1.85. A
// cone is about 0.04 wide from its axis at the upper sample and 0.96 at the lower, so it covers
// the lower corner and misses the upper. For the sphere, 0.85 squared plus 0.925 squared is about
// 1.58, more than 1, so it misses both.
TEST_P(WorldShapesTest, a_shape_fills_its_bounds_as_its_kind_does) {
  Screen(400, 400);
  engine::GameObject* eye = engine.CreateObject("Main Camera");
  eye->Tag("MainCamera");
  eye->transform().Position({0, 0, -20});
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 3;
  engine::GameObject* thing = Box("Thing", {0, 0, 0}, {2, 4, 2}, kCrate);
  thing->GetComponent<engine::Renderer>()->shape = GetParam().shape;
  Frames(1);
  Draw();
  // The depth of -1.1 is just in front of the shape's near side at z -1. Under this orthographic
  // camera, which looks along z, depth does not move the pixel.
  auto covered = [&](glm::vec3 at) { return !Pixel(Seen(camera, at)).Near(kBackground, 12); };
  EXPECT_TRUE(covered({0, 0, -1.1f})) << "middle";
  EXPECT_EQ(covered({0.85f, 1.85f, -1.1f}), GetParam().topCorner) << "top corner";
  EXPECT_EQ(covered({0.85f, -1.85f, -1.1f}), GetParam().bottomCorner) << "bottom corner";
  // Sampled lower than the corners because the cone is so thin near its tip: at 1.7 it reaches
  // 0.075 units from its axis, about 5 pixels at 400 / 6 pixels a unit.
  EXPECT_EQ(covered({0, 1.7f, -1.1f}), GetParam().topMiddle) << "top middle";
  EXPECT_FALSE(covered({1.2f, 0, -1.1f})) << "beside";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WorldShapesTest,
    ::testing::Values(ShapeCase{"box", engine::MeshShape::Box, true, true, true},
                      ShapeCase{"cylinder", engine::MeshShape::Cylinder, true, true, true},
                      ShapeCase{"cone", engine::MeshShape::Cone, false, true, true},
                      ShapeCase{"sphere", engine::MeshShape::Sphere, false, false, true},
                      ShapeCase{"capsule", engine::MeshShape::Capsule, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldDrawTest, a_renderer_on_a_solid_collider_fills_the_collider_and_a_trigger_is_not_filled) {
  Screen(400, 400);
  engine::Camera* camera = TopDown(true);
  engine::GameObject* crate = Box("Crate", {0, 0, 0}, {1, 1, 1}, kCrate);
  auto* solid = crate->AddComponent<engine::BoxCollider>();
  // Four units wide against the renderer's unit box, so the sample at 1.8 is inside the collider's
  // half width of 2 and far outside the box's 0.5. Red there shows that the collider's size was
  // used.
  solid->size = {4, 1, 4};
  solid->center = {0, 0.5f, 0};
  engine::GameObject* zone = Box("Zone", {6, 0, 0}, {1, 1, 1}, kFloor);
  auto* trigger = zone->AddComponent<engine::BoxCollider>();
  // The trigger would reach from x 4 to 8, while the zone's own box covers 5.5 to 6.5. The sample
  // at x 7.5, z 1.5 falls between the two and has to stay background.
  trigger->size = {4, 1, 4};
  trigger->isTrigger = true;
  Frames(1);
  Draw();
  EXPECT_GT(Pixel(Seen(camera, {1.8f, 1, 1.8f})).r, 150) << "the crate reaches its collider's corner";
  EXPECT_TRUE(Pixel(Seen(camera, {6, 1, 0})).g > 100) << "the zone's own unit box";
  EXPECT_TRUE(Pixel(Seen(camera, {7.5f, 0, 1.5f})).Near(kBackground)) << "not the trigger's box";
}

// The same object is drawn twice with no frame between, first with the agent off and then with the
// obstacle off as well. The figure lies down when both are off; one of them being off is not
// enough.
TEST_F(WorldDrawTest, a_figure_stands_as_tall_as_its_agent_and_lies_down_once_agent_and_obstacle_are_off) {
  Screen(400, 400);
  engine::GameObject* eye = engine.CreateObject("Main Camera");
  eye->Tag("MainCamera");
  eye->transform().Position({0, 1, -20});
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 3;
  engine::GameObject* zombie = engine.CreateObject("Zombie");
  auto* agent = zombie->AddComponent<engine::NavAgent>();
  agent->radius = 0.4f;
  agent->height = 1.8f;
  auto* obstacle = zombie->AddComponent<engine::NavObstacle>();
  auto* figure = zombie->AddComponent<engine::Renderer>();
  figure->SharedMaterial(std::make_shared<engine::Material>(engine::Material{"Zombie", "", kFloor}));
  figure->shape = engine::MeshShape::Capsule;
  // Facing along x puts the fallen body across this camera's view. Facing along z, it would lie
  // towards or away from the camera and its length could not be seen.
  zombie->transform().Forward({1, 0, 0});
  Frames(1);
  // Holding its place (agent off, obstacle on) it still stands: head high, nothing far ahead.
  agent->Enabled(false);
  Draw();
  const Rgba head = Pixel(Seen(camera, {0, 1.6f, -1}));
  EXPECT_GT(head.g, head.r + 40) << head;
  EXPECT_TRUE(Pixel(Seen(camera, {1.4f, 0.3f, -1})).Near(kBackground));
  // Dead: lying along where it faced, darker.
  obstacle->Enabled(false);
  Draw();
  EXPECT_TRUE(Pixel(Seen(camera, {0, 1.6f, -1})).Near(kBackground));
  const Rgba body = Pixel(Seen(camera, {1.2f, 0.3f, -1}));
  // The margin is smaller than the 40 asked of the head because the lying body is darker, which
  // narrows the gap between its channels.
  EXPECT_GT(body.g, body.r + 15) << body;
  EXPECT_LT(body.g, head.g) << body;
}

// The floor reaches 100 units to each side of the camera, so part of it is behind the view. A
// perspective divide mirrors points with negative depth, so the floor has to be cut at the camera
// before its corners are projected. The sample near the bottom of the screen is floor close in
// front of the camera.
TEST_F(WorldDrawTest, a_floor_reaching_behind_the_camera_is_drawn_where_the_camera_sees_it) {
  Screen(400, 400);
  engine::GameObject* eye = engine.CreateObject("Main Camera");
  eye->Tag("MainCamera");
  eye->transform().Position({0, 3, 0});
  eye->transform().EulerAngles({30, 0, 0});
  eye->AddComponent<engine::Camera>();
  Box("Floor", {0, -0.5f, 0}, {200, 1, 200}, kFloor);
  Frames(1);
  Draw();
  const Rgba near = Pixel(200, 20);
  EXPECT_GT(near.g, near.r + 40) << near;
}

TEST_F(WorldDrawTest, a_mark_from_the_program_is_drawn_over_what_stands_at_its_point) {
  Screen(400, 400);
  engine::Camera* camera = TopDown(true);
  Box("Crate", {0, 0.5f, 0}, {4, 1, 4}, kCrate);
  drawer.Marks([](engine::Engine&) {
    return std::vector<frontend::WorldMark>{{{0, 1, 0}, std::make_shared<engine::Sprite>()}};
  });
  Frames(1);
  Draw();
  // The mark's bright ring round its picture, over the crate.
  const Rgba ring = Pixel(Seen(camera, {0, 1, 0}) + glm::vec2(35, 0));
  EXPECT_GT(ring.g, 180) << ring;
  EXPECT_LT(ring.b, 120) << ring;
  drawer.Marks({});
  Draw();
  EXPECT_GT(Pixel(Seen(camera, {0, 1, 0}) + glm::vec2(35, 0)).r, 150);
}

TEST_F(WorldDrawTest, without_a_camera_only_the_background_is_drawn) {
  Screen(200, 200);
  // Large enough to fill the whole view if anything were drawn. The shape count at the end also
  // rules out a shape that was drawn but left no visible trace.
  Box("Floor", {0, 0, 0}, {100, 1, 100}, kFloor);
  Frames(1);
  Draw();
  EXPECT_EQ(PixelsUnlike(Surface(), {0, 0, 200, 200}, kBackground), 0);
  EXPECT_EQ(drawer.World().ShapesDrawn(), 0u);
}

}  // namespace
}  // namespace vorlane::testing
