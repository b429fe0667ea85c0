/*
 * Plays clicks on buttons and toggles that carry a SoundOnClick and counts what the audio recorder
 * heard. A widget is built with its clip path, frames are run so that its preload can be asked for
 * and answered, and a press then sends the clip through the framework's audio manager. How many
 * frames pass before the press decides the case: none, one in which the clip is still loading, or
 * enough for it to have arrived. Requests are counted on the resources, and the loaded clips are
 * looked up in the map that the click sounds share.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "hud/AudioSettings.h"
#include "hud/SoundOnClick.h"
#include "inventory/framework/AudioManager.h"
#include "support/EngineFixture.h"
#include "support/FrameProbe.h"
#include "support/PlatformTestServices.h"

namespace vorlane::testing {
namespace {

class SoundOnClickTest : public EngineFixture {
 protected:
  void SetUp() override {
    resources().RegisterClip("UI/Click", 0.1f);
    engine::GameObject::Create("Audio")->AddComponent<Velkin::General::AudioManager>();
    probe = engine::GameObject::Create("Probe")->AddComponent<FrameProbe>();
    Frames(1);
  }
  engine::Resources& resources() { return engine.Module<engine::Resources>(); }

  // The path is set while the object is off, so the click sound does not wake with an empty one.
  // No frame runs here, so the preload has not begun when the widget is returned; callers choose
  // how far it gets.
  template <class Widget>
  Widget* Add(std::string path) {
    engine::GameObject* object = engine::GameObject::Create("Widget");
    object->SetActive(false);
    auto* widget = object->AddComponent<Widget>();
    object->AddComponent<SoundOnClick>()->pathClip = std::move(path);
    object->SetActive(true);
    return widget;
  }
  // Clicks heard, once the framework's player has played what was queued.
  size_t Heard() {
    // The result is a running total since the start of the test, so a second click is expected as
    // 2. These frames also let a pending clip finish loading.
    Frames(8);
    return engine.Module<engine::Audio>().Recorder()->EventsOf("Click").size();
  }

  platform::fakes::PlatformTestServices services;
  FrameProbe* probe = nullptr;
};

TEST_F(SoundOnClickTest, two_buttons_with_one_path_load_the_clip_once_and_both_click) {
  auto* first = Add<engine::Button>("UI/Click");
  auto* second = Add<engine::Button>("UI/Click");
  Frames(3);
  EXPECT_EQ(resources().AsyncRequests(), 1);
  ASSERT_NE(SoundOnClick::clips(), nullptr);
  ASSERT_TRUE(SoundOnClick::clips()->contains("UI/Click"));
  EXPECT_EQ(SoundOnClick::clips()->at("UI/Click"), resources().LoadClip("UI/Click"));

  first->Press();
  Frames(1);
  second->Press();
  EXPECT_EQ(Heard(), 2u);
}

TEST_F(SoundOnClickTest, a_click_while_the_clip_is_still_loading_plays_nothing) {
  auto* button = Add<engine::Button>("UI/Click");
  // The probe presses within the very frame that asks for the clip, before the answer comes at its
  // end. The click is dropped, not played late.
  probe->act = [button] { button->Press(); };
  Frames(1);
  EXPECT_EQ(Heard(), 0u);
  button->Press();
  EXPECT_EQ(Heard(), 1u) << "once loaded it clicks";
}

TEST_F(SoundOnClickTest, a_click_before_any_preload_loads_the_clip_at_once_and_the_start_loads_nothing_more) {
  auto* button = Add<engine::Button>("UI/Click");
  button->Press();
  EXPECT_EQ(Heard(), 1u);
  // Heard has run eight frames by now, so the start has had its chance to preload and found the
  // clip already there.
  EXPECT_EQ(resources().AsyncRequests(), 0);
}

TEST_F(SoundOnClickTest, a_toggle_clicks_when_switched_on_and_stays_silent_when_switched_off) {
  auto* toggle = Add<engine::Toggle>("UI/Click");
  Frames(3);
  toggle->IsOn(false);
  EXPECT_EQ(Heard(), 0u);
  toggle->IsOn(true);
  EXPECT_EQ(Heard(), 1u);
}

TEST_F(SoundOnClickTest, an_empty_path_or_one_with_no_clip_stays_silent) {
  auto* unset = Add<engine::Button>("");
  auto* missing = Add<engine::Button>("UI/Nothing");
  Frames(3);
  unset->Press();
  missing->Press();
  missing->Press();
  EXPECT_EQ(Heard(), 0u);
  // A single request covers three things: the empty path asks for nothing, the missing clip is
  // asked for by the preload, and the two presses on it do not ask again.
  EXPECT_EQ(resources().AsyncRequests(), 1) << "the missing path was asked for once";
  EXPECT_FALSE(SoundOnClick::clips()->contains(""));
}

TEST_F(SoundOnClickTest, an_inactive_click_sound_lets_go_of_its_button) {
  auto* button = Add<engine::Button>("UI/Click");
  Frames(3);
  button->gameObject().GetComponent<SoundOnClick>()->Enabled(false);
  button->Press();
  EXPECT_EQ(Heard(), 0u);
  // Switching it on again must attach to the button exactly once; a listener left over from before
  // would make the count 2.
  button->gameObject().GetComponent<SoundOnClick>()->Enabled(true);
  button->Press();
  EXPECT_EQ(Heard(), 1u);
}

TEST_F(SoundOnClickTest, a_preload_cut_short_by_its_popup_closing_still_gives_the_clip_to_the_next_click) {
  auto* button = Add<engine::Button>("UI/Click");
  Frames(1);  // the preload asked; its answer comes at the end of this frame
  // Closing the popup ends the wait but not the request, so the clip still has to reach the shared
  // map. The count of 1 at the end shows that the click did not ask anew.
  button->gameObject().SetActive(false);
  Frames(2);
  button->gameObject().SetActive(true);
  button->Press();
  EXPECT_EQ(Heard(), 1u);
  EXPECT_EQ(resources().AsyncRequests(), 1);
}

TEST_F(SoundOnClickTest, a_click_goes_through_the_effects_group_so_the_sound_switch_mutes_it) {
  resources().ContentRoot(std::filesystem::path(VORLANE_SOURCE_DIR) / "content");
  AudioSettings::Instance()->SoundTurnOff();
  auto* button = Add<engine::Button>("UI/Click");
  Frames(3);
  button->Press();
  // A muted click is still played and recorded; the switch acts on the volume of its group, which
  // is why the event exists with volume 0.
  ASSERT_EQ(Heard(), 1u);
  const auto& recorder = *engine.Module<engine::Audio>().Recorder();
  EXPECT_EQ(recorder.EventsOf("Click").back().group, "Sound");
  EXPECT_FLOAT_EQ(recorder.EventsOf("Click").back().volume, 0);

  AudioSettings::Instance()->SoundTurnOn();
  button->Press();
  ASSERT_EQ(Heard(), 2u);
  EXPECT_FLOAT_EQ(recorder.EventsOf("Click").back().volume, 1);
}

}  // namespace
}  // namespace vorlane::testing
