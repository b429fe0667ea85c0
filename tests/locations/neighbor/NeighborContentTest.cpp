// The shipped neighbour bases: the raid target's layout and the fixed base built from the
// content's templates, with every piece named, its loot choice made and hidden, and the roofs.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/GameObject.h"
#include "engine/navigation/NavMeshSurface.h"
#include "inventory/triggers/BoxTrigger.h"
#include "locations/neighbor/AnothersWallObject.h"
#include "locations/neighbor/GeneratorSelection.h"
#include "locations/neighbor/NeighborLocationController.h"
#include "locations/neighbor/NeighborLocationFromRaiders.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedContent.h"

namespace vorlane::testing {
namespace {

// Each test puts a builder component on a new object, runs two frames so that the base can be
// built from the shipped content loaded by the constructor, then reads the result back. The
// expected numbers of pieces come mostly from the layout the builder itself holds, and the service
// fakes keep the log lines in which a template that was not found would show.
class NeighborContentTest : public EngineFixture {
 protected:
  NeighborContentTest() { UseShippedContent(engine); }
  platform::fakes::PlatformTestServices services;
};

TEST_F(NeighborContentTest, the_raid_target_layout_builds_from_the_shipped_templates) {
  // Stored before the builder is added, so layout 0 is already chosen whenever the builder reads
  // the key.
  GP_PlayerPrefs::SetInt(NeighborLocationFromRaiders::kBuildingKey, 0);
  engine::GameObject* object = engine.CreateObject("NeighborLocation");
  auto* builder = object->AddComponent<NeighborLocationFromRaiders>();
  builder->Surface = object->AddComponent<engine::NavMeshSurface>();
  Frames(2);
  ASSERT_TRUE(builder->Location().has_value());
  const ::Location& layout = *builder->Location();
  std::set<std::string> names;
  for (AnothersWallObject* piece : engine::FindObjectsOfType<AnothersWallObject>(true)) {
    EXPECT_FALSE(piece->UniqueName().empty());
    // The set drops repeats, so the size check below also fails when two pieces share a name: 10
    // walls need 13 different names.
    names.insert(piece->UniqueName());
    if (GeneratorSelection* loot = piece->GeneratorSelection()) {
      ASSERT_TRUE(loot->CurrentLoot) << piece->UniqueName();
      EXPECT_FALSE(loot->CurrentLoot->gameObject().ActiveSelf()) << "hidden in the intact piece";
      EXPECT_EQ(loot->CurrentLoot->uniqueName(), piece->UniqueName());
    }
  }
  // Every wall, the cupboard and the two big boxes (the carpet and the box do not break).
  EXPECT_EQ(names.size(), layout.Walls.size() + 3);
  // The count above covers only the breakable pieces; the log also tells of a template missing for
  // the others.
  EXPECT_FALSE(services.LogLines().Contains("no template"));
  ASSERT_NE(engine::GameObject::Find("Roof0"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("Roof0")->ChildCount(), 9u);
}

TEST_F(NeighborContentTest, the_fixed_base_builds_its_rooms_from_the_shipped_templates) {
  auto* base = engine.CreateObject("Base")->AddComponent<NeighborLocationController>();
  base->BuildingNumber = 1;
  Frames(2);
  ASSERT_TRUE(base->Location.has_value());
  // Stops the test here if a room is missing, because the next line indexes Rooms[1].
  ASSERT_EQ(base->Rooms.size(), 2u);
  EXPECT_EQ(base->Rooms[1].Mechanism.size(), 2u) << "the two big boxes";
  EXPECT_EQ(base->Items.size(), base->Location->Walls.size() + base->Location->Mechanism.size());
  EXPECT_FALSE(services.LogLines().Contains("no template"));
  EXPECT_EQ(NeighborLocationController::GetCountLocations(), 1);
}

}  // namespace
}  // namespace vorlane::testing
