// The wall yard played from the "scenes" bundle: a floor, two walls with a doorway between them,
// a crate and a beacon placed from templates, the scene's navigation surface, and a walker.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/bundles/AssetBundles.h"
#include "engine/bundles/BundleBuilder.h"
#include "engine/math/Math.h"
#include "engine/navigation/DetourNavigation.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationService.h"
#include "engine/physics/BoxCollider.h"
#include "support/DiagnosticsRecorder.h"
#include "support/EngineFixture.h"
#include "support/PlatformTempFolder.h"

namespace vorlane::testing {
namespace {

using engine::NavAreas;
using engine::NavPath;
using engine::NavPathStatus;

// The beacon template's component: a range and the lamp it lights.
struct Beacon : engine::Component {
  static void Describe(engine::TypeDescription& t) {
    t.Field("range", &Beacon::range);
    t.Field("lamp", &Beacon::lamp);
  }
  float range = 0;
  engine::Ref<engine::GameObject> lamp;
  // Not a described field: OnBegin sets it and the test reads it after the first frame.
  bool surface_at_begin = false;
  void OnBegin() override {
    auto& nav = engine().Module<engine::NavigationService>().navigation();
    // Looks for walkable surface within 0.5 of the beacon itself, so the flag turns true only if
    // the surface was in place when the component began.
    surface_at_begin = nav.SamplePosition(transform().Position(), 0.5f).has_value();
  }
};
// The type is known as TestBeacon, not by its C++ name.
ENGINE_REGISTER_AS(Beacon, "TestBeacon");

// Whether the segment a-b, on the floor plane, enters the rectangle [x0, x1] x [z0, z1].
bool Crosses(glm::vec3 a, glm::vec3 b, float x0, float x1, float z0, float z1) {
  // Looks at 101 evenly spaced points, both ends included, and ignores the height. The bounds are
  // strict, so a point on the edge is outside. On a segment 20 long the points are 0.2 apart, half
  // the 0.4 thickness of the walls checked below.
  for (int i = 0; i <= 100; ++i) {
    glm::vec3 p = a + (b - a) * (static_cast<float>(i) / 100.0f);
    if (p.x > x0 && p.x < x1 && p.z > z0 && p.z < z1) return true;
  }
  return false;
}

// Takes the corners in neighbouring pairs. A path with fewer than two corners has no pair and
// passes, so the tests check the path's status as well.
void ExpectAvoids(const NavPath& path, float x0, float x1, float z0, float z1) {
  for (size_t i = 1; i < path.corners.size(); ++i)
    EXPECT_FALSE(Crosses(path.corners[i - 1], path.corners[i], x0, x1, z0, z1)) << "segment " << i;
}

class WallYardSceneTest : public EngineFixture {
 protected:
  // The yard's content is packed as the build packs the game's; the engine gets no content
  // folder, so the templates can only come from the bundle.
  void Load() {
    // The order matters: the bundles are written to the temporary folder, the scenes bundle is
    // opened from there, and only then can the scene be loaded by its name. A failed ASSERT leaves
    // only Load, not the test that called it, which is why each test checks HasFatalFailure before
    // it uses the surface pointer.
    auto built = engine::BuildContentBundles(std::filesystem::path(VORLANE_SOURCE_DIR) / "tests/engine/data",
                                             temp / "bundles");
    ASSERT_TRUE(built.ok) << built.error;
    ASSERT_NE(engine.Module<engine::AssetBundles>().LoadFromFile(temp / "bundles/scenes"), nullptr);
    ASSERT_TRUE(engine.Scenes().LoadScene("WallYard"));
    surface = engine::FindObjectOfType<engine::NavMeshSurface>();
    ASSERT_NE(surface, nullptr);
  }
  engine::Navigation& Nav() { return engine.Module<engine::NavigationService>().navigation(); }
  // Asks the navigation directly, with all areas allowed and no agent involved. The caller judges
  // the answer by the status and corners of the path.
  NavPath PathBetween(glm::vec3 from, glm::vec3 to) {
    NavPath path;
    Nav().CalculatePath(from, to, NavAreas::kAll, path);
    return path;
  }

  platform::fakes::PlatformTempFolder temp;
  DiagnosticsRecorder log;
  engine::NavMeshSurface* surface = nullptr;
};

TEST_F(WallYardSceneTest, the_template_copies_stand_where_the_scene_puts_them_with_their_overrides) {
  Load();
  ASSERT_FALSE(HasFatalFailure());
  // The recorder is a member of the fixture and exists before Load runs, so errors reported during
  // the load show up here.
  EXPECT_THAT(log.Errors(), ::testing::IsEmpty());

  engine::GameObject* crate = engine::GameObject::Find("Crate");
  ASSERT_NE(crate, nullptr) << "a copy placed by a scene keeps the template's name";
  EXPECT_EQ(crate->Tag(), "Resource");
  EXPECT_TRUE(engine::math::Equal(crate->transform().Position(), {4, 0.5f, 16}));

  engine::GameObject* beacon = engine::GameObject::Find("Props/EastBeacon");
  ASSERT_NE(beacon, nullptr) << "the instance's name and parent stand for the copy's root";
  EXPECT_TRUE(engine::math::Equal(beacon->transform().Position(), {16, 0, 4}));
  EXPECT_NEAR(beacon->transform().EulerAngles().y, 90, 1e-3f);
  auto* component = beacon->GetComponent<Beacon>();
  ASSERT_NE(component, nullptr);
  EXPECT_FLOAT_EQ(component->range, 6);
  EXPECT_EQ(component->lamp.Get(), beacon->FindChild("Lamp")) << "the override points into its own copy";
}

TEST_F(WallYardSceneTest, the_surface_is_there_before_the_first_frame_and_an_agent_walks_round_the_wall) {
  Load();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(surface->Installed());
  ASSERT_NE(surface->Surface(), nullptr);
  EXPECT_FLOAT_EQ(surface->Surface()->Settings().agentRadius, 0.4f);
  EXPECT_EQ(surface->Surface()->Settings().tileSize, 48);
  EXPECT_TRUE(Nav().SamplePosition({2, 0, 2}, 0.5f)) << "built during the load";
  // The point is 1 above the floor and the reach is 0.3, so the floor cannot answer; only a
  // surface on the crate could.
  EXPECT_FALSE(Nav().SamplePosition({4, 1, 16}, 0.3f)) << "the crate's top is no floor of the agents";

  Frames(1);
  EXPECT_TRUE(engine::GameObject::Find("Props/EastBeacon")->GetComponent<Beacon>()->surface_at_begin)
      << "OnBegin already finds the surface";

  auto* walker = engine::GameObject::Find("Walker")->GetComponent<engine::NavAgent>();
  const glm::vec3 target{15, 0, 2};
  ASSERT_TRUE(walker->SetDestination(target));
  Frames(1);
  // A copy, so it stays as planned while the walker moves on.
  NavPath planned = walker->Path();
  ASSERT_EQ(walker->PathStatus(), NavPathStatus::Complete);
  // The walls fill x 9.8 to 10.2, one from z 0 to 8 and the other from z 12 to 20, which leaves a
  // doorway 4 wide.
  ExpectAvoids(planned, 9.8f, 10.2f, 0, 8);
  ExpectAvoids(planned, 9.8f, 10.2f, 12, 20);
  bool through_doorway = false;
  // The accepted range is the doorway's z 8 to 12 with 0.5 added at each end.
  for (const auto& c : planned.corners) through_doorway |= c.z > 7.5f && c.z < 12.5f;
  EXPECT_TRUE(through_doorway) << "the way leads through the gap between the walls";

  ASSERT_TRUE(FramesUntil([&] { return glm::distance(walker->transform().Position(), target) < 0.3f; }, 600));
}

TEST_F(WallYardSceneTest, a_wall_spawned_at_run_time_bends_the_path_on_the_frame_after_the_request) {
  Load();
  ASSERT_FALSE(HasFatalFailure());
  // Both points lie at x = 14, on the same side of the walls at x = 10, so the start and the end
  // are the only corners.
  const glm::vec3 from{14, 0, 2}, to{14, 0, 18};
  ASSERT_EQ(PathBetween(from, to).corners.size(), 2u) << "a straight way at first";

  auto* wall = engine.CreateObject("SpawnedWall");
  // With the size below, the box covers 14.5 ± 2.5 in x, 1 ± 1 in y and 10 ± 0.2 in z, which puts
  // it across the straight way at x = 14.
  wall->transform().Position({14.5f, 1, 10});
  wall->AddComponent<engine::BoxCollider>()->size = {5, 2, 0.4f};
  surface->UpdateNavMesh();
  EXPECT_TRUE(surface->UpdatePending());
  // Until a frame has run, queries answer from the old surface, so the path still goes straight
  // through the new wall.
  EXPECT_EQ(PathBetween(from, to).corners.size(), 2u) << "the request is not waited for";
  // The build made during the load is not counted; the requested update is the first to raise the
  // counter.
  EXPECT_EQ(surface->RebuildCount(), 0);

  Frames(1);
  EXPECT_FALSE(surface->UpdatePending());
  EXPECT_EQ(surface->RebuildCount(), 1);
  NavPath bent = PathBetween(from, to);
  ASSERT_EQ(bent.status, NavPathStatus::Complete);
  EXPECT_GT(bent.corners.size(), 2u);
  ExpectAvoids(bent, 12, 17, 9.8f, 10.2f);
  // The path's end need not equal the requested point, only lie close to it.
  EXPECT_LT(glm::distance(bent.corners.back(), to), 0.3f);
}

}  // namespace
}  // namespace vorlane::testing
