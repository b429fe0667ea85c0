// The radar marker's image hidden and shown again, and a marker without one.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"
#include "worldmap/MapMarker.h"

namespace vorlane::testing {
namespace {

class MapMarkerTest : public EngineFixture {};

TEST_F(MapMarkerTest, hide_and_show_switch_the_image_and_leave_the_flag) {
  engine::GameObject* bush = engine.CreateObject("Bush");
  auto* marker = bush->AddComponent<MapMarker>();
  // The image sits on a child object, so hide can switch Dot off without touching Bush, which
  // carries the marker.
  marker->markerImage = engine.CreateObject("Dot", bush)->AddComponent<engine::Image>();
  marker->hide();
  EXPECT_FALSE(marker->markerImage->gameObject().ActiveSelf());
  marker->show();
  EXPECT_TRUE(marker->markerImage->gameObject().ActiveSelf());
  EXPECT_TRUE(marker->isActive);
  // The image is visible at this point, so finding it hidden afterwards shows that the call by
  // name really ran hide.
  EXPECT_TRUE(marker->CallMethod("hide"));
  EXPECT_FALSE(marker->markerImage->gameObject().ActiveSelf());
}

TEST_F(MapMarkerTest, a_marker_whose_image_is_gone_does_nothing) {
  auto* marker = engine.CreateObject("Bush")->AddComponent<MapMarker>();
  engine::GameObject* dot = engine.CreateObject("Dot");
  marker->markerImage = dot->AddComponent<engine::Image>();
  // The dot is removed and a frame passes before either method runs. The marker's reference then
  // tests as empty, and show and hide must both cope with that.
  engine::Remove(dot);
  Frames(1);
  marker->show();
  marker->hide();
  EXPECT_FALSE(marker->markerImage);
}

}  // namespace
}  // namespace vorlane::testing
