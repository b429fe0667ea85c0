// Berry bushes: a harvest gives single units and experience once, shows what was added, leaves
// the bush bare and untagged with its markers off, and a harvest that adds nothing changes
// nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "locations/pickups/BushObject.h"
#include "locations/pickups/PickUpScene.h"
#include "player/ResourceController.h"
#include "support/CaseName.h"
#include "worldmap/MapMarker.h"

namespace {

using vorlane::testing::CaseNames;

// Harvests berry bushes and compares what the player carries, the pop-up rows, the reports, the
// experience and the bush's own state with what is expected. Each test builds a bush, runs a frame
// so that it can set itself up, and calls NewSearch before using it. The table varies the units to
// give and the room for them, while the plain tests use a bush twice and use one that has no extra
// parts.
class BushObjectTest : public vorlane::testing::PickUpScene {
 protected:
  // The berries and both markers are attached before the caller runs a frame. radar and marker
  // point to the parts of the last bush built here.
  BushObject* Bush(uint32_t itemCount) {
    auto* bush = Make<BushObject>("Bush", ItemName::Food_Berries, [](BushObject& b) {
      b.interactionType = InteractionType::Mining;  // the bush makes itself a pick-up
    });
    bush->itemCount = itemCount;
    bush->BerryObject = engine.CreateObject("Berries", &bush->gameObject());
    radar = bush->gameObject().AddComponent<MapMarker>();
    radar->markerImage = engine.CreateObject("RadarImage")->AddComponent<engine::Image>();
    marker = bush->gameObject().AddComponent<ResourceController>();
    return bush;
  }
  MapMarker* radar = nullptr;
  ResourceController* marker = nullptr;
};

// In each row itemCount is added plus refusedReports: 3 units with room for 1 give 1 added and 2
// refused. A bush stays unspent only when it had units to give and none fitted.
struct Harvest {
  std::string what;
  uint32_t itemCount;
  uint32_t room;  // 10: an empty slot
  uint32_t added;
  std::vector<std::string> popUps;
  int refusedReports;
  bool spent;
};

// A partly refused harvest still uses up the bush, so the two units that did not fit are not kept
// for later. A bush with nothing to give also ends spent and earns its experience.
const std::vector<Harvest> kHarvests = {
    {"three with room for all", 3, 10, 3, {"+3 Berries"}, 0, true},
    {"three with room for one shows the one added", 3, 1, 1, {"+1 Berries"}, 2, true},
    {"none to give is spent without a line", 0, 10, 0, {}, 0, true},
    {"three with no room stays ripe", 3, 0, 0, {}, 3, false},
};

class BushHarvestTest : public BushObjectTest, public ::testing::WithParamInterface<Harvest> {};

TEST_P(BushHarvestTest, a_harvest_gives_single_units_and_shows_what_was_added) {
  const Harvest& c = GetParam();
  if (c.room < 10) Room(ItemName::Food_Berries, c.room);
  BushObject* bush = Bush(c.itemCount);
  // A Ref turns false once its object is destroyed, so it can still be asked after the berries are
  // gone.
  engine::Ref<engine::GameObject> berries = bush->BerryObject.Get();
  // The baseline is read after the room is arranged, so berries already carried do not count as
  // harvested.
  const uint32_t before = Carried(ItemName::Food_Berries);
  Frames(1);
  EXPECT_EQ(bush->GetInteractionType(), InteractionType::PickUp);

  NewSearch();
  InteractionObject::hasChecked() = true;
  bush->canPickUp() = true;  // passed by the class's answer, as in a search that met another bush
  bush->ApplyIteraction();
  EXPECT_EQ(Carried(ItemName::Food_Berries) - before, c.added);
  EXPECT_EQ(ItemRows(), c.popUps);
  // Order matters in this comparison: with room for one of three, one "Ok" comes first and two
  // refusals follow.
  std::vector<std::string> reports(c.added, "Berries|Ok");
  reports.insert(reports.end(), static_cast<size_t>(c.refusedReports), "Berries|Inventories is full");
  EXPECT_EQ(Reports(), reports);
  EXPECT_EQ(FullNotices(), c.refusedReports) << "each refused unit gets the framework's notice";
  EXPECT_EQ(game->Experience(), c.spent ? 10 : 0) << "experience once per harvest";
  EXPECT_EQ(bush->CanInteract(), !c.spent);
  EXPECT_EQ(bush->gameObject().Tag(), c.spent ? "Untagged" : "Resource");
  EXPECT_EQ(marker->off, c.spent) << "the target marker is off for good";
  EXPECT_EQ(radar->markerImage->gameObject().ActiveSelf(), !c.spent) << "the radar marker is hidden";

  // 18 steps of 0.05 make 0.9 seconds, just short of the delay; three more make 1.05 and pass it.
  Frames(18, 0.05f);
  EXPECT_TRUE(berries) << "the berries go a second later";
  Frames(3, 0.05f);
  EXPECT_EQ(static_cast<bool>(berries), !c.spent);
  EXPECT_TRUE(bush->gameObject().ActiveSelf()) << "the bush itself stays";
}

INSTANTIATE_TEST_SUITE_P(Harvests, BushHarvestTest, ::testing::ValuesIn(kHarvests),
                         CaseNames([](const Harvest& h) { return h.what; }));

TEST_F(BushObjectTest, the_database_entry_keeps_its_stack_and_a_bare_bush_gives_nothing_more) {
  BushObject* bush = Bush(3);
  Frames(1);
  NewSearch();
  bush->ApplyIteraction();
  EXPECT_EQ(db->Item(ItemName::Food_Berries)->currentStackSize(), 1u);
  // A second use must change nothing: a repeated harvest would show 6 berries and 20 experience
  // below.
  bush->ApplyIteraction();
  EXPECT_EQ(Carried(ItemName::Food_Berries), 3u);
  EXPECT_EQ(game->Experience(), 10);
}

TEST_F(BushObjectTest, a_bush_without_markers_or_berries_is_harvested_all_the_same) {
  // No berry object, markers or itemCount are set here, so the 3 expected below rests on the count
  // a bush starts with.
  auto* bush = Make<BushObject>("Bare", ItemName::Food_Berries);
  Frames(1);
  NewSearch();
  bush->ApplyIteraction();
  EXPECT_EQ(Carried(ItemName::Food_Berries), 3u);
  EXPECT_EQ(bush->gameObject().Tag(), "Untagged");
}

}  // namespace
