// Resources standing on grid cells: every cell a resource touches is taken, and freed only when
// no resource touches it any more.
#include <gtest/gtest.h>

#include <memory>

#include "building/grid/CellController.h"
#include "building/objects/ObstacleCellController.h"
#include "engine/Contact.h"
#include "engine/GameObject.h"
#include "support/EngineFixture.h"

namespace vorlane::testing {
namespace {

// Feeds hand-built contacts to obstacle controllers and reads the taken flag on the cells, with no
// physics involved. CellObject wraps a shared cell in an engine object, Touch turns that object
// into a contact, and the tests pass it to the enter and exit handlers. The flag belongs to the
// cell, so two resources on one cell work on the same state.
class ObstacleCellControllerTest : public EngineFixture {
 protected:
  // With another tag the object still carries a valid cell, so the tag alone can be what
  // disqualifies it.
  engine::GameObject* CellObject(const std::shared_ptr<Cell>& cell, const char* tag = "Cell") {
    engine::GameObject* object = engine.CreateObject("cell");
    object->Tag(tag);
    object->AddComponent<CellController>()->cell = cell;
    return object;
  }
  ObstacleCellController* Resource(const char* name) {
    return engine.CreateObject(name)->AddComponent<ObstacleCellController>();
  }
  static engine::Contact Touch(engine::GameObject* other) { return engine::Contact{other, nullptr, true}; }

  // The cells are declared before the objects because the initialisers below read a and b; members
  // are initialised in declaration order.
  std::shared_ptr<Cell> a = std::make_shared<Cell>(1, 1);
  std::shared_ptr<Cell> b = std::make_shared<Cell>(2, 1);
  engine::GameObject* cellA = CellObject(a);
  engine::GameObject* cellB = CellObject(b);
};

TEST_F(ObstacleCellControllerTest, a_resource_on_two_cells_takes_both_and_removing_it_frees_both) {
  ObstacleCellController* tree = Resource("Tree");
  tree->OnContactEnter(Touch(cellA));
  tree->OnContactEnter(Touch(cellB));
  EXPECT_TRUE(a->isPlacedSomeResource);
  EXPECT_TRUE(b->isPlacedSomeResource);
  EXPECT_EQ(tree->cell, b) << "the last cell touched";
  // OnContactExit is not called here, so the removal itself has to free both cells, by the end of
  // the next frame.
  engine::Remove(&tree->gameObject());
  Frames(1);
  EXPECT_FALSE(a->isPlacedSomeResource);
  EXPECT_FALSE(b->isPlacedSomeResource);
}

TEST_F(ObstacleCellControllerTest, a_cell_stays_taken_while_another_resource_still_touches_it) {
  ObstacleCellController* tree = Resource("Tree");
  ObstacleCellController* stone = Resource("Stone");
  tree->OnContactEnter(Touch(cellA));
  stone->OnContactEnter(Touch(cellA));
  // The stone now touches both cells. Leaving the first one later must free that one and keep the
  // second taken.
  stone->OnContactEnter(Touch(cellB));
  tree->OnContactExit(Touch(cellA));
  EXPECT_TRUE(a->isPlacedSomeResource) << "the stone still stands on it";
  stone->OnContactExit(Touch(cellA));
  EXPECT_FALSE(a->isPlacedSomeResource);
  EXPECT_TRUE(b->isPlacedSomeResource);
}

TEST_F(ObstacleCellControllerTest, only_objects_tagged_cell_with_a_cell_count) {
  ObstacleCellController* tree = Resource("Tree");
  auto other = std::make_shared<Cell>(3, 3);
  tree->OnContactEnter(Touch(CellObject(other, "Untagged")));
  // This object has the right tag and a controller, but its cell pointer is never set, so the
  // enter handler must cope with an empty cell.
  engine::GameObject* empty = engine.CreateObject("cell");
  empty->Tag("Cell");
  empty->AddComponent<CellController>();
  tree->OnContactEnter(Touch(empty));
  EXPECT_FALSE(other->isPlacedSomeResource);
  EXPECT_FALSE(tree->cell);
  // An exit without an earlier enter: the first cell has no touch to take away and must stay free.
  tree->OnContactExit(Touch(cellA));
  EXPECT_FALSE(a->isPlacedSomeResource) << "leaving a cell never touched changes nothing";
}

}  // namespace
}  // namespace vorlane::testing
