// The HUD's durability row: the icons' sprites by state and weapon kind, the row hidden while
// nothing is red and shown whole once one icon is, and the weapon gauge.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HudScene.h"
#include "engine/ui/Image.h"
#include "hud/UIArmorDurabilityController.h"
#include "hud/UIWeaponDurabilityController.h"
#include "support/CaseName.h"

namespace hud_testing {
namespace {

using State = UIArmorDurabilityController::State;
using Kind = UIWeaponDurabilityController::WeaponType;

// Each call makes a new sprite, and the checks compare pointers, so two sprites are equal only
// when they are the same object.
engine::SpritePtr MakeSprite(const std::string& name) {
  return std::make_shared<engine::Sprite>(engine::Sprite{name, "UI/" + name, 32, 32});
}

// These must stay above the case table, which copies the pointers: globals of one file are
// initialised from top to bottom.
const engine::SpritePtr kNormal = MakeSprite("normal");
const engine::SpritePtr kRed = MakeSprite("red");
const engine::SpritePtr kUnarmed = MakeSprite("unarmed");
const engine::SpritePtr kMeleeNormal = MakeSprite("meleeNormal");
const engine::SpritePtr kMeleeRed = MakeSprite("meleeRed");
const engine::SpritePtr kRangeNormal = MakeSprite("rangeNormal");
const engine::SpritePtr kRangeRed = MakeSprite("rangeRed");

// What one icon shows: nothing (every image off) or one sprite on every image.
struct Shown {
  // Checked apart from the sprite, since the two can differ: bare hands beside red armour have
  // state None and still show a sprite.
  State state;
  engine::SpritePtr sprite;  // null: every image off
};

// A sequence of durability reports and what each of the five icons and the gauge show once all of
// them are made.
struct RowCase {
  const char* name;
  // Reports made on the HUD in order, each given the HUD.
  std::vector<std::function<void(Status&)>> reports;
  Shown weapon;
  Shown armour[4];  // head, body, legs, boots
  float gauge;
};

// Builds a HUD with the weapon icon, the four armour icons and the gauge, all joined to the Status
// object before a test reports anything.
class DurabilityRowTest : public HudScene, public ::testing::WithParamInterface<RowCase> {
 protected:
  void SetUp() override {
    Status& status = Build();
    auto* weapon = Icon<UIWeaponDurabilityController>("Weapon");
    // Each weapon sprite differs from the others and from the armour ones, so a wrong choice of
    // kind or state shows up in the comparison.
    weapon->UnarmedSprite = kUnarmed;
    weapon->MeleeNormalState = kMeleeNormal;
    weapon->MeleeRedState = kMeleeRed;
    weapon->RangeNormalState = kRangeNormal;
    weapon->RangeRedState = kRangeRed;
    status.WeaponDurability = weapon;
    status.HeadArmor = Icon<UIArmorDurabilityController>("Head");
    status.BodyArmor = Icon<UIArmorDurabilityController>("Body");
    status.LegsArmor = Icon<UIArmorDurabilityController>("Legs");
    status.BootsArmor = Icon<UIArmorDurabilityController>("Boots");
    for (auto* icon : Armour()) {
      icon->NormalState = kNormal;
      icon->RedState = kRed;
    }
    gauge = Widget<engine::Image>("Gauge");
    // A start value that the weapon reports in the table do not use, so a gauge still at 0.5 means
    // no report reached it. The last case, with head reports only, expects this.
    gauge->FillAmount(0.5f);
    status.DurabilityIcon = gauge;
  }

  // An icon of two images, both off as the scene starts it.
  template <class T>
  T* Icon(const std::string& name) {
    auto* icon = Widget<T>(name);
    for (int i = 0; i < 2; ++i) {
      auto* image = Widget<engine::Image>(name + "Image", icon->gameObject());
      // Switched off here, so an image found on later was turned on by a report.
      image->Enabled(false);
      icon->ArmorImage.emplace_back(image);
    }
    return icon;
  }

  // Reads the slots of the HUD, so it works only after SetUp() has filled them. The order head,
  // body, legs, boots must match RowCase::armour and the names in the test, which are paired by
  // index.
  std::vector<UIArmorDurabilityController*> Armour() const {
    return {hud->HeadArmor.Get(), hud->BodyArmor.Get(), hud->LegsArmor.Get(), hud->BootsArmor.Get()};
  }

  static void ExpectShown(const UIArmorDurabilityController& icon, const Shown& expected, const char* which) {
    EXPECT_EQ(icon.state, expected.state) << which;
    for (const auto& image : icon.ArmorImage) {
      // A null sprite means that every image must be off, whatever sprite it still holds;
      // otherwise each image must be on and carry the expected one.
      EXPECT_EQ(image->Enabled(), expected.sprite != nullptr) << which;
      if (expected.sprite) {
        EXPECT_EQ(image->sprite, expected.sprite) << which;
      }
    }
  }

  engine::Image* gauge = nullptr;
};

TEST_P(DurabilityRowTest, the_row_shows_whole_only_while_an_icon_is_red) {
  // Order matters: later reports act on what earlier ones left, and only the final picture is
  // checked.
  for (const auto& report : GetParam().reports) report(*hud);
  ExpectShown(*hud->WeaponDurability, GetParam().weapon, "weapon");
  const char* names[] = {"head", "body", "legs", "boots"};
  const auto armour = Armour();
  for (size_t i = 0; i < armour.size(); ++i) ExpectShown(*armour[i], GetParam().armour[i], names[i]);
  EXPECT_FLOAT_EQ(gauge->FillAmount(), GetParam().gauge);
}

// These helpers return a callable that makes the report later, once the fixture has a HUD. They
// capture by value because the table outlives their arguments. The flag none reports an empty
// place.
auto Weapon(float value, Kind kind, bool none = false) {
  return [=](Status& s) { s.UpdateWeaponDurability(value, kind, none); };
}
auto Body(float value, bool none = false) {
  return [=](Status& s) { s.UpdateBodyDurability(value, none); };
}
auto Head(float value, bool none = false) {
  return [=](Status& s) { s.UpdateHeadDurability(value, none); };
}
auto Boots(float value, bool none = false) {
  return [=](Status& s) { s.UpdateBootsDurability(value, none); };
}

// A hidden icon has state None, even if its last report was a healthy value.
const Shown kOff{State::None, nullptr};
// Equal in value to kArmourShown; in a case it marks a piece that was itself reported as healthy.
const Shown kArmourNormal{State::Normal, kNormal};
// A hidden icon that shows its normal sprite for the red one's sake.
const Shown kArmourShown{State::Normal, kNormal};

// The limit for red lies at 0.25 or just above: 0.25 is red, 0.26 is not. In the second case
// Body(0.2) turns the row on, the weapon at 0.8 sets the gauge, and Body(0.26) removes the last
// red icon, so all five go to None while the gauge keeps 0.8. Bare hands at 0 still count as red
// and show the row, but with the unarmed sprite. An empty place does not count as red, so Head(1,
// true) after Head(0.1) hides everything.
const RowCase kRows[] = {
    {"melee_weapon_at_a_quarter_turns_red_and_shows_every_armour_place",
     {Body(0.9f), Head(1, true), Weapon(0.25f, Kind::Melee)},
     {State::Red, kMeleeRed},
     {kArmourShown, kArmourNormal, kArmourShown, kArmourShown},
     0.25f},
    {"repairing_the_only_red_piece_to_0_26_hides_the_row",
     {Body(0.2f), Weapon(0.8f, Kind::Melee), Body(0.26f)},
     {State::None, nullptr},
     {kOff, kOff, kOff, kOff},
     0.8f},
    {"nothing_red_keeps_the_row_hidden",
     {Weapon(0.9f, Kind::Range), Body(0.5f), Boots(0.3f)},
     kOff,
     {kOff, kOff, kOff, kOff},
     0.9f},
    {"a_ranged_weapon_at_0_1_shows_its_red_sprite",
     {Weapon(0.1f, Kind::Range)},
     {State::Red, kRangeRed},
     {kArmourShown, kArmourShown, kArmourShown, kArmourShown},
     0.1f},
    {"bare_hands_after_a_red_ranged_weapon_show_the_unarmed_sprite_and_hide_the_row",
     {Weapon(0.1f, Kind::Range), Weapon(1, Kind::Unarmed)},
     kOff,
     {kOff, kOff, kOff, kOff},
     1},
    {"bare_hands_beside_red_armour_show_the_unarmed_sprite",
     {Weapon(1, Kind::Unarmed), Boots(0.05f)},
     {State::None, kUnarmed},
     {kArmourShown, kArmourShown, kArmourShown, {State::Red, kRed}},
     1},
    {"bare_hands_at_a_low_value_stay_on_the_unarmed_sprite",
     {Weapon(0, Kind::Unarmed)},
     {State::Red, kUnarmed},
     {kArmourShown, kArmourShown, kArmourShown, kArmourShown},
     0},
    {"a_red_armour_piece_taken_off_hides_the_row",
     {Head(0.1f), Head(1, true)},
     kOff,
     {kOff, kOff, kOff, kOff},
     0.5f},
};
INSTANTIATE_TEST_SUITE_P(Reports, DurabilityRowTest, ::testing::ValuesIn(kRows),
                         vorlane::testing::CaseNames([](const RowCase& c) { return std::string(c.name); }));

using DurabilityIconTest = HudScene;

// Uses the bare scene, not the fixture above, so the HUD has neither a gauge nor armour icons.
TEST_F(DurabilityIconTest, the_weapon_icon_updates_without_a_gauge_and_the_row_waits_for_all_five_icons) {
  Status& status = Build();
  auto* weapon = Widget<UIWeaponDurabilityController>("Weapon");
  // The only sprite needed: 0.1 with a ranged weapon leads to the red ranged state and to no
  // other.
  weapon->RangeRedState = kRangeRed;
  auto* image = Widget<engine::Image>("WeaponImage", weapon->gameObject());
  weapon->ArmorImage.emplace_back(image);
  status.WeaponDurability = weapon;

  status.UpdateWeaponDurability(0.1f, Kind::Range, false);
  EXPECT_EQ(weapon->state, State::Red);
  EXPECT_EQ(weapon->type, Kind::Range);
  EXPECT_TRUE(image->Enabled());
  EXPECT_EQ(image->sprite, kRangeRed)
      << "without the armour icons the row is not judged, so nothing hides it";
}

}  // namespace
}  // namespace hud_testing
