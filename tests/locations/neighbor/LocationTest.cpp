// The neighbour-base layout records.
#include <gtest/gtest.h>

#include "locations/neighbor/Location.h"

namespace {

// Pins down the defaults and the field order of the layout records, where a room number of -1
// means that a piece belongs to no room.
TEST(LocationTest, a_new_mechanism_stands_in_no_room_and_the_pose_constructor_keeps_it_so) {
  EXPECT_EQ(Mechanism{}.RoomNumber, -1);
  // After the name come the position and then the rotation as x, y, z, w: 0, 0.7071068, 0,
  // 0.7071068 is a quarter turn about y.
  const Mechanism box("Big_box", 1, 2, 3, 0, 0.7071068f, 0, 0.7071068f, "box_7");
  EXPECT_EQ(box.PrefabName, "Big_box");
  EXPECT_EQ(box.PrefabPosition, glm::vec3(1, 2, 3));
  EXPECT_FLOAT_EQ(box.PrefabRotation.y, 0.7071068f);
  EXPECT_FLOAT_EQ(box.PrefabRotation.w, 0.7071068f);
  EXPECT_FLOAT_EQ(box.PrefabRotation.x, 0);
  EXPECT_EQ(box.RoomNumber, -1);
  EXPECT_EQ(box.UniqueName, "box_7");
}

TEST(LocationTest, a_layout_reads_its_mechanisms_room_number_and_defaults_a_missing_one) {
  // The second entry leaves out its room number, which must then read as -1 and not as 0, a number
  // a real room can have.
  const auto layout = Location::FromJson(
      R"({"Mechanism": [{"PrefabName": "Box", "RoomNumber": 2, "UniqueName": "b"}, {"PrefabName": "Bed"}]})");
  ASSERT_TRUE(layout.has_value());
  ASSERT_EQ(layout->Mechanism.size(), 2U);
  EXPECT_EQ(layout->Mechanism[0].RoomNumber, 2);
  EXPECT_EQ(layout->Mechanism[0].UniqueName, "b");
  EXPECT_EQ(layout->Mechanism[1].RoomNumber, -1);
}

}  // namespace
