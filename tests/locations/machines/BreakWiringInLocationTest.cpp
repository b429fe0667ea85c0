// Sparks on broken cables: only the cables of rooms turned less than 180 degrees about the
// vertical get them; with the default timings a spark comes every second and lives 0.5 to 1 s,
// so one or two show at a time; a wiring object without cables logs once and stays idle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "locations/machines/BreakWiringInLocation.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

// Builds small trees of rooms and cables and watches where the wiring component puts its sparks.
// The constructor registers a spark template that counts its instances in made and tags them, so
// that SparksOn can find them among a cable's children. Each test keeps the wiring object inactive
// until its children and template name are set, then activates it and runs frames.
class BreakWiringInLocationTest : public vorlane::testing::EngineFixture {
 protected:
  BreakWiringInLocationTest() {
    engine.Templates().Register("Effects/Spark", [this](engine::GameObject& root) {
      ++made;
      root.Tag("Spark");
    });
  }
  engine::GameObject* Cable(engine::GameObject* room, const std::string& name, float turn) {
    engine::GameObject* cable = engine.CreateObject(name, room);
    cable->transform().LocalEulerAngles({0, turn, 0});
    return cable;
  }
  static size_t SparksOn(const engine::GameObject* cable) {
    size_t n = 0;
    for (const engine::GameObject* child : cable->Children())
      n += child->IsAlive() && child->CompareTag("Spark");
    return n;
  }

  platform::fakes::PlatformTestServices services;
  int made = 0;
};

TEST_F(BreakWiringInLocationTest, only_the_cables_of_rooms_turned_less_than_half_round_get_sparks) {
  engine::GameObject* wiring = engine.CreateObject("Wiring");
  wiring->SetActive(false);
  engine::GameObject* room = engine.CreateObject("room_1", wiring);
  engine::GameObject* sparking = Cable(room, "Cable_1", 90);
  // Exactly 180 degrees is already too far: the limit itself is excluded.
  engine::GameObject* turned = Cable(room, "Cable_2", 180);
  // Pipe here and Cable_3 below are turned 0 degrees, so the angle cannot rule them out; the
  // cable's own name does it for one and its parent's for the other.
  engine::GameObject* pipe = Cable(room, "Pipe", 0);
  engine::GameObject* hall = engine.CreateObject("Hall", wiring);
  engine::GameObject* outside = Cable(hall, "Cable_3", 0);
  auto* sparks = wiring->AddComponent<BreakWiringInLocation>();
  sparks->lightningWiringTemplate = "Effects/Spark";
  wiring->SetActive(true);

  ASSERT_EQ(sparks->cables.size(), 1u);
  EXPECT_EQ(sparks->cables[0].Get(), sparking);
  EXPECT_EQ(SparksOn(sparking), 1u) << "the first spark comes at once";
  size_t most = 0;
  // At 60 frames a second this is about 9.8 s: the spark at the start and those at 1 to 9 s make
  // 10, and the eleventh, due at 10 s, stays out.
  for (int frame = 0; frame < 590; ++frame) {
    Frames(1);
    most = std::max(most, SparksOn(sparking));
    ASSERT_EQ(SparksOn(turned) + SparksOn(pipe) + SparksOn(outside), 0u) << "frame " << frame;
  }
  EXPECT_EQ(made, 10) << "one a second";
  EXPECT_LE(most, 2u) << "each goes within a second";
}

TEST_F(BreakWiringInLocationTest, a_wiring_object_without_cables_logs_once_and_stays_idle) {
  engine::GameObject* wiring = engine.CreateObject("Wiring");
  wiring->SetActive(false);
  engine::GameObject* room = engine.CreateObject("room_1", wiring);
  // Its name and room fit, but 270 degrees rules it out, so the list of cables ends up empty.
  Cable(room, "Cable_1", 270);
  auto* sparks = wiring->AddComponent<BreakWiringInLocation>();
  sparks->lightningWiringTemplate = "Effects/Spark";
  wiring->SetActive(true);
  Frames(180);
  EXPECT_TRUE(sparks->cables.empty());
  EXPECT_TRUE(services.LogLines().Contains("Cables were not found"));
  EXPECT_TRUE(engine::GameObject::FindAllWithTag("Spark").empty());
}

}  // namespace
