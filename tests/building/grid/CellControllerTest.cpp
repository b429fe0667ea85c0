// Picking the side of a grid cell under a point, and handing the cell on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "building/grid/CellController.h"
#include "building/manager/BuildingAssistant.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace vorlane::testing {
namespace {

using Side = Cell::Positions;

// A cell object 2 wide and 4 deep centred on (10, 0.1, 20).
class CellControllerTest : public EngineFixture {
 protected:
  // The members below are initialized before this body runs, so shared already holds its cell when
  // the controller receives it.
  CellControllerTest() {
    engine::GameObject* object = engine::GameObject::Create("cell_3,7");
    object->transform().Position({10, 0.1f, 20});
    // With the centre at (10, 20) the box covers x from 9 to 11 and z from 18 to 22. The half
    // sizes 1 and 2 are what a pick writes into deltaX and deltaZ.
    object->transform().LocalScale({2, 0.02f, 4});
    object->AddComponent<engine::Renderer>();
    controller = object->AddComponent<CellController>();
    controller->cell = shared;
  }

  platform::fakes::PlatformTestServices services;
  std::shared_ptr<Cell> shared = std::make_shared<Cell>(10.0f, 0.1f, 20.0f, 7, 3);
  CellController* controller = nullptr;
};

struct PickCase {
  std::string what;
  float x;
  float z;
  Side side;
};

class CellControllerPickTest : public CellControllerTest, public ::testing::WithParamInterface<PickCase> {};

// The point is picked at height 5 although the cell lies at 0.1, so only x and z decide the side.
TEST_P(CellControllerPickTest, the_first_triangle_holding_the_point_gives_the_side) {
  const PickCase& c = GetParam();
  std::shared_ptr<Cell> picked = controller->GetCell(c.x, 5, c.z);
  // Compares pointers: a copy with the same values would fail.
  ASSERT_EQ(picked, shared) << "the shared grid cell is written and returned";
  EXPECT_EQ(picked->position, c.side);
  EXPECT_FLOAT_EQ(picked->deltaX, 1);
  EXPECT_FLOAT_EQ(picked->deltaZ, 2);
}

// Lines from the centre to the corners cut the box into four triangles. For (10.1, 18.5) the
// offset is 0.1 of the half width but 0.75 of the half depth, so it falls in Bottom. A point on a
// dividing line belongs to two triangles and the one tried first wins: Left comes before Top and
// Bottom, and Right comes before both as well. A point in no triangle gives Right.
INSTANTIATE_TEST_SUITE_P(Cases, CellControllerPickTest,
                         ::testing::ValuesIn(std::vector<PickCase>{
                             {"west_of_the_centre_is_left", 9.5f, 20, Side::Left},
                             {"east_of_the_centre_is_right", 10.5f, 20.2f, Side::Right},
                             {"north_of_the_centre_is_top", 10, 21.5f, Side::Top},
                             {"south_of_the_centre_is_bottom", 10.1f, 18.5f, Side::Bottom},
                             {"the_centre_lies_in_all_four_and_is_left", 10, 20, Side::Left},
                             {"the_left_top_diagonal_is_left", 9.5f, 21, Side::Left},
                             {"the_right_bottom_diagonal_is_right", 10.5f, 19, Side::Right},
                             {"the_top_right_diagonal_is_right", 10.5f, 21, Side::Right},
                             {"the_bottom_left_diagonal_is_left", 9.5f, 19, Side::Left},
                             {"a_corner_is_left", 9, 22, Side::Left},
                             {"beyond_the_box_is_right", 12, 20, Side::Right},
                             {"far_north_beyond_the_box_is_right", 10, 30, Side::Right},
                         }),
                         CaseNames([](const PickCase& c) { return c.what; }));

// The side is state of the shared cell and not part of the answer, so whoever needs an earlier
// side must copy it before the next pick.
TEST_F(CellControllerTest, a_pick_changes_the_side_every_later_reader_sees) {
  const std::shared_ptr<Cell> reader = shared;
  controller->GetCell(10, 0, 21.5f);
  EXPECT_EQ(reader->position, Side::Top);
  controller->GetCell(10, 0, 18.5f);
  EXPECT_EQ(reader->position, Side::Bottom) << "until the next pick";
}

// The service has to exist before the selection, which reaches it without being handed a pointer.
TEST_F(CellControllerTest, selecting_makes_the_picked_cell_current_in_the_service) {
  auto* service = engine::GameObject::Create("Building")->AddComponent<BuildingAssistant>();
  controller->SelectObject({10.5f, 0, 20}, false, false);
  EXPECT_EQ(service->currentCell, shared);
  EXPECT_EQ(service->currentCell->position, Side::Right);
}

TEST_F(CellControllerTest, a_cell_object_without_a_cell_picks_none_and_ends_the_placement) {
  auto* service = engine::GameObject::Create("Building")->AddComponent<BuildingAssistant>();
  // Set beforehand so that the final check sees the current cell being cleared, not one that was
  // never set.
  service->currentCell = std::make_shared<Cell>(1, 1);
  controller->cell.reset();
  EXPECT_EQ(controller->GetCell(10, 0, 20), nullptr);
  controller->SelectObject({10, 0, 20}, false, false);
  EXPECT_FALSE(service->currentCell);
}

// The slanted edge of this triangle is x + y = 4: (2, 2) lies on it and counts as inside, while
// (3, 3) lies beyond it. The point at x = -0.01 shows that the edge is not widened by a tolerance
// that large.
TEST(CellControllerTriangleTest, a_point_on_an_edge_is_inside_and_one_outside_is_not) {
  const glm::vec2 a{0, 0};
  const glm::vec2 b{4, 0};
  const glm::vec2 c{0, 4};
  EXPECT_TRUE(CellController::IsInTriangle(a, b, c, {1, 1}));
  EXPECT_TRUE(CellController::IsInTriangle(a, b, c, {2, 0}));
  EXPECT_TRUE(CellController::IsInTriangle(a, b, c, {2, 2}));
  EXPECT_TRUE(CellController::IsInTriangle(c, b, a, {1, 1})) << "either turning";
  EXPECT_FALSE(CellController::IsInTriangle(a, b, c, {3, 3}));
  EXPECT_FALSE(CellController::IsInTriangle(a, b, c, {-0.01f, 1}));
}

TEST_F(CellControllerTest, destroying_the_cell_removes_its_object) {
  engine::GameObject& object = controller->gameObject();
  controller->DestroyCell();
  // No frame runs in between, so the object has to count as dead as soon as the call returns.
  EXPECT_FALSE(object.IsAlive());
}

}  // namespace
}  // namespace vorlane::testing
