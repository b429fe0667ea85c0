// The home played from its scene file for its music, settings and journal: the evening track on
// the music group, the settings panel's music switch, the 19:00 cross-fade on the world clock,
// the journal's pages, and the trip to the forest that hands the music over to the forest's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/navigation/NavigationService.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "hud/AudioSettings.h"
#include "hud/Status.h"
#include "hud/journal/NotePage.h"
#include "hud/journal/ScrollSnapRect.h"
#include "hud/music/BackgroundMusic.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/PlayerManager.h"
#include "platform/Services.h"
#include "platform/l10n/Localisation.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"
#include "support/EngineFixture.h"
#include "support/FrameProbe.h"
#include "support/PlatformSqliteServices.h"
#include "support/ShippedContent.h"

namespace {

// Plays one evening as a single long test in which each stage starts from the state the stage
// before it left behind, so the order of the blocks matters. The fixture prepares content and
// managers, the test loads the home, and time then moves in frames of 0.1 s, which lets fades be
// checked by counting frames. Music players are found by searching for BackgroundMusic components:
// one means the music has settled, two mean a hand-over is under way.
constexpr float kFrame = 0.1f;
// The world clock counts in fractions of a day, so a minute is 1/1440 and 12 * 60 * kMinute is
// 0.5, noon.
constexpr float kMinute = 1.0f / (24 * 60);

class Level01SceneTest : public vorlane::testing::EngineFixture {
 protected:
  // The managers are kept across scenes because the test loads two of them and goes on using the
  // game pointer after each load. The localisation folder is loaded before a scene exists, so
  // texts looked up while the scene starts find their terms.
  Level01SceneTest() {
    const std::filesystem::path content = vorlane::testing::UseShippedContent(engine);
    platform::Current().Localisation().LoadFolder((content / "localisation").string());
    engine.Module<engine::NavigationService>().UseDetour();
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    engine.KeepAcrossScenes(*managers);
    managers->AddComponent<Velkin::General::PlayerManager>();
    managers->AddComponent<Velkin::Pallimor::InventoryManager>();
    game = managers->AddComponent<GameManager>();
  }
  std::vector<BackgroundMusic*> Players() { return engine::FindObjectsOfType<BackgroundMusic>(); }
  // A player without a source or clip gives an empty name, so a comparison fails with a readable
  // message instead of crashing on a null pointer.
  static std::string Track(const BackgroundMusic& player) {
    const engine::AudioSource* source = player.Source();
    return source && source->clip ? source->clip->name : "";
  }
  engine::RecordingAudioBackend& Recorder() { return *engine.Module<engine::Audio>().Recorder(); }
  // An empty optional never equals a number, so a mixer that doesn't know the parameter fails the
  // checks below.
  std::optional<float> MusicDb() { return AudioSettings::Instance()->AudioMixer->GetFloat("VolumeMusic"); }
  // Runs the press from a component's own code during a frame, not between frames. The button is
  // captured as a raw pointer and must live until that frame has run.
  void PressInFrame(engine::Button* button) {
    auto* probe = engine.CreateObject("Probe")->AddComponent<vorlane::testing::FrameProbe>();
    probe->act = [button] { button->Press(); };
    Frames(1, kFrame);
  }

  // As a member it is built after the base fixture and before the constructor body, which already
  // asks for platform::Current().
  platform::fakes::PlatformSqliteServices services;
  GameManager* game = nullptr;
};

TEST_F(Level01SceneTest, the_evening_at_home_the_settings_the_journal_and_the_trip_to_the_forest) {
  // 1080 + 40 = 1120 minutes, about 0.778 of the day and twenty minutes short of the night track.
  const float evening = 18 * 60 * kMinute + 40 * kMinute;  // 18:40
  game->CurrentTimeOfDay(evening);
  ASSERT_TRUE(engine.Scenes().LoadScene("Level01"));
  Frames(1, kFrame);
  // The game manager's first frame set the clock from the stored time (by day too).
  game->CurrentTimeOfDay(evening);

  // In the evening the home plays its day track through the music group, rising over 7 s.
  ASSERT_EQ(Players().size(), 1u);
  BackgroundMusic* home = Players()[0];
  EXPECT_EQ(home->gameObject().Name(), "BackgroundMusic");
  EXPECT_EQ(home->SceneName(), "Level01");
  EXPECT_EQ(Track(*home), "bg_nature");
  // The latest event is the one of interest, and back() on an empty vector is undefined, hence the
  // ASSERT before it.
  const std::vector<engine::AudioEvent> played = Recorder().EventsOf("bg_nature");
  ASSERT_FALSE(played.empty());
  EXPECT_EQ(played.back().group, "Music");
  EXPECT_TRUE(played.back().loop);
  // 70 frames of 0.1 s are 7 s, and the frame run after loading adds a little more, so the rise
  // has ended.
  Frames(70, kFrame);
  EXPECT_FLOAT_EQ(home->Source()->volume, 1);

  // The settings panel: the home's name, the empty id, the version; music off is -80 dB and stored.
  Status* hud = Status::Instance();
  ASSERT_NE(hud, nullptr);
  PressInFrame(hud->SettingsBtn.Get());
  engine::GameObject& panel = *hud->SettingsPanel;
  ASSERT_TRUE(panel.ActiveSelf());
  EXPECT_EQ(panel.FindChild("LocationName")->GetComponent<engine::Text>()->text, "Home");
  EXPECT_EQ(panel.FindChild("IdPlayer")->GetComponent<engine::Text>()->text, "Id: ");
  // rfind with position 0 tests for a prefix only, so the version number after it may change
  // freely.
  EXPECT_EQ(panel.FindChild("Version")->GetComponent<engine::Text>()->text.rfind("Beta v.", 0), 0u);
  auto* musicSwitch = panel.FindChild("Music/Slider")->GetComponent<engine::Slider>();
  ASSERT_FLOAT_EQ(musicSwitch->Value(), 1);
  // The results are read with no frame in between, so the switch has to act within the setter
  // itself.
  musicSwitch->Value(0);
  EXPECT_EQ(MusicDb(), AudioSettings::MIN_Db);
  // The default passed here is the opposite of the expected value, so a setting that was never
  // stored fails the check. The check after switching on does the same with false.
  EXPECT_FALSE(PlayerPrefsX::GetBool(AudioSettings::PARAM_IS_MUSIC_ON, true));
  EXPECT_EQ(panel.FindChild("Music/Label")->GetComponent<engine::Text>()->text, "Off");
  musicSwitch->Value(1);
  EXPECT_EQ(MusicDb(), AudioSettings::NORMAL_Db_Music);
  EXPECT_TRUE(PlayerPrefsX::GetBool(AudioSettings::PARAM_IS_MUSIC_ON, false));
  panel.SetActive(false);

  // The journal: ten pages filled from their terms, swiped one page on.
  engine::GameObject* notes = hud->gameObject().FindChild("NotesWindow");
  ASSERT_NE(notes, nullptr);
  notes->SetActive(true);
  Frames(2, kFrame);
  ScrollSnapRect* pager = ScrollSnapRect::Instance();
  ASSERT_NE(pager, nullptr);
  EXPECT_EQ(pager->PageCount(), 10);
  auto* counter = notes->FindChild("Counter")->GetComponent<engine::Text>();
  EXPECT_EQ(counter->text, "1/10");
  EXPECT_EQ(notes->FindChild("NotesScrollView/Content/Page1/ChapterName")->GetComponent<engine::Text>()->text,
            "Walkers");
  EXPECT_EQ(
      notes->FindChild("NotesScrollView/Content/Page2/ChapterNumber")->GetComponent<engine::Text>()->text,
      "Chapter 2");
  // The pager must be at rest before the drag begins, or the glide would move the content as well.
  // The limit is 100 frames, 10 s.
  ASSERT_TRUE(FramesUntil([&] { return !pager->Gliding(); }, 100, kFrame));
  auto* content = notes->FindChild("NotesScrollView/Content")->GetComponent<engine::RectTransform>();
  engine::PointerEventData drag;
  pager->OnBeginDrag(drag);
  pager->OnDrag(drag);
  // The same unchanged event goes to all three handlers, so the swipe comes from this shift of 200
  // to the left. The frame that follows gives the drag a duration of 0.1 s.
  content->anchoredPosition.x -= 200;
  Frames(1, kFrame);
  pager->OnEndDrag(drag);
  // The counter turns as soon as the drag ends, while the content reaches the second page, index
  // 1, only after the glide.
  EXPECT_EQ(counter->text, "2/10");
  ASSERT_TRUE(FramesUntil([&] { return !pager->Gliding(); }, 100, kFrame));
  EXPECT_EQ(content->anchoredPosition, pager->PagePositions()[1]);
  notes->SetActive(false);

  // At 18:59 the day track still plays; the world clock passes 19:00: the night track fades in
  // while the day track fades out.
  ASSERT_TRUE(FramesUntil([&] { return game->LocalTime.ToString() == "18:59"; }, 600, kFrame));
  ASSERT_EQ(Players().size(), 1u);
  EXPECT_TRUE(home->Source()->IsPlaying());
  EXPECT_FLOAT_EQ(home->Source()->volume, 1);
  ASSERT_TRUE(FramesUntil([&] { return Players().size() == 2; }, 600, kFrame))
      << "the night copy at " << game->LocalTime.ToString() << " with " << Players().size() << " players";
  EXPECT_GE(game->CurrentTimeOfDay(), 19 * 60 * kMinute);
  // The search promises no order, so the new player is picked as the one that isn't home.
  BackgroundMusic* night = Players()[0] == home ? Players()[1] : Players()[0];
  EXPECT_EQ(home->Status(), MusicStatuc::fade);
  EXPECT_EQ(Track(*night), "Bg_night_cementry");
  EXPECT_EQ(Recorder().EventsOf("Bg_night_cementry").back().group, "Music");
  // The fade may already have begun in the frame that brought the second player, so the later
  // volume is measured against this value and not against 1.
  const float dayAtTurn = home->Source()->volume;
  Frames(25, kFrame);
  EXPECT_LT(home->Source()->volume, dayAtTurn * 0.55f);
  // The night player had one frame before the 25 counted here: 26 * 0.1 = 2.6 s of a 7 s rise,
  // about 0.37.
  EXPECT_NEAR(night->Source()->volume, 2.6f / 7, 0.03f);
  // Once this wait succeeds the day player is gone, so home may be compared but no longer
  // dereferenced.
  ASSERT_TRUE(FramesUntil([&] { return Players().size() == 1; }, 30, kFrame)) << "the day player leaves";
  EXPECT_EQ(Players()[0], night);
  Frames(30, kFrame);
  EXPECT_FLOAT_EQ(night->Source()->volume, 1);

  // The trip: the forest's own player starts while the home's fades out over 5 s.
  ASSERT_TRUE(engine.Scenes().LoadScene("GhostForest"));
  ASSERT_EQ(engine.Scenes().ActiveScene().name, "GhostForest");
  std::vector<BackgroundMusic*> players = Players();
  ASSERT_EQ(players.size(), 2u);
  BackgroundMusic* forest = players[0] == night ? players[1] : players[0];
  EXPECT_EQ(night->Status(), MusicStatuc::fade);
  EXPECT_EQ(forest->SceneName(), "GhostForest");
  EXPECT_EQ(Track(*forest), "Bg_night_cementry");
  Frames(25, kFrame);
  // 2.5 s of a 5 s fade from full volume leaves 0.5; a 7 s rise gives the forest about 0.36 in the
  // same time.
  EXPECT_NEAR(night->Source()->volume, 0.5f, 0.03f);
  EXPECT_GT(forest->Source()->volume, 0.3f);
  ASSERT_TRUE(FramesUntil([&] { return Players().size() == 1; }, 30, kFrame));
  EXPECT_EQ(Players()[0], forest);
}

}  // namespace
