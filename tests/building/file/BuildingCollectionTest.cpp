/*
 * Checks that a building collection survives the trip to disk and back, down to the exact bytes,
 * and that unreadable files are set aside instead of lost. Load tests write raw text under the
 * collection's file name, call Load, and look at both the items and what is left on disk. Golden
 * tests go the other way: a small factory builds a collection, Save writes it, and the text is
 * compared with one assembled from the same pieces. Load and Save take no file system argument, so
 * a test that touches files constructs its PlatformTestServices first, and those fakes hold the
 * files for that test. The last tests cover the members an item computes and the reading of a
 * vector from text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "building/file/BuildingCollection.h"
#include "platform/Services.h"
#include "support/PlatformTestServices.h"

namespace vorlane::testing {
namespace {

// What Save puts before the lists: the declaration, then the root tag with xsi ahead of xsd.
// Golden cases append to it, so a change here shifts every expected file. The nothing_built load
// case carries the two attributes the other way round, so reading must not depend on their order.
constexpr const char* kHead =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<BuildingCollection xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n";

std::string Saved() {
  return platform::Current().Files().ReadText(BuildingCollection::kFileName).value_or("<none>");
}

// One starting state of the disk and what Load must make of it. The null text and the empty text
// are different cases: the first writes no file, the second writes one of zero bytes. movedAside
// is looked at only when there is a text.
struct FileCase {
  const char* name;
  const char* text;  // null: no file
  size_t items;
  bool movedAside;
};

class BuildingCollectionLoadTest : public ::testing::TestWithParam<FileCase> {
 protected:
  // Built anew for each case, so one case's files never reach the next; no_file relies on that,
  // since it removes nothing itself.
  platform::fakes::PlatformTestServices services;
};

// Each case ends in one of three ways: no file before and none after, a damaged file renamed with
// its bytes intact, or a readable file left exactly as it was. In all of them Load still returns a
// usable collection, so a caller has no separate failure result to test for.
TEST_P(BuildingCollectionLoadTest, load_reads_the_items_and_keeps_a_file_it_cannot_read_aside) {
  const FileCase& c = GetParam();
  const auto& files = services.Get().Files();
  if (c.text != nullptr) {
    ASSERT_TRUE(files.WriteText(BuildingCollection::kFileName, c.text));
  }
  BuildingCollection collection = BuildingCollection::Load();
  EXPECT_EQ(collection.buildingItems.size(), c.items);
  if (c.text == nullptr) {
    EXPECT_FALSE(files.Exists(BuildingCollection::kFileName)) << "nothing is written until a save";
  } else if (c.movedAside) {
    EXPECT_FALSE(files.Exists(BuildingCollection::kFileName));
    // A missing copy would read as "", which cannot pass here, because the cases that move a file
    // aside all have a text that is not empty.
    EXPECT_EQ(files.ReadText("BuildingCollection.xml.damaged").value_or(""), c.text)
        << "the damaged file keeps its bytes for a later look";
    EXPECT_TRUE(services.LogLines().Contains("BuildingCollection.xml.damaged"));
  } else {
    EXPECT_EQ(Saved(), c.text) << "a readable file is never touched";
  }
}

// Empty and blank files count as nothing built, not as damage, so they stay in place. Well-formed
// XML with another root is damage, just like cut-off XML or other bytes. In two_built the second
// item has the cell "x", yet both items count: a bad member does not cost the item or the file.
INSTANTIATE_TEST_SUITE_P(
    Files, BuildingCollectionLoadTest,
    ::testing::ValuesIn(std::vector<FileCase>{
        {"no_file", nullptr, 0, false},
        {"empty_file", "", 0, false},
        {"blank_file", " \r\n", 0, false},
        {"truncated", "<?xml version=\"1.0\" encoding=\"utf-8\"?><BuildingCollection><BuildingItems><Buil", 0,
         true},
        {"another_root", "<ArrayOfString><string>Wall1</string></ArrayOfString>", 0, true},
        {"not_xml", "\x89PNG\r\n", 0, true},
        {"nothing_built",
         "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<BuildingCollection "
         "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
         "<BuildingItems /><RoofBranches /></BuildingCollection>",
         0, false},
        {"two_built",
         "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<BuildingCollection><BuildingItems>"
         "<BuildingItem><blueprintName>Floor1</blueprintName><uniqueName>Floor1</uniqueName><cellI>9</cellI>"
         "<cellJ>4</cellJ><rotateAngle>90</rotateAngle><position>Left</position><durability>37.5</durability>"
         "</BuildingItem><BuildingItem><blueprintName>Box</blueprintName><cellI>x</cellI></BuildingItem>"
         "</BuildingItems><RoofBranches /></BuildingCollection>",
         2, false},
    }),
    [](const auto& info) { return std::string(info.param.name); });

// Four items go from fully valid to nearly empty. The text has no XML declaration and no
// RoofBranches, and neither keeps it from loading. A bad member falls back on its own, so the good
// members beside it keep their values.
TEST(BuildingCollectionTest, an_item_keeps_its_saved_members_and_bad_or_missing_ones_read_as_zero) {
  platform::fakes::PlatformTestServices services;
  ASSERT_TRUE(services.Get().Files().WriteText(
      BuildingCollection::kFileName,
      "<BuildingCollection xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><BuildingItems>"
      "<BuildingItem><blueprintName>Wall1</blueprintName>"
      "<uniqueName>Box 2024_7</uniqueName><cellI>9</cellI><cellJ>-4</cellJ><rotateAngle>-20</rotateAngle>"
      "<position>Top</position><durability>37.5</durability></BuildingItem>"
      "<BuildingItem><cellI>99999999999</cellI><position>Up</position><durability>much</durability></"
      "BuildingItem>"
      "<BuildingItem><rotateAngle>1E+15</rotateAngle><position>Bottom</position><durability>INF</durability>"
      "</BuildingItem>"
      "<BuildingItem><rotateAngle>NaN</rotateAngle><durability>-INF</durability></BuildingItem>"
      "</BuildingItems></BuildingCollection>"));
  BuildingCollection collection = BuildingCollection::Load();
  const auto& items = collection.buildingItems;
  // Has to stop the test on failure, since the lines below index up to items[3].
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0]->blueprintName, "Wall1");
  EXPECT_EQ(items[0]->uniqueName, "Box 2024_7");
  EXPECT_EQ(items[0]->cellI, 9);
  EXPECT_EQ(items[0]->cellJ, -4);
  EXPECT_FLOAT_EQ(items[0]->rotateAngle, -20);
  EXPECT_EQ(items[0]->position, Cell::Positions::Top);
  EXPECT_FLOAT_EQ(items[0]->durability, 37.5f);
  // The key puts cellJ before cellI, the reverse of the order in the file: with cellI 9 and cellJ
  // -4 it reads Wall1_-4_9_Top.
  EXPECT_EQ(items[0]->Key(), "Wall1_-4_9_Top");
  EXPECT_EQ(items[1]->blueprintName, "") << "a missing text member is empty";
  // 99999999999 does not fit a 32-bit integer. It reads as 0; it is neither clamped to the largest
  // value nor wrapped round.
  EXPECT_EQ(items[1]->cellI, 0);
  // "Up" names no side, so the position falls back to Left, the same side the all-zero cell has.
  EXPECT_EQ(items[1]->position, Cell::Positions::Left);
  EXPECT_FLOAT_EQ(items[1]->durability, 0);
  EXPECT_FLOAT_EQ(items[2]->rotateAngle, 1e15f);
  EXPECT_EQ(items[2]->position, Cell::Positions::Bottom);
  // INF, -INF and NaN are the XML Schema spellings of the special floats. They are valid values
  // and must not fall back to zero as "much" does.
  EXPECT_TRUE(std::isinf(items[2]->durability) && items[2]->durability > 0);
  // NaN compares unequal to everything, itself included, so an equality check could not pass here.
  EXPECT_TRUE(std::isnan(items[3]->rotateAngle));
  EXPECT_TRUE(std::isinf(items[3]->durability) && items[3]->durability < 0);
  EXPECT_TRUE(collection.roofBranches.empty()) << "a missing list reads empty";
}

// The file as the game writes it, byte for byte.
struct GoldenCase {
  const char* name;
  // Called inside the test body, so the collection is built while that case's services are in
  // place.
  BuildingCollection (*make)();
  std::string file;
};

// The plain case, with all seven saved members set. Two later tests reuse it as a collection that
// is known to save.
BuildingCollection AWall() {
  BuildingCollection c;
  auto wall = std::make_shared<BuildingItem>();
  wall->blueprintName = "Wall1";
  wall->uniqueName = "Wall1";
  wall->cellI = 9;
  wall->cellJ = 4;
  wall->rotateAngle = 90;
  wall->position = Cell::Positions::Left;
  wall->durability = 37.5f;
  // A nonzero value makes a leak visible: were it written, the a_wall file would gain an element
  // and the byte comparison would fail.
  wall->deltaX = 0.5f;  // never saved
  c.buildingItems.push_back(wall);
  return c;
}

BuildingCollection AChest() {
  BuildingCollection c;
  auto chest = std::make_shared<BuildingItem>();
  chest->blueprintName = "WoodenBox";
  // The characters &, < and > must be escaped in XML. The golden text has "&amp; &lt;7&gt;", and
  // loading has to turn that back into this name.
  chest->uniqueName = "WoodenBox 12.05.2026 & <7>";
  chest->cellI = 3;
  chest->cellJ = 2;
  chest->rotateAngle = -20;
  chest->position = Cell::Positions::Right;
  chest->durability = 200;
  c.buildingItems.push_back(chest);
  return c;
}

// Two walls on the same cell that differ only by side, plus one roof branch that lists both.
// uniqueName and rotateAngle are left unset, so the file shows how defaults are written: an empty
// element and 0.
BuildingCollection ATwoWallBranch() {
  BuildingCollection c;
  for (auto side : {Cell::Positions::Left, Cell::Positions::Top}) {
    auto wall = std::make_shared<BuildingItem>();
    wall->blueprintName = "Wall2";
    wall->cellI = 1;
    wall->cellJ = 1;
    wall->position = side;
    // 0.1 has no exact binary form, and the file must still say 0.1 and not the longer digits of
    // the nearest float. The golden test then requires the value read back to be equal, not merely
    // close.
    wall->durability = 0.1f;
    c.buildingItems.push_back(wall);
  }
  RoofBranch branch;
  branch.key = "1_1_Left";
  auto left = std::make_shared<Cell>(1, 1, Cell::Positions::Left);
  left->posX = 1.5f;  // never saved
  left->deltaX = 0.5f;
  branch.branchCells.push_back(left);
  branch.branchCells.push_back(std::make_shared<Cell>(1, 1, Cell::Positions::Top));
  c.roofBranches.push_back(branch);
  return c;
}

// Expects members to be complete lines, already indented and each ended by a newline, as Member
// returns them.
std::string Item(const std::string& members) {
  return "    <BuildingItem>\n" + members + "    </BuildingItem>\n";
}

// An empty value gives the self-closing form with a space before the slash, as in <uniqueName />.
// The value goes in as it stands, so a case with special characters has to pass it already
// escaped.
std::string Member(const std::string& name, const std::string& value) {
  if (value.empty()) return "      <" + name + " />\n";
  return "      <" + name + ">" + value + "</" + name + ">\n";
}

// Fixes the order in which an item's members appear in the file. Numbers come as text, so each
// case spells out the expected format, such as 37.5 or -20, and the test does no formatting of its
// own.
std::string WallMembers(const char* name, const char* unique, const char* i, const char* j, const char* angle,
                        const char* side, const char* durability) {
  return Member("blueprintName", name) + Member("uniqueName", unique) + Member("cellI", i) +
         Member("cellJ", j) + Member("rotateAngle", angle) + Member("position", side) +
         Member("durability", durability);
}

class BuildingCollectionGoldenTest : public ::testing::TestWithParam<GoldenCase> {
 protected:
  platform::fakes::PlatformTestServices services;
};

// Makes a full circle: save, compare the text, load, compare the items, save again, compare the
// text once more. The second save catches what the item checks miss, for example a roof branch
// that is lost while reading.
TEST_P(BuildingCollectionGoldenTest, save_writes_the_file_byte_for_byte_and_load_reads_it_back) {
  const GoldenCase& c = GetParam();
  const BuildingCollection made = c.make();
  ASSERT_TRUE(made.Save());
  EXPECT_EQ(Saved(), c.file);
  BuildingCollection read = BuildingCollection::Load();
  // Sizes must agree before the loop, which uses one index for both lists.
  ASSERT_EQ(read.buildingItems.size(), made.buildingItems.size());
  for (size_t i = 0; i < made.buildingItems.size(); ++i) {
    // The key covers blueprint, cell and side in one comparison; the members it leaves out follow
    // one by one.
    EXPECT_EQ(read.buildingItems[i]->Key(), made.buildingItems[i]->Key()) << i;
    EXPECT_EQ(read.buildingItems[i]->uniqueName, made.buildingItems[i]->uniqueName) << i;
    EXPECT_EQ(read.buildingItems[i]->rotateAngle, made.buildingItems[i]->rotateAngle) << i;
    EXPECT_EQ(read.buildingItems[i]->durability, made.buildingItems[i]->durability) << i;
  }
  ASSERT_TRUE(read.Save());
  EXPECT_EQ(Saved(), c.file) << "a read and saved file comes out the same";
}

// Empty lists are written as self-closing elements and not left out. In the branch case the list
// and its entries are both called BranchCells, so the element is nested inside one of the same
// name, and a reader has to tell the two levels apart.
INSTANTIATE_TEST_SUITE_P(
    Files, BuildingCollectionGoldenTest,
    ::testing::ValuesIn(std::vector<GoldenCase>{
        {"nothing_built", [] { return BuildingCollection(); },
         std::string(kHead) + "  <BuildingItems />\n  <RoofBranches />\n</BuildingCollection>\n"},
        {"a_wall", AWall,
         std::string(kHead) + "  <BuildingItems>\n" +
             Item(WallMembers("Wall1", "Wall1", "9", "4", "90", "Left", "37.5")) +
             "  </BuildingItems>\n  <RoofBranches />\n</BuildingCollection>\n"},
        {"a_chest", AChest,
         std::string(kHead) + "  <BuildingItems>\n" +
             Item(WallMembers("WoodenBox", "WoodenBox 12.05.2026 &amp; &lt;7&gt;", "3", "2", "-20", "Right",
                              "200")) +
             "  </BuildingItems>\n  <RoofBranches />\n</BuildingCollection>\n"},
        {"a_two_wall_branch", ATwoWallBranch,
         std::string(kHead) + "  <BuildingItems>\n" +
             Item(WallMembers("Wall2", "", "1", "1", "0", "Left", "0.1")) +
             Item(WallMembers("Wall2", "", "1", "1", "0", "Top", "0.1")) +
             "  </BuildingItems>\n  <RoofBranches>\n    <RoofBranch>\n      <key>1_1_Left</key>\n"
             "      <BranchCells>\n"
             "        <BranchCells>\n          <mapI>1</mapI>\n          <mapJ>1</mapJ>\n"
             "          <position>Left</position>\n        </BranchCells>\n"
             "        <BranchCells>\n          <mapI>1</mapI>\n          <mapJ>1</mapJ>\n"
             "          <position>Top</position>\n        </BranchCells>\n"
             "      </BranchCells>\n    </RoofBranch>\n  </RoofBranches>\n</BuildingCollection>\n"},
    }),
    [](const auto& info) { return std::string(info.param.name); });

// Adds what the golden test leaves to the text comparison: the branch's own key and its cells as
// they are in memory after loading.
TEST(BuildingCollectionTest, a_branch_reads_back_its_walls_with_their_sides) {
  platform::fakes::PlatformTestServices services;
  ASSERT_TRUE(ATwoWallBranch().Save());
  const BuildingCollection read = BuildingCollection::Load();
  ASSERT_EQ(read.roofBranches.size(), 1u);
  EXPECT_EQ(read.roofBranches[0].key, "1_1_Left");
  ASSERT_EQ(read.roofBranches[0].branchCells.size(), 2u);
  EXPECT_EQ(read.roofBranches[0].branchCells[1]->mapJ, 1);
  EXPECT_EQ(read.roofBranches[0].branchCells[1]->position, Cell::Positions::Top);
  // ATwoWallBranch sets posX of this cell to 1.5, so a zero shows that the value did not pass
  // through the file.
  EXPECT_EQ(read.roofBranches[0].branchCells[0]->posX, 0) << "world positions are not saved";
}

// The first damaged file gets the plain suffix, the next ones -2 and -3, so an earlier copy is
// never overwritten. Each Load frees the normal name again, which lets the loop write the next
// text there.
TEST(BuildingCollectionTest, each_damaged_file_is_kept_under_the_next_free_name) {
  platform::fakes::PlatformTestServices services;
  const auto& files = services.Get().Files();
  for (const char* text : {"<Buil", "<BuildingCollection><BuildingItems>", "oops"}) {
    ASSERT_TRUE(files.WriteText(BuildingCollection::kFileName, text));
    EXPECT_TRUE(BuildingCollection::Load().buildingItems.empty());
  }
  EXPECT_EQ(files.ReadText("BuildingCollection.xml.damaged").value_or(""), "<Buil");
  EXPECT_EQ(files.ReadText("BuildingCollection.xml.damaged-2").value_or(""),
            "<BuildingCollection><BuildingItems>");
  EXPECT_EQ(files.ReadText("BuildingCollection.xml.damaged-3").value_or(""), "oops");
  ASSERT_TRUE(AWall().Save());
  EXPECT_EQ(BuildingCollection::Load().buildingItems.size(), 1u) << "the next save starts a sound file";
}

TEST(BuildingCollectionTest, a_file_that_cannot_be_opened_counts_as_unreadable) {
  platform::fakes::PlatformTestServices services;
  const auto& files = services.Get().Files();
  // A folder under the file's name exists but cannot be read as a file. That must not pass for a
  // missing file: Load moves the folder aside just as it would a damaged one.
  ASSERT_TRUE(files.CreateFolder(BuildingCollection::kFileName));
  EXPECT_TRUE(BuildingCollection::Load().buildingItems.empty());
  EXPECT_FALSE(files.Exists(BuildingCollection::kFileName));
  EXPECT_TRUE(files.Exists("BuildingCollection.xml.damaged"));
}

TEST(BuildingCollectionTest, a_failed_write_answers_false_and_logs_and_the_collection_stays) {
  platform::fakes::PlatformTestServices services;
  BuildingCollection wall = AWall();
  // The folder inside turns the file's own name into a folder that is not empty, so the write has
  // no way to put a file there.
  ASSERT_TRUE(
      services.Get().Files().CreateFolder(std::string(BuildingCollection::kFileName) + "/in the way"));
  EXPECT_FALSE(wall.Save());
  EXPECT_TRUE(services.LogLines().Contains("Building file cannot be written"));
  EXPECT_EQ(wall.buildingItems.size(), 1u);
}

// Construction copies the cell and the angle into the saved members. Setting a cell later must
// change them too, since Key is worked out from them.
TEST(BuildingItemTest, computed_members_follow_the_saved_ones) {
  platform::fakes::PlatformTestServices services;
  BuildingItem item("Box 1", nullptr, Cell(9, 4, Cell::Positions::Bottom), 45);
  EXPECT_EQ(item.cellI, 9);
  EXPECT_EQ(item.cellJ, 4);
  EXPECT_EQ(item.position, Cell::Positions::Bottom);
  EXPECT_EQ(item.rotateAngle, 45);
  EXPECT_EQ(item.OppositeCellJ(), 4) << "without a blueprint the footprint is the anchor";
  EXPECT_EQ(item.OppositeCellI(), 9);
  const Cell cell = item.CellItem();
  EXPECT_EQ(cell.mapI, 0) << "no grid: the all-zero cell";
  EXPECT_EQ(cell.position, Cell::Positions::Left);
  item.CellItem(Cell(2, 3, Cell::Positions::Top));
  // Row 3 comes before column 2 in the key although Cell takes them as 2, 3. The part before the
  // first underscore is empty because no blueprint was given; the text "Box 1" does not stand in
  // for it.
  EXPECT_EQ(item.Key(), "_3_2_Top");
}

struct VectorCase {
  const char* name;
  const char* text;
  glm::vec3 value;
};

class StringToVector3Test : public ::testing::TestWithParam<VectorCase> {};

// The comparison is exact, which works because the numbers used, such as 1.5 and -2, have exact
// float values.
TEST_P(StringToVector3Test, reads_the_three_parts_and_zero_for_what_is_missing) {
  const VectorCase& c = GetParam();
  EXPECT_EQ(BuildingItem::StringToVector3(c.text), c.value);
}

// Blanks after the commas are skipped, a fourth part is ignored, and a part that is absent or not
// a number gives 0. "(1,2)" therefore reads as 1, 2, 0 and does not fail as a whole.
INSTANTIATE_TEST_SUITE_P(Texts, StringToVector3Test,
                         ::testing::ValuesIn(std::vector<VectorCase>{
                             {"plain", "(1.5,-2,3)", {1.5f, -2, 3}},
                             {"blanks", "(1, 2, 3)", {1, 2, 3}},
                             {"four_parts", "(1,2,3,4)", {1, 2, 3}},
                             {"two_parts", "(1,2)", {1, 2, 0}},
                             {"empty", "", {0, 0, 0}},
                             {"brackets_only", "()", {0, 0, 0}},
                             {"words", "(a,b,c)", {0, 0, 0}},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorlane::testing
