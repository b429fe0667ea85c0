// The small effects: the stations' work sound near the player, texture sheets, timed removal,
// the frame-rate text, the x-ray camera, the store's info box pivots and the bone search.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/ExtendedSearch.h"
#include "hud/effects/AnimationUV.h"
#include "hud/effects/AnimationUV2.h"
#include "hud/effects/AudioCraftingEffect.h"
#include "hud/effects/DeleteOnTime.h"
#include "hud/effects/FPSDisplay.h"
#include "hud/effects/InfoBox.h"
#include "hud/effects/TweenEffect.h"
#include "hud/effects/XRayReplacement.h"
#include "inventory/database/ItemManager.h"
#include "player/PlayerMovementController.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedContent.h"
#include "support/inventory/ShippedItemDatabase.h"

namespace {

class SmallEffectsTest : public vorlane::testing::EngineFixture {
 protected:
  // By the time this body runs, the base's engine and the services member below are both built.
  // The shipped content has to be in place before a test starts, because the station's clip path
  // and the item database come from it.
  SmallEffectsTest() { vorlane::testing::UseShippedContent(engine); }

  // The tag, the position and the movement component are all in place before the one frame runs,
  // so a station made afterwards meets a player who has already had a frame to start.
  engine::GameObject* Player(glm::vec3 at) {
    engine::GameObject* player = engine.CreateObject("Player");
    player->Tag("Player");
    player->transform().Position(at);
    player->AddComponent<PlayerMovementController>();
    Frames(1);
    return player;
  }
  // Leaves the station at the origin, so a player's x is also the distance to it. A distanceSound
  // of 100 is compared with the squared distance, which puts the edge of hearing at 10 units.
  AudioCraftingEffect* Station() {
    auto* sound = engine.CreateObject("Bonfire 1")->AddComponent<AudioCraftingEffect>();
    sound->distanceSound = 100;
    sound->volume = 0.7f;
    sound->clipResource = "Sounds/Crafting/Work";
    return sound;
  }

  platform::fakes::PlatformTestServices services;
};

// ---- The work sound

struct SoundCase {
  const char* what;
  bool player;
  // Units along x from the station at the origin; not used when the case has no player.
  float distance;
  bool playing;
};

class AudioCraftingEffectTest : public SmallEffectsTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(AudioCraftingEffectTest, the_loop_plays_only_within_the_square_root_of_its_distance) {
  const SoundCase& c = GetParam();
  if (c.player) Player({c.distance, 0, 0});
  AudioCraftingEffect* sound = Station();
  sound->SetActiveSound(true);
  EXPECT_EQ(sound->_source && sound->_source->IsPlaying(), c.playing);
  // Silence means that no child object was made, not that one exists with a stopped source. The
  // early return also keeps the checks below from following empty references.
  if (!c.playing) {
    EXPECT_FALSE(sound->_objectSound);
    return;
  }
  EXPECT_EQ(sound->_objectSound->Name(), "AudioCraftingEffect");
  EXPECT_EQ(sound->_objectSound->Parent(), &sound->gameObject());
  EXPECT_FLOAT_EQ(sound->_source->maxDistance, 20);
  EXPECT_TRUE(sound->_source->loop);
  EXPECT_FLOAT_EQ(sound->_source->volume, 0.7f);
}

INSTANTIATE_TEST_SUITE_P(Players, AudioCraftingEffectTest,
                         ::testing::Values(SoundCase{"within_10_units", true, 9.9f, true},
                                           SoundCase{"at_10_units", true, 10, true},
                                           SoundCase{"past_10_units", true, 10.1f, false},
                                           SoundCase{"no_player", false, 0, false}),
                         vorlane::testing::CaseNames([](const SoundCase& c) { return c.what; }));

// Walks one station through start, repeated start, stop and the player leaving. The sound object
// is placed at the station plus the camera's offset from the player: the camera at (2, 10, -5)
// less the player at (2, 0, 0) gives (0, 10, -5), and the station adds nothing at the origin.
TEST_F(AudioCraftingEffectTest, the_loop_sits_where_the_camera_hears_it_and_keeps_playing_without_a_restart) {
  engine::GameObject* player = Player({2, 0, 0});
  auto* camera = engine.CreateObject("Main Camera")->AddComponent<engine::Camera>();
  camera->gameObject().Tag("MainCamera");
  camera->gameObject().transform().Position({2, 10, -5});
  AudioCraftingEffect* sound = Station();
  sound->SetActiveSound(true);
  ASSERT_TRUE(sound->_source);
  EXPECT_EQ(sound->_objectSound->transform().Position(), glm::vec3(0, 10, -5));
  // The source and its play time are kept to compare after the second call. The same pointer shows
  // that no new source was made, and the unchanged time shows that the loop did not jump back to
  // its start.
  engine::AudioSource* playing = sound->_source.Get();
  Frames(30);
  const float played = playing->Time();
  sound->SetActiveSound(true);
  EXPECT_EQ(sound->_source.Get(), playing);
  EXPECT_FLOAT_EQ(playing->Time(), played);
  sound->SetActiveSound(false);
  EXPECT_FALSE(sound->_source);
  // Starts the loop again while the player is still 2 units away, so that the next call has
  // something to stop.
  sound->SetActiveSound(true);
  player->transform().Position({50, 0, 0});
  // A call with true measures the distance afresh: 50 squared is 2500, above 100, so it takes the
  // running loop away. No frame runs before the check, so the call itself must do it.
  sound->SetActiveSound(true);
  EXPECT_FALSE(sound->_source) << "the player walked away";
}

// The player stands on the station, so distance cannot be the cause of the silence. The same
// component is asked twice, once with a path that has no clip and once with an empty path, and
// neither call may leave a sound object behind.
TEST_F(AudioCraftingEffectTest, a_missing_clip_or_no_clip_path_plays_nothing) {
  Player({0, 0, 0});
  AudioCraftingEffect* sound = Station();
  sound->clipResource = "Sounds/Crafting/NoSuchClip";
  sound->SetActiveSound(true);
  EXPECT_FALSE(sound->_objectSound);
  sound->clipResource.clear();
  sound->SetActiveSound(true);
  EXPECT_FALSE(sound->_objectSound);
}

// ---- Texture sheets

TEST_F(SmallEffectsTest, a_sheet_of_24_tiles_plays_at_10_a_second_and_stops_on_the_last_after_2_3_s) {
  engine::GameObject* sparks = engine.CreateObject("Sparks");
  auto* renderer = sparks->AddComponent<engine::Renderer>();
  renderer->material(std::make_shared<engine::Material>());
  auto* sheet = sparks->AddComponent<AnimationUV>();
  // This frame lets the sheet start and is left out of the times noted below. The 21 frames after
  // it make 1.05 s, which at 10 tiles a second is 10.5 tiles, so index 10 is showing. The time
  // falls in the middle of a tile, where rounding of the frame sum cannot tip the result.
  Frames(1, 0.05f);
  Frames(21, 0.05f);  // 1.05 s
  EXPECT_EQ(sheet->index, 10);
  EXPECT_NEAR(renderer->material().mainTextureOffset.x, 10.0f / 24, 1e-5);
  EXPECT_NEAR(renderer->material().mainTextureOffset.y, 0, 1e-5);
  // The tiles lie in a single row, so the texture is scaled to 1/24 of its width, and tile 10
  // starts at 10/24.
  EXPECT_NEAR(renderer->material().mainTextureScale.x, 1.0f / 24, 1e-5);
  EXPECT_TRUE(sheet->play);
  // 45 counted frames make 2.25 s, which is tile 22 of 0 to 23, so the sheet is still playing. The
  // next frame reaches tile 23 and must clear play at once.
  Frames(24, 0.05f);  // 2.25 s
  EXPECT_TRUE(sheet->play);
  Frames(1, 0.05f);  // 2.3 s
  EXPECT_FALSE(sheet->play);
  EXPECT_NEAR(renderer->material().mainTextureOffset.x, 23.0f / 24, 1e-5);
  // Another second is worth ten tiles, so a sheet that wrapped round or ran on would show a
  // different offset here.
  Frames(20, 0.05f);
  EXPECT_NEAR(renderer->material().mainTextureOffset.x, 23.0f / 24, 1e-5) << "stays on the last tile";
}

TEST_F(SmallEffectsTest, a_sheet_of_no_tiles_shows_nothing) {
  engine::GameObject* sparks = engine.CreateObject("Sparks");
  auto* renderer = sparks->AddComponent<engine::Renderer>();
  renderer->material(std::make_shared<engine::Material>());
  auto* sheet = sparks->AddComponent<AnimationUV>();
  // With no tiles across, a scale of one over the tile count would divide by zero. The material
  // has to keep offset 0 and scale 1 through a whole second of frames.
  sheet->uvAnimationTileX = 0;
  Frames(10, 0.1f);
  EXPECT_EQ(renderer->material().mainTextureOffset, glm::vec2(0, 0));
  EXPECT_EQ(renderer->material().mainTextureScale, glm::vec2(1, 1));
}

// Each 0.25 s frame adds 0.125 to the offset: six frames give 0.75 and eight give 1, which is
// still allowed. The ninth would give 1.125, and the offset then goes back to exactly 0 and does
// not carry the 0.125 over. Steps of 0.125 are exact in binary, so the limit is met without drift.
TEST_F(SmallEffectsTest, a_scrolling_texture_wraps_within_one_width) {
  engine::GameObject* water = engine.CreateObject("Water");
  auto* renderer = water->AddComponent<engine::Renderer>();
  renderer->material(std::make_shared<engine::Material>());
  water->AddComponent<AnimationUV2>();
  Frames(6, 0.25f);
  EXPECT_NEAR(renderer->material().mainTextureOffset.x, 0.75f, 1e-5);
  Frames(2, 0.25f);
  EXPECT_NEAR(renderer->material().mainTextureOffset.x, 1, 1e-5);
  Frames(1, 0.25f);
  EXPECT_EQ(renderer->material().mainTextureOffset.x, 0) << "past 1 it starts again";
}

// ---- Removal, frame rate, x-ray, tweens

TEST_F(SmallEffectsTest, an_effect_asked_to_go_goes_after_its_time) {
  engine::GameObject* spark = engine.CreateObject("Spark");
  spark->AddComponent<DeleteOnTime>()->StartDelete(1);
  // The reference turns false once the object is destroyed, where a plain pointer would dangle.
  engine::Ref<engine::GameObject> kept = spark;
  // Checks at 0.9 s and 1.2 s, on either side of the 1 s delay, because ten float steps of 0.1
  // need not add up to exactly 1.
  Frames(9, 0.1f);
  EXPECT_TRUE(kept);
  Frames(3, 0.1f);
  EXPECT_FALSE(kept);
}

TEST_F(SmallEffectsTest, the_frame_rate_reads_whole_frames_and_tenths_of_milliseconds) {
  // The milliseconds come first and the frames per second second, although the text prints them
  // the other way round. 16.6667 rounds up to 16.7 and 33.333 down to 33.3.
  EXPECT_EQ(FPSDisplay::Format(16.6667f, 60.0f), "60 fps 16.7 ms");
  EXPECT_EQ(FPSDisplay::Format(33.333f, 30.0f), "30 fps 33.3 ms");
  auto* text = engine.CreateObject("Fps")->AddComponent<engine::Text>();
  auto* fps = text->gameObject().AddComponent<FPSDisplay>();
  // 200 frames of 0.02 s are 4 s of steady running; 1 / 0.02 is 50 frames a second at 20.0 ms
  // each. The number may be off by half a frame, but the text must read exactly 50.
  Frames(200, 0.02f);
  EXPECT_NEAR(fps->fps, 50, 0.5);
  EXPECT_EQ(text->text, "50 fps 20.0 ms");
}

TEST_F(SmallEffectsTest, the_x_ray_camera_draws_the_tagged_objects_with_its_shader) {
  engine::GameObject* object = engine.CreateObject("XRayCamera");
  // The object stays inactive until the shader is assigned, because the component hands its shader
  // to the camera when it is activated. No frame runs before the checks, so activation alone must
  // do it.
  object->SetActive(false);
  auto* camera = object->AddComponent<engine::Camera>();
  auto* xray = object->AddComponent<XRayReplacement>();
  xray->XRayShader = std::make_shared<const engine::Shader>(engine::Shader{"Custom/XRay"});
  object->SetActive(true);
  EXPECT_EQ(camera->replacementShader, xray->XRayShader);
  EXPECT_EQ(camera->replacementTag, "XRay");
}

TEST_F(SmallEffectsTest, a_tween_shows_and_hides_its_object_only_while_enabled) {
  auto* tween = engine.CreateObject("Tween")->AddComponent<TweenEffect>();
  tween->TweenEffectObject = engine.CreateObject("Glow");
  tween->TweenEffectObject->SetActive(false);
  // The enabled flag still has its default, which is expected to be off here, so this call must
  // leave the glow hidden. The same call shows it once the flag is set.
  tween->StartTweenEffect();
  EXPECT_FALSE(tween->TweenEffectObject->ActiveSelf());
  tween->enabled = true;
  tween->StartTweenEffect();
  EXPECT_TRUE(tween->TweenEffectObject->ActiveSelf());
  tween->StopTweenEffect();
  EXPECT_FALSE(tween->TweenEffectObject->ActiveSelf());
}

// ---- The store's info box

struct PivotCase {
  const char* what;
  float e, top;
  // The pivot is a fraction of the box's size. A y of -0.2 lifts the box above its point by a
  // fifth of its height, and 0.5 centres it on the point's height when there is no room above.
  glm::vec2 pivot;
};

// Needs no engine fixture, since Pivot is a static function that works from its arguments alone.
class InfoBoxPivotTest : public ::testing::TestWithParam<PivotCase> {};

TEST_P(InfoBoxPivotTest, the_box_turns_away_from_the_edges_of_the_store) {
  EXPECT_EQ(InfoBox::Pivot(GetParam().e, GetParam().top, {1920, 1080}), GetParam().pivot);
}

INSTANTIATE_TEST_SUITE_P(
    Places, InfoBoxPivotTest,
    ::testing::Values(PivotCase{"room_above_in_the_middle", 100, 200, {0.5f, -0.2f}},
                      PivotCase{"room_above_near_the_right_border", 1000, 200, {-0.2f, -0.2f}},
                      PivotCase{"room_above_near_the_left_border", -1000, 200, {0.2f, -0.2f}},
                      PivotCase{"no_room_above", 100, 480, {-0.2f, 0.5f}},
                      PivotCase{"no_room_above_near_the_left_border", -1000, 480, {0.2f, 0.5f}}),
    vorlane::testing::CaseNames([](const PivotCase& c) { return c.what; }));

TEST_F(SmallEffectsTest, the_info_box_fills_and_sizes_itself_for_an_item_and_ignores_an_unknown_one) {
  // The item manager and its database must exist before FillInfo is called, because an item is
  // looked up by its number.
  engine.CreateObject("Items")->AddComponent<Velkin::Pallimor::ItemManager>()->database =
      vorlane::testing::LoadShippedItemDatabase();
  engine::GameObject* store = engine.CreateObject("StoreCanvas");
  store->AddComponent<engine::RectTransform>()->sizeDelta = {1920, 1080};
  engine::GameObject* object = engine.CreateObject("InfoBox", store);
  object->AddComponent<engine::RectTransform>()->sizeDelta = {400, 100};
  auto* box = object->AddComponent<InfoBox>();
  box->itemName = engine.CreateObject("Name", object)->AddComponent<engine::Text>();
  box->itemDesc = engine.CreateObject("Description", object);
  box->itemDesc->AddComponent<engine::RectTransform>()->sizeDelta = {300, 10};
  box->itemDesc->AddComponent<engine::Text>();
  // Gives the components a frame to start once the name and description are wired up.
  Frames(1);
  // The database has no item 5000, so the box must keep a null item and an empty name. This runs
  // before the valid fill, otherwise the earlier item's text would hide the result.
  box->FillInfo(5000, {0, 0, 0});
  EXPECT_EQ(box->currentItem, nullptr);
  EXPECT_TRUE(box->itemName->text.empty());
  box->FillInfo(30, {0, 0, 0});
  // Stops the test here if item 30 is not found, because the lines below read through currentItem.
  ASSERT_NE(box->currentItem, nullptr);
  EXPECT_EQ(box->itemName->text, box->currentItem->nameLocalize());
  const auto* text = box->itemDesc->GetComponent<engine::Text>();
  // rfind with position 0 looks at the very start of the text, so a result of 0 means that the
  // text begins with the description. The info rows follow after line breaks.
  EXPECT_EQ(text->text.rfind(box->currentItem->description(), 0), 0u);
  EXPECT_NE(text->text.find("\n"), std::string::npos) << "the stone axe has info rows";
  // The layout follows the height the text asks for. For an h of 100 the description would sit at
  // y -86, from 50 + 36, and the box would be 150 high, from 100 + 50. The width stays at the 400
  // set above.
  const float h = text->PreferredHeight();
  EXPECT_EQ(box->itemDesc->GetComponent<engine::RectTransform>()->anchoredPosition,
            glm::vec2(105, -(h * 0.5f + 36)));
  EXPECT_EQ(object->GetComponent<engine::RectTransform>()->sizeDelta, glm::vec2(400, h + 50));
}

// ---- The bone search

TEST_F(SmallEffectsTest, the_bone_search_returns_the_first_match_depth_first) {
  engine::GameObject* root = engine.CreateObject("Zombie");
  engine::GameObject* spine = engine.CreateObject("Spine", root);
  // This match lies three levels down, but its branch is created before the root's own BloodPoint.
  // A search level by level would find the shallow one first, so the creation order of the two
  // branches is what makes this test tell the two kinds of search apart.
  engine::GameObject* deep = engine.CreateObject("BloodPoint", engine.CreateObject("Chest", spine));
  engine.CreateObject("BloodPoint", root);
  EXPECT_EQ(ExtendedSearch::SearchHierarchyForBone(root, "BloodPoint"), deep);
  // The search includes the object it starts from, and a name that is found nowhere gives null.
  EXPECT_EQ(ExtendedSearch::SearchHierarchyForBone(root, "Zombie"), root);
  EXPECT_EQ(ExtendedSearch::SearchHierarchyForBone(root, "Tail"), nullptr);
}

}  // namespace
