/*
 * Runs the same checks on the sound and the music switch of the settings popup: slider position,
 * handle picture, label term, mixer volume and stored preference must agree. Each Side supplies
 * the preference key, the mixer parameter, the level for on and a function that adds the right
 * component, so the test bodies never name a concrete switch. A test stores a preference first if
 * it needs one, then calls Open, then moves the slider and reads the results back through Volume
 * and Stored.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/localisation/LocalisedText.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "hud/AudioSettings.h"
#include "hud/MusicVolumeSettings.h"
#include "hud/SoundVolumeSettings.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace vorlane::testing {
namespace {

// One of the two switches of the settings popup, as the popup lays it out.
struct Side {
  const char* what;
  const char* key;
  const char* parameter;
  // The group's level when switched on, which differs per side; the level for off is -80 on both.
  float onDb;
  // Adds the switch to `holder` with its slider set; answers its shared part.
  std::function<VolumeSwitch*(engine::GameObject& holder, engine::Slider* slider)> add;
};

class VolumeSwitchTest : public EngineFixture, public ::testing::WithParamInterface<Side> {
 protected:
  void SetUp() override {
    // Set before any popup opens, so that resources are looked up in the content folder of the
    // source tree.
    engine.Module<engine::Resources>().ContentRoot(std::filesystem::path(VORLANE_SOURCE_DIR) / "content");
  }

  // The slider with its handle and the label, then the switch, created as a popup opens.
  VolumeSwitch& Open() {
    engine::GameObject* popup = engine::GameObject::Create("SettingsPopup");
    // Kept inactive until the slider, handle, pictures and label are assigned, so the switch wakes
    // with its references set and can apply the stored state to them.
    popup->SetActive(false);
    slider = engine::GameObject::Create("Slider", popup)->AddComponent<engine::Slider>();
    handle = engine::GameObject::Create("Handle", &slider->gameObject())->AddComponent<engine::Image>();
    engine::GameObject* label = engine::GameObject::Create("Label", popup);
    label->AddComponent<engine::Text>();
    text = label->AddComponent<engine::LocalisedText>();
    VolumeSwitch* widget = GetParam().add(*engine::GameObject::Create("Switch", popup), slider);
    widget->handle = &handle->gameObject();
    widget->offImage = off;
    widget->onImage = on;
    widget->LocalizeOnOFFText = text;
    popup->SetActive(true);
    return *widget;
  }
  std::optional<float> Volume() {
    // The result is optional, so a parameter without a value compares unequal to any expected
    // level instead of passing as 0, which is the sound side's level for on.
    return engine.Module<engine::Audio>().Mixer("AudioMixer").GetFloat(GetParam().parameter);
  }
  std::optional<bool> Stored() {
    // Tells a preference never written from one stored as false; a plain GetBool could not
    // separate the two.
    if (!GP_PlayerPrefs::HasKey(GetParam().key)) return std::nullopt;
    return PlayerPrefsX::GetBool(GetParam().key);
  }

  platform::fakes::PlatformTestServices services;
  // Two separate sprite objects, compared by pointer in the tests, so equal sizes cannot make one
  // pass for the other.
  engine::SpritePtr off = std::make_shared<engine::Sprite>(engine::Sprite{"off", "UI/off", 60, 30});
  engine::SpritePtr on = std::make_shared<engine::Sprite>(engine::Sprite{"on", "UI/on", 60, 30});
  engine::Slider* slider = nullptr;
  engine::Image* handle = nullptr;
  engine::LocalisedText* text = nullptr;
};

TEST_P(VolumeSwitchTest, a_fresh_install_opens_the_switch_on_with_its_picture_and_label) {
  Open();
  EXPECT_FLOAT_EQ(slider->Value(), 1);
  EXPECT_EQ(handle->sprite, on);
  EXPECT_EQ(text->Term(), "Settings_Popup/On_Label");
  EXPECT_EQ(Volume(), GetParam().onDb);
  // Nothing was stored before Open, so the true found here shows that opening also writes the
  // default.
  EXPECT_EQ(Stored(), true);
}

TEST_P(VolumeSwitchTest, a_switch_stored_off_opens_off_and_mutes_its_group) {
  // Has to come before Open, since the switch reads its preference as the popup is activated.
  PlayerPrefsX::SetBool(GetParam().key, false);
  VolumeSwitch& widget = Open();
  EXPECT_FLOAT_EQ(slider->Value(), 0);
  // Open never assigns myImageComponent, so the switch must have found the handle's image on its
  // own.
  EXPECT_EQ(widget.myImageComponent.Get(), handle) << "found at creation";
  EXPECT_EQ(handle->sprite, off);
  EXPECT_EQ(text->Term(), "Settings_Popup/Off_Label");
  EXPECT_EQ(Volume(), -80.0f);
  EXPECT_EQ(Stored(), false);
}

TEST_P(VolumeSwitchTest, moving_the_slider_to_an_end_switches_and_stores_at_once) {
  Open();
  // No frame is run after the slider moves, so the picture, label, volume and preference must all
  // change within this call.
  slider->Value(0);
  EXPECT_EQ(handle->sprite, off);
  EXPECT_EQ(text->Term(), "Settings_Popup/Off_Label");
  EXPECT_EQ(Volume(), -80.0f);
  EXPECT_EQ(Stored(), false);

  slider->Value(1);
  EXPECT_EQ(handle->sprite, on);
  EXPECT_EQ(text->Term(), "Settings_Popup/On_Label");
  EXPECT_EQ(Volume(), GetParam().onDb);
  EXPECT_EQ(Stored(), true);
}

TEST_P(VolumeSwitchTest, a_slider_between_the_ends_changes_nothing) {
  Open();
  // Starts from off, so a switch that rounded would be caught: 0.99, or 0.5 rounded up, would turn
  // it on and change all four results.
  slider->Value(0);
  for (float between : {0.5f, 0.01f, 0.99f}) {
    slider->Value(between);
    EXPECT_EQ(handle->sprite, off) << between;
    EXPECT_EQ(text->Term(), "Settings_Popup/Off_Label") << between;
    EXPECT_EQ(Volume(), -80.0f) << between;
    EXPECT_EQ(Stored(), false) << between;
  }
}

// The two components name their slider field differently, so each row brings a function that fills
// the right one and returns the shared base.
const Side kSides[] = {
    {"sound", "IsSoundON", "VolumeSound", 0,
     [](engine::GameObject& holder, engine::Slider* s) -> VolumeSwitch* {
       auto* widget = holder.AddComponent<SoundVolumeSettings>();
       widget->soundSlider = s;
       return widget;
     }},
    {"music", "IsMusicON", "VolumeMusic", -10,
     [](engine::GameObject& holder, engine::Slider* s) -> VolumeSwitch* {
       auto* widget = holder.AddComponent<MusicVolumeSettings>();
       widget->musicSlider = s;
       return widget;
     }},
};

INSTANTIATE_TEST_SUITE_P(Sides, VolumeSwitchTest, ::testing::ValuesIn(kSides),
                         CaseNames([](const Side& s) { return s.what; }));

}  // namespace
}  // namespace vorlane::testing
