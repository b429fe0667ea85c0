// The noise saver: its three keys, the empty list without a controller, the restore of level,
// waves and table kind, and the HUD's noise bar set on the first frame the HUD is there.
#include <gtest/gtest.h>

#include "characters/Noise/NoiseController.h"
#include "engine/GameObject.h"
#include "engine/ui/Slider.h"
#include "hud/Status.h"
#include "startup/records/SaverLoaderNoise.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"

namespace {

class SaverLoaderNoiseTest : public vorlane::testing::EngineFixture {
 protected:
  // Controller and saver share one object, as the saver works with the controller beside it.
  SaverLoaderNoiseTest() {
    engine::GameObject* object = engine.CreateObject("NoiseController");
    noise = object->AddComponent<Noise::NoiseController>();
    saver = object->AddComponent<SaverLoaderNoise>();
  }
  platform::fakes::PlatformTestServices services_;
  Noise::NoiseController* noise = nullptr;
  SaverLoaderNoise* saver = nullptr;
};

TEST_F(SaverLoaderNoiseTest, writes_level_waves_and_table_kind_in_order) {
  noise->noiseLevel = 57;
  noise->activatedWaves = 2;
  // The test does not set configurationWave; 1 is the number of defaultWave, as the restore below
  // confirms.
  EXPECT_EQ(saver->SavedDataJson(),
            R"({"items":[{"key":"noiseLevel","value":"57"},{"key":"activatedWaves","value":"2"},)"
            R"({"key":"configurationWave","value":"1"}]})");
}

TEST_F(SaverLoaderNoiseTest, without_a_controller_the_list_is_empty) {
  // The fixture's controller exists in the same engine, but on another object, so the saver must
  // not pick it up.
  auto* alone = engine.CreateObject("Alone")->AddComponent<SaverLoaderNoise>();
  EXPECT_EQ(alone->SavedDataJson(), R"({"items":[]})");
}

TEST_F(SaverLoaderNoiseTest, a_restore_before_the_hud_sets_the_bar_on_the_first_frame_the_hud_is_there) {
  saver->LoadData(R"({"items":[{"key":"noiseLevel","value":"57"},{"key":"activatedWaves","value":"2"},)"
                  R"({"key":"configurationWave","value":"1"}]})");
  EXPECT_EQ(noise->noiseLevel, 57);
  EXPECT_EQ(noise->activatedWaves, 2);
  EXPECT_EQ(noise->configurationWave, Noise::TypeWave::defaultWave);
  // With no HUD yet, the waiting routine has to last through these frames.
  Frames(3);
  engine::GameObject* canvas = engine.CreateObject("Canvas");
  // The canvas is off until NoiseBar is set, so the HUD does not go live without its bar.
  canvas->SetActive(false);
  auto* hud = canvas->AddComponent<Status>();
  auto* bar = engine.CreateObject("NoiseBar")->AddComponent<engine::Slider>();
  hud->NoiseBar = bar;
  canvas->SetActive(true);
  // Switching the HUD on does not move the bar; the next frame does, to 57 / 100 = 0.57.
  EXPECT_FLOAT_EQ(bar->Value(), 0.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(bar->Value(), 0.57f);
  // A routine still running would put 0.57 back.
  bar->Value(0.1f);
  Frames(2);
  EXPECT_FLOAT_EQ(bar->Value(), 0.1f) << "the routine has ended";
}

TEST_F(SaverLoaderNoiseTest, stored_numbers_out_of_range_or_unreadable_stay_safe) {
  noise->activatedWaves = 1;
  // 250 is capped at 100, while x is no number and leaves the 1 set before.
  saver->LoadData(R"({"items":[{"key":"noiseLevel","value":"250"},{"key":"activatedWaves","value":"x"}]})");
  EXPECT_EQ(noise->noiseLevel, 100);
  EXPECT_EQ(noise->activatedWaves, 1);
  // Both negative values stop at 0.
  saver->LoadData(R"({"items":[{"key":"noiseLevel","value":"-4"},{"key":"activatedWaves","value":"-2"}]})");
  EXPECT_EQ(noise->noiseLevel, 0);
  EXPECT_EQ(noise->activatedWaves, 0);
}

}  // namespace
