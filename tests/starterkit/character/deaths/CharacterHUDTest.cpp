// The bar over a kit character: shown only when hurt (or always), 84 wide, hanging 20 pixels
// under the character's projection, with its fills in proportion.
#include <gtest/gtest.h>

#include "engine/Templates.h"
#include "engine/gui/GuiContext.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "starterkit/character/deaths/CharacterHUD.h"
#include "starterkit/character/stats/CharacterStatus.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedContent.h"

namespace vorlane::testing {
namespace {

class CharacterHUDTest : public EngineFixture {
 protected:
  // The camera stands about 14 units from the origin and looks down at it, so a zombie placed by
  // its template alone is in view. The closing frame lets the new components start.
  CharacterHUDTest() {
    UseShippedContent(engine);
    auto* eye = engine.CreateObject("Main Camera");
    eye->Tag("MainCamera");
    eye->transform().Position({0, 10, -10});
    eye->transform().LookAt({0, 0, 0});
    camera = eye->AddComponent<engine::Camera>();
    zombie = engine.Templates().Instantiate("Kit/Zombie");
    stats = zombie->GetComponent<CharacterStatus>();
    Frames(1);
  }
  // Steps a frame first, so the controls reflect what the test has just changed. They are copied
  // out and filtered to textures, which leaves any other kind of control out of the counts.
  std::vector<engine::GuiControl> Textures() {
    Frames(1);
    std::vector<engine::GuiControl> found;
    for (const auto& c : engine.Module<engine::GuiContext>().Controls())
      if (c.kind == engine::GuiControlKind::Texture) found.push_back(c);
    return found;
  }
  platform::fakes::PlatformTestServices services;
  engine::Camera* camera = nullptr;
  engine::GameObject* zombie = nullptr;
  CharacterStatus* stats = nullptr;
};

// The frame is 84 wide and a full fill 80, so 19 of 20 health gives 80 * 19 / 20 = 76. Half of 84
// is the 42 that centres the bar. Screen points count up from the bottom and GUI rectangles down
// from the top, hence height - p.y.
TEST_F(CharacterHUDTest, a_healthy_character_shows_no_bar_and_a_hurt_one_a_fill_in_proportion) {
  EXPECT_TRUE(Textures().empty());
  stats->HP = 19;
  stats->HPmax = 20;
  const auto bars = Textures();
  ASSERT_EQ(bars.size(), 2u);  // no mana: the health bar only
  const glm::vec3 p = camera->WorldToScreenPoint(zombie->transform().Position());
  const float height = static_cast<float>(engine.Module<engine::Screen>().Height());
  EXPECT_FLOAT_EQ(bars[0].rect.x, p.x - 42);
  EXPECT_FLOAT_EQ(bars[0].rect.y, height - p.y + 20);
  EXPECT_FLOAT_EQ(bars[0].rect.width, 84);
  EXPECT_FLOAT_EQ(bars[1].rect.width, 76);
}

// FillWidth must stay between 0 and 80: 50 of 20 is cut to 80, -3 of 20 to 0, and a maximum of 0
// must not be divided by.
TEST_F(CharacterHUDTest, a_bar_with_mana_shows_both_fills_and_a_maximum_of_0_fills_nothing) {
  EXPECT_FLOAT_EQ(CharacterHUD::FillWidth(5, 0), 0);
  EXPECT_FLOAT_EQ(CharacterHUD::FillWidth(50, 20), 80);
  EXPECT_FLOAT_EQ(CharacterHUD::FillWidth(-3, 20), 0);
  stats->BaseSPmax = 10;
  stats->SP = 5;
  // Health is full here, so without this flag there would be no bar to measure. The last texture
  // is the mana fill: 80 * 5 / 10 = 40.
  zombie->GetComponent<CharacterHUD>()->AlwayShow = true;
  const auto bars = Textures();
  ASSERT_EQ(bars.size(), 4u);
  EXPECT_FLOAT_EQ(bars[3].rect.width, 40);
}

// The first aim points up and away from the zombie. The camera is turned back before Distance is
// cut to 5, so the second check can fail only on range, the zombie being about 14 away.
TEST_F(CharacterHUDTest, a_character_behind_the_camera_or_too_far_shows_no_bar) {
  zombie->GetComponent<CharacterHUD>()->AlwayShow = true;
  camera->transform().LookAt({0, 20, -30});
  EXPECT_TRUE(Textures().empty());
  camera->transform().LookAt({0, 0, 0});
  zombie->GetComponent<CharacterHUD>()->Distance = 5;
  EXPECT_TRUE(Textures().empty());
}

}  // namespace
}  // namespace vorlane::testing
