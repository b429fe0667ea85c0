// The water quality of a puddle, as the graphics settings set it by name, and its
// level-of-detail models following the camera.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/MethodArg.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "locations/water/ChangeWaterQuality.h"
#include "locations/water/LODwater.h"
#include "locations/water/WaterReflection.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace {

// Sets up a tagged main camera and two cheap puddles before any water exists, since the water
// looks for the puddles when it starts.
class ChangeWaterQualityTest : public vorlane::testing::EngineFixture {
 protected:
  ChangeWaterQualityTest() {
    auto* eye = engine.CreateObject("Main Camera");
    eye->Tag("MainCamera");
    eye->AddComponent<engine::Camera>();
    camera = eye;
    for (int i = 0; i < 2; ++i) {
      auto* puddle = engine.CreateObject("Puddle");
      puddle->Tag("LowQualityWater");
      // The first is active and the second is not, which lets a test see whether an inactive
      // puddle is left alone.
      puddle->SetActive(i == 0);
      cheap.push_back(puddle);
    }
  }
  // The water with its surface and, when asked, its models and thresholds.
  engine::GameObject* Water(size_t models = 0, std::vector<int32_t> thresholds = {}) {
    auto* water = engine.CreateObject("Water");
    water->Tag("puddle");
    // Inactive while it is put together, so the components first become active with the surface,
    // the models and the thresholds all in place.
    water->SetActive(false);
    auto* surface = engine.CreateObject("Surface", water);
    renderer = surface->AddComponent<engine::Renderer>();
    reflection = surface->AddComponent<WaterReflection>();
    quality = water->AddComponent<ChangeWaterQuality>();
    // Without models and thresholds no LODwater is added and lod stays null, so Shown must not be
    // called after a plain Water().
    if (models > 0 || !thresholds.empty()) {
      lod = water->AddComponent<LODwater>();
      for (size_t i = 0; i < models; ++i)
        lod->models.emplace_back(engine.CreateObject("Model" + std::to_string(i), water));
      lod->dist = std::move(thresholds);
    }
    water->SetActive(true);
    Frames(1);
    return water;
  }
  // The water stays at the origin, so the x coordinate is the distance. The frame afterwards gives
  // the models the chance to switch.
  void CameraAt(float distance) {
    camera->transform().Position({distance, 0, 0});
    Frames(1);
  }
  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (const auto& model : lod->models) shown.push_back(model->ActiveSelf());
    return shown;
  }

  engine::GameObject* camera = nullptr;
  std::vector<engine::GameObject*> cheap;
  engine::Renderer* renderer = nullptr;
  WaterReflection* reflection = nullptr;
  ChangeWaterQuality* quality = nullptr;
  LODwater* lod = nullptr;
};

// The start is quality 0: surface off, active cheap puddle left on, models not switching. The
// reflection is found on the child object without being assigned.
TEST_F(ChangeWaterQualityTest, a_scene_starts_with_the_cheap_puddles) {
  Water();
  EXPECT_FALSE(renderer->Enabled());
  EXPECT_TRUE(cheap[0]->ActiveSelf());
  EXPECT_FALSE(cheap[1]->ActiveSelf()) << "only the active puddles are found";
  EXPECT_FALSE(quality->showLOD);
  EXPECT_EQ(quality->waterScript.Get(), reflection);
}

// The value sent and the state expected after it.
struct QualityCase {
  int32_t value;
  bool surface;
  bool puddles;
  bool changeLayers;
  bool showLOD;
};

class WaterQualityTest : public ChangeWaterQualityTest, public ::testing::WithParamInterface<QualityCase> {};

TEST_P(WaterQualityTest, the_settings_set_the_water_by_name) {
  const QualityCase& c = GetParam();
  engine::GameObject* water = Water();
  quality->ChangeWaterQualityGraphics(2);  // from a known state other than the start
  // Quality 2 turns this off, so it is turned on by hand; otherwise case 2 would pass without
  // writing the field.
  reflection->changeLayers = true;
  // SendMessage finds the method by its name, as the settings do, so renaming the method would
  // break this line and not the direct call below.
  ASSERT_TRUE(water->SendMessage("ChangeWaterQualityGraphics", engine::MethodArg(c.value)));
  // The second call, with the same value, gives access to the return value, and the checks that
  // follow also show that a repeat leaves the same state.
  EXPECT_EQ(quality->ChangeWaterQualityGraphics(c.value), c.value) << "the value given comes back";
  EXPECT_EQ(renderer->Enabled(), c.surface);
  EXPECT_EQ(cheap[0]->ActiveSelf(), c.puddles);
  EXPECT_EQ(reflection->changeLayers, c.changeLayers);
  EXPECT_EQ(quality->showLOD, c.showLOD);
}

// Only 0 brings the cheap puddles back and only 2 clears changeLayers. The values 3 and -1,
// outside the range, give the same state as 1.
INSTANTIATE_TEST_SUITE_P(
    Values, WaterQualityTest,
    ::testing::Values(QualityCase{0, false, true, true, false}, QualityCase{1, true, false, true, true},
                      QualityCase{2, true, false, false, true}, QualityCase{3, true, false, true, true},
                      QualityCase{-1, true, false, true, true}),
    vorlane::testing::CaseNames([](const QualityCase& c) { return "quality " + std::to_string(c.value); }));

// Thresholds 10, 20 and 30 split the distance into levels: 15 is under 20 and shows model 1, 25 is
// under 30 and shows model 2, and 500 is past them all and stays at model 2.
TEST_F(ChangeWaterQualityTest, only_the_nearest_model_shows_at_begin_and_models_switch_only_above_quality_0) {
  Water(3, {10, 20, 30});
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
  CameraAt(25);
  // At 25 the third model would be due, so the first one still showing proves that the switch is
  // held back.
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false})) << "quality 0 never switches";
  quality->ChangeWaterQualityGraphics(1);
  CameraAt(25);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
  CameraAt(15);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
  CameraAt(500);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true})) << "beyond the last threshold the last model";
  EXPECT_EQ(lod->numModel, 2);
}

// Two models against three thresholds leave two levels. Distance 25 would be level 2 by the
// thresholds alone, but it stops at index 1, the last model, and so does 100.
TEST_F(ChangeWaterQualityTest, levels_run_only_over_models_that_have_a_threshold) {
  Water(2, {10, 20, 30});
  quality->ChangeWaterQualityGraphics(2);
  CameraAt(25);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true})) << "more thresholds than models";
  CameraAt(100);
  EXPECT_EQ(lod->numModel, 1);
}

// No thresholds means no levels, so both models are hidden, the nearest one included, and asking
// for a level directly does not bring one up.
TEST_F(ChangeWaterQualityTest, without_thresholds_nothing_switches) {
  Water(2, {});
  quality->ChangeWaterQualityGraphics(2);
  CameraAt(25);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false}));
  lod->SetLOD(1);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false}));
}

}  // namespace
