/*
 * Checks when a navigation surface is built, what goes into it and when it goes away. Scenes are
 * put together as JSON text, registered and loaded, and then a point on the x axis is sampled to
 * see whether there is ground. Floors stand 20 m apart, so the x of a hit tells which floor was
 * built in. RebuildCount separates a first build, which leaves it at 0, from later ones.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/navigation/DetourNavigation.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationService.h"
#include "engine/physics/BoxCollider.h"
#include "support/DiagnosticsRecorder.h"
#include "support/EngineFixture.h"

namespace vorlane::testing {
namespace {

using ::testing::HasSubstr;

// Makes its floor in its creation step, as a loader of downloaded ground does.
struct GroundLoader : engine::Component {
  void OnCreate() override {
    // The ground is a child at local x 0, so it lies under its loader: a loader at x = 20 gives
    // ground from 15 to 25 with its top at y = 0.
    auto* ground = engine().CreateObject("Ground", &gameObject());
    ground->transform().LocalPosition({0, -0.1f, 0});
    ground->AddComponent<engine::BoxCollider>()->size = {10, 0.2f, 10};
  }
};
ENGINE_REGISTER_AS(GroundLoader, "TestGroundLoader");

// Floors 10 x 10 m with their tops at y = 0, centred on x.
std::string Floor(float x, int layer = 0, bool trigger = false) {
  // to_string writes 20 as 20.000000, which JSON reads as a number. The centre is at y = -0.1 and
  // the box is 0.2 high, which puts the top at 0.
  return R"({"name": "Floor", "layer": )" + std::to_string(layer) + R"(, "position": [)" + std::to_string(x) +
         R"(, -0.1, 0], "components": [{"type": "BoxCollider", "fields": {"size": [10, 0.2, 10], "isTrigger": )" +
         (trigger ? "true" : "false") + "}}]}";
}
const std::string kSurface = R"({"name": "Navigation", "components": [{"type": "NavMeshSurface"}]})";

class NavMeshSurfaceTest : public EngineFixture {
 protected:
  void Scene(const std::string& name, const std::string& objects) {
    engine.Scenes().RegisterDocument(name, engine::Json::parse(R"({"objects": [)" + objects + "]}"));
  }
  engine::Navigation& Nav() { return engine.Module<engine::NavigationService>().navigation(); }
  // A floor at 0 ends at x = 5, so with a reach of 0.5 a hit at 20 cannot come from it.
  bool Walkable(float x) { return Nav().SamplePosition({x, 0, 0}, 0.5f).has_value(); }
  engine::NavMeshSurface* Surface() { return engine::FindObjectOfType<engine::NavMeshSurface>(); }
};

TEST_F(NavMeshSurfaceTest, a_scene_surface_is_built_after_every_creation_step_of_its_scene) {
  // The surface stands first in the document, ahead of the loader that makes the ground. A build
  // in the surface's own creation step would find no collider yet.
  Scene("Valley",
        kSurface +
            R"(, {"name": "Terrain", "position": [20, 0, 0], "components": [{"type": "TestGroundLoader"}]})");
  ASSERT_TRUE(engine.Scenes().LoadScene("Valley"));
  EXPECT_TRUE(Walkable(20)) << "the ground made in a creation step after the surface's own";
  EXPECT_TRUE(Surface()->Installed());
  EXPECT_EQ(Surface()->RebuildCount(), 0);
}

TEST_F(NavMeshSurfaceTest, the_surface_takes_its_settings_and_the_solid_colliders_on_its_layers) {
  // Mask 256 is 1 << 8, so layer 8 alone is taken. The floor at 0 is on that layer, the one at 20
  // is off it, and the one at 40 is on it but is a trigger.
  Scene("Layers", R"({"name": "Navigation", "components": [{"type": "NavMeshSurface", "fields": {
      "layerMask": 256, "agentRadius": 0.3, "agentHeight": 1.5, "agentClimb": 0.2, "maxSlope": 30,
      "cellSize": 0.15, "cellHeight": 0.05, "tileSize": 40}}]}, )" +
                      Floor(0, 8) + ", " + Floor(20, 0) + ", " + Floor(40, 8, true));
  ASSERT_TRUE(engine.Scenes().LoadScene("Layers"));
  ASSERT_NE(Surface()->Surface(), nullptr);
  // Read from the built surface and not from the component, so the check covers the way from the
  // fields to the build.
  const engine::NavBuildSettings s = Surface()->Surface()->Settings();
  EXPECT_FLOAT_EQ(s.agentRadius, 0.3f);
  EXPECT_FLOAT_EQ(s.agentHeight, 1.5f);
  EXPECT_FLOAT_EQ(s.agentClimb, 0.2f);
  EXPECT_FLOAT_EQ(s.maxSlope, 30);
  EXPECT_FLOAT_EQ(s.cellSize, 0.15f);
  EXPECT_FLOAT_EQ(s.cellHeight, 0.05f);
  EXPECT_EQ(s.tileSize, 40);
  EXPECT_TRUE(Walkable(0));
  EXPECT_FALSE(Walkable(20)) << "a floor on another layer";
  EXPECT_FALSE(Walkable(40)) << "a trigger volume is no floor";
}

TEST_F(NavMeshSurfaceTest, each_scene_load_installs_its_own_surface_and_a_scene_without_one_has_none) {
  Scene("First", kSurface + ", " + Floor(0));
  Scene("Bare", Floor(20));
  Scene("Second", kSurface + ", " + Floor(40));
  ASSERT_TRUE(engine.Scenes().LoadScene("First"));
  EXPECT_TRUE(Walkable(0));

  ASSERT_TRUE(engine.Scenes().LoadScene("Bare"));
  EXPECT_FALSE(Walkable(0)) << "the last scene's surface is gone";
  EXPECT_FALSE(Walkable(20)) << "a scene without a surface declares none";

  ASSERT_TRUE(engine.Scenes().LoadScene("Second"));
  EXPECT_TRUE(Walkable(40));
  EXPECT_FALSE(Walkable(0));
  EXPECT_EQ(Surface()->RebuildCount(), 0) << "a new surface, not the old one rebuilt";
}

TEST_F(NavMeshSurfaceTest, a_surface_kept_across_scenes_builds_again_over_each_new_scene) {
  Scene("First", Floor(0));
  Scene("Second", Floor(40));
  // Made before any scene load and marked to be kept, so the same component meets both scenes. No
  // frame runs before the first load, which therefore brings the first build and leaves the count
  // at 0.
  auto* navigation = engine.CreateObject("Navigation");
  engine.KeepAcrossScenes(*navigation);
  auto* surface = navigation->AddComponent<engine::NavMeshSurface>();
  ASSERT_TRUE(engine.Scenes().LoadScene("First"));
  EXPECT_TRUE(Walkable(0));
  EXPECT_EQ(surface->RebuildCount(), 0);

  ASSERT_TRUE(engine.Scenes().LoadScene("Second"));
  EXPECT_TRUE(Walkable(40));
  EXPECT_FALSE(Walkable(0));
  EXPECT_EQ(surface->RebuildCount(), 1);
}

TEST_F(NavMeshSurfaceTest, a_surface_made_at_run_time_builds_before_its_first_frame) {
  engine.CreateObject("Floor")->AddComponent<engine::BoxCollider>()->size = {10, 0.2f, 10};
  auto* surface = engine.CreateObject("Navigation")->AddComponent<engine::NavMeshSurface>();
  EXPECT_FALSE(surface->Installed());
  Frames(1);
  EXPECT_TRUE(surface->Installed());
  // This floor was given no position, so its box runs from y = -0.1 to 0.1 and the sample is taken
  // at 0.1 and not at 0.
  EXPECT_TRUE(Nav().SamplePosition({0, 0.1f, 0}, 0.5f));
  EXPECT_EQ(surface->RebuildCount(), 0);
}

TEST_F(NavMeshSurfaceTest, requests_before_a_frame_build_once_and_only_the_enabled_surface_stays) {
  Scene("First", kSurface + ", " + Floor(0));
  ASSERT_TRUE(engine.Scenes().LoadScene("First"));
  engine::NavMeshSurface* surface = Surface();
  // A request by name and a direct one come before the same frame and are merged into one rebuild.
  // The second frame shows that no request is left over.
  ASSERT_TRUE(surface->CallMethod("UpdateNavMesh"));
  surface->UpdateNavMesh();
  Frames(2);
  EXPECT_EQ(surface->RebuildCount(), 1);

  // The request is still waiting when the surface is switched off. Switching off takes the surface
  // out at once, with no frame in between.
  surface->UpdateNavMesh();
  surface->Enabled(false);
  EXPECT_FALSE(surface->Installed());
  EXPECT_FALSE(Walkable(0));
  Frames(1);
  EXPECT_EQ(surface->RebuildCount(), 1) << "a disabled surface drops its request";

  // Switching on builds at once too and counts as a rebuild, so the count goes from 1 to 2.
  surface->Enabled(true);
  EXPECT_TRUE(Walkable(0));
  EXPECT_EQ(surface->RebuildCount(), 2);

  engine::Remove(&surface->gameObject());
  Frames(1);
  EXPECT_FALSE(Walkable(0)) << "the surface goes with its object";
}

TEST_F(NavMeshSurfaceTest, build_now_rebuilds_at_once_over_the_colliders_there_are) {
  Scene("First", kSurface + ", " + Floor(0));
  ASSERT_TRUE(engine.Scenes().LoadScene("First"));
  auto* more = engine.CreateObject("More");
  more->transform().Position({20, -0.1f, 0});
  more->AddComponent<engine::BoxCollider>()->size = {10, 0.2f, 10};
  // A new collider does not change a surface that is already built; it comes in with the next
  // build.
  EXPECT_FALSE(Walkable(20));
  Surface()->BuildNavMesh();
  EXPECT_TRUE(Walkable(20));
  EXPECT_EQ(Surface()->RebuildCount(), 1);
}

// name becomes the test's suffix, so it must be made of letters, digits and underscores. reported
// is a part of the expected log line.
struct BadSettings {
  const char* name;
  const char* fields;
  const char* reported;
};

class NavMeshSurfaceBadSettingsTest : public NavMeshSurfaceTest,
                                      public ::testing::WithParamInterface<BadSettings> {
 protected:
  DiagnosticsRecorder log;
};

TEST_P(NavMeshSurfaceBadSettingsTest, are_held_to_their_range_with_a_line_and_the_surface_still_builds) {
  Scene("Odd", std::string(R"({"name": "Navigation", "components": [{"type": "NavMeshSurface", "fields": )") +
                   GetParam().fields + "}]}, " + Floor(0));
  ASSERT_TRUE(engine.Scenes().LoadScene("Odd"));
  EXPECT_TRUE(Walkable(0));
  ASSERT_FALSE(log.lines.empty());
  EXPECT_THAT(log.lines.front().text, HasSubstr("NavMeshSurface on 'Navigation': settings out of range"));
  EXPECT_THAT(log.lines.front().text, HasSubstr(GetParam().reported));
}

// A reported part gives the field, the old value and the value used instead. The huge climb names
// just its field, which leaves its upper bound open here.
INSTANTIATE_TEST_SUITE_P(
    Cases, NavMeshSurfaceBadSettingsTest,
    ::testing::ValuesIn(std::vector<BadSettings>{
        {"zero_cells", R"({"cellSize": 0, "cellHeight": -1})", "cellSize 0.000000 -> 0.050000"},
        {"negative_radius", R"({"agentRadius": -1})", "agentRadius -1.000000 -> 0.000000"},
        {"huge_climb", R"({"agentClimb": 1e30})", "agentClimb"},
        {"steep_slope", R"({"maxSlope": 720})", "maxSlope 720.000000 -> 90.000000"},
        {"tiny_tiles", R"({"tileSize": -5})", "tileSize -5 -> 8"},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavMeshSurfaceTest, geometry_too_large_for_the_mesh_builds_no_surface_with_an_error) {
  DiagnosticsRecorder log;
  Scene(
      "Vast",
      kSurface +
          R"(, {"name": "Plain", "components": [{"type": "BoxCollider", "fields": {"size": [1e9, 1, 1e9]}}]})");
  // The load itself still succeeds; the surface that cannot be built shows up as exactly one
  // error.
  ASSERT_TRUE(engine.Scenes().LoadScene("Vast"));
  EXPECT_FALSE(Walkable(0));
  EXPECT_THAT(log.Errors(), ::testing::ElementsAre(HasSubstr("no surface is built")));
  Frames(1);
}

}  // namespace
}  // namespace vorlane::testing
