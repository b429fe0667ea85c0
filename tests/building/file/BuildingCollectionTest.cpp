#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "building/file/BuildingCollection.h"
#include "platform/Services.h"
#include "support/PlatformTestServices.h"

namespace vorlane::testing {
namespace {

struct FileCase {
  const char* name;
  const char* text;  // null: no file
  size_t items;
};

class BuildingCollectionLoadTest : public ::testing::TestWithParam<FileCase> {
 protected:
  platform::fakes::PlatformTestServices services;
};

TEST_P(BuildingCollectionLoadTest, load_reads_the_built_items_and_gives_an_empty_collection_for_a_bad_file) {
  const FileCase& c = GetParam();
  if (c.text != nullptr) {
    ASSERT_TRUE(services.Get().Files().WriteText(BuildingCollection::kFileName, c.text));
  }
  BuildingCollection collection = BuildingCollection::Load();
  EXPECT_EQ(collection.buildingItems.size(), c.items);
  if (c.text != nullptr) {
    EXPECT_EQ(services.Get().Files().ReadText(BuildingCollection::kFileName).value_or(""), c.text)
        << "the file is never touched";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, BuildingCollectionLoadTest,
    ::testing::ValuesIn(std::vector<FileCase>{
        {"no_file", nullptr, 0},
        {"empty_file", "", 0},
        {"truncated", "<?xml version=\"1.0\" encoding=\"utf-8\"?><BuildingCollection><BuildingItems><Buil",
         0},
        {"nothing_built",
         "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<BuildingCollection "
         "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
         "<BuildingItems /><RoofBranches /></BuildingCollection>",
         0},
        {"two_built",
         "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<BuildingCollection><BuildingItems>"
         "<BuildingItem><blueprintName>Floor1</blueprintName><uniqueName>Floor1</uniqueName><cellI>9</cellI>"
         "<cellJ>4</cellJ><rotateAngle>90</rotateAngle><position>Left</position><durability>37.5</durability>"
         "</BuildingItem><BuildingItem><blueprintName>Box</blueprintName><cellI>x</cellI></BuildingItem>"
         "</BuildingItems><RoofBranches /></BuildingCollection>",
         2},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BuildingCollectionTest, an_item_keeps_its_saved_members_and_bad_numbers_read_as_zero) {
  platform::fakes::PlatformTestServices services;
  ASSERT_TRUE(services.Get().Files().WriteText(
      BuildingCollection::kFileName,
      "<BuildingCollection><BuildingItems><BuildingItem><blueprintName>Wall1</blueprintName>"
      "<uniqueName>Box 2024_7</uniqueName><cellI>9</cellI><cellJ>-4</cellJ><rotateAngle>-20</rotateAngle>"
      "<position>Top</position><durability>37.5</durability></BuildingItem>"
      "<BuildingItem><cellI>99999999999</cellI><durability>much</durability></BuildingItem>"
      "</BuildingItems></BuildingCollection>"));
  auto items = BuildingCollection::Load().buildingItems;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].blueprintName, "Wall1");
  EXPECT_EQ(items[0].uniqueName, "Box 2024_7");
  EXPECT_EQ(items[0].cellI, 9);
  EXPECT_EQ(items[0].cellJ, -4);
  EXPECT_FLOAT_EQ(items[0].rotateAngle, -20);
  EXPECT_EQ(items[0].position, "Top");
  EXPECT_FLOAT_EQ(items[0].durability, 37.5f);
  EXPECT_EQ(items[1].cellI, 0);
  EXPECT_FLOAT_EQ(items[1].durability, 0);
}

}  // namespace
}  // namespace vorlane::testing
