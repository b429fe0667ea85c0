// Deposits: strokes, experience, loot by room, effects and sounds, remains, the class-wide check.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/audio/Audio.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "hud/AudioSettings.h"
#include "locations/LocationSettings.h"
#include "locations/gathering/IronMineObject.h"
#include "locations/gathering/MiningObject.h"
#include "locations/gathering/StoneMineObject.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "support/CaseName.h"
#include "support/locations/GatheringScene.h"

namespace vorlane::testing {
namespace {

// Scene for the deposit tests: the constructor registers the templates and clips that Deposit then
// names, Stroke drives the work one hit at a time, and Recorder and Copies read the results back
// from the audio log and the scene. Removals take effect only when frames run, so a test holds an
// engine Ref, not a raw pointer, to anything it expects to disappear.
class MiningObjectTest : public GatheringScene {
 protected:
  MiningObjectTest() {
    // Must match the ObjectReplace path set in Deposit, and the object's own name is what tests
    // look for, since copies are found by the prefix "Remains".
    engine.Templates().RegisterDocument("Resource/TestRemains",
                                        engine::Json::parse(R"({"object": {"name": "Remains"}})"));
    // With playOnAwake off and no looping the system emits nothing by itself, so the particles a
    // test counts come from the stroke.
    engine.Templates().RegisterDocument("Resource/TestDust",
                                        engine::Json::parse(R"({"object": {"name": "Dust",
      "components": [{"type": "ParticleSystem", "fields": {"loop": false, "playOnAwake": false}}]}})"));
    auto& resources = engine.Module<engine::Resources>();
    // Registered by full path, but recorded events are looked up by the last part alone,
    // "RockHit".
    resources.RegisterClip("Sounds/RockHit", 0.2f);
    resources.RegisterClip("Sounds/RockBreak", 0.5f);
  }

  // Kind lets the same setup build subclasses such as IronMineObject. HitCount and LootCount keep
  // their defaults, five strokes and 0, unless the test changes them.
  template <class Kind = MiningObject>
  Kind* Deposit(ItemName loot = ItemName::Resources_Limestone, const char* name = "Stone") {
    engine::GameObject* object = engine.CreateObject(name);
    // Away from the origin, so a sound, dust or remains left at the default position would fail
    // the position checks.
    object->transform().Position({3, 0, 4});
    object->Tag("Resource");
    auto* d = object->AddComponent<Kind>();
    d->interactionType = InteractionType::Mining;
    d->LootItem.item = db->Item(loot);
    d->ObjectReplace = "Resource/TestRemains";
    d->ParticleObject = "Resource/TestDust";
    auto& resources = engine.Module<engine::Resources>();
    d->SoundHit = resources.LoadClip("Sounds/RockHit");
    d->SoundDestruct = resources.LoadClip("Sounds/RockBreak");
    return d;
  }
  // One stroke as the player's work loop makes it: the check was taken before the loop.
  static void Stroke(IInteractable& d) { d.ApplyIteraction(); }
  // Forgets the cached inventory answer. Without it CheckInventory may return what an earlier
  // deposit of the same class found.
  static void NewSearch(IInteractable& d) { d.ResetInventoryCheck(); }
  engine::RecordingAudioBackend& Recorder() { return *engine.Module<engine::Audio>().Recorder(); }
  // Counts by name prefix, so "Stone" would also count an object called "Stone2".
  size_t Copies(const char* name) {
    size_t n = 0;
    // rfind with start 0 can match only at index 0, which makes it a starts-with test.
    engine.ForEachObject([&](engine::GameObject& o) { n += o.Name().rfind(name, 0) == 0 ? 1 : 0; });
    return n;
  }
};

// Each stroke is worth 10 experience, the last included: 10, 20, 30, 40, then 50. Loot, remains
// and the break sound belong to the fifth stroke alone.
TEST_F(MiningObjectTest, five_strokes_give_fifty_experience_and_the_loot_on_the_fifth) {
  Bag(4);
  MiningObject* stone = Deposit();
  // Taken before the strokes, because stone dangles once the deposit has removed itself and must
  // not be touched after that frame.
  engine::Ref<engine::GameObject> handle = &stone->gameObject();
  const int32_t before = game->Experience();
  for (int stroke = 1; stroke <= 4; ++stroke) {
    Stroke(*stone);
    EXPECT_EQ(game->Experience(), before + 10 * stroke);
    EXPECT_EQ(Count(ItemName::Resources_Limestone), 0u) << "stroke " << stroke;
    EXPECT_TRUE(stone->CanInteract());
  }
  EXPECT_EQ(Recorder().EventsOf("RockHit").size(), 4u);
  Stroke(*stone);
  EXPECT_EQ(game->Experience(), before + 50);
  EXPECT_EQ(Count(ItemName::Resources_Limestone), 1u) << "LootCount 0 gives one unit";
  EXPECT_FALSE(stone->CanInteract()) << "the work loop ends";
  EXPECT_EQ(Recorder().EventsOf("RockHit").size(), 4u) << "no hit sound on the last stroke";
  EXPECT_EQ(Recorder().EventsOf("RockBreak").size(), 1u);
  EXPECT_EQ(ItemRows(), std::vector<std::string>{"+1 Limestone"});
  ASSERT_EQ(analytics->reports.size(), 1u);
  EXPECT_EQ(analytics->reports[0], std::make_pair(std::string("Limestone"), true));
  Frames(1);
  EXPECT_FALSE(handle) << "the deposit removed itself";
  engine::GameObject* remains = nullptr;
  // Matches by prefix, so it does not depend on the exact name given to the copy.
  engine.ForEachObject([&](engine::GameObject& o) {
    if (o.Name().rfind("Remains", 0) == 0) remains = &o;
  });
  ASSERT_NE(remains, nullptr);
  EXPECT_EQ(remains->transform().Position(), glm::vec3(3, 0, 4));
  // About ten seconds at the default step, well past the five and a half seconds after which
  // remains shown through ReplaceObject go away.
  Frames(600);
  EXPECT_EQ(Copies("Remains"), 1u) << "the remains stay";
}

// Starting counts for which a single stroke must finish the deposit.
struct FirstStrokeCase {
  const char* name;
  int32_t hitCount;
};

class MiningFirstStrokeTest : public MiningObjectTest,
                              public ::testing::WithParamInterface<FirstStrokeCase> {};

// The end has to be recognised at or below the limit. A countdown tested only for equality with
// zero would run past it for deposits that start at 0 or -2 and never give their loot.
TEST_P(MiningFirstStrokeTest, the_first_stroke_is_the_last) {
  Bag(2);
  MiningObject* stone = Deposit();
  stone->HitCount = GetParam().hitCount;
  Stroke(*stone);
  EXPECT_EQ(Count(ItemName::Resources_Limestone), 1u);
  EXPECT_FALSE(stone->CanInteract());
  EXPECT_EQ(Recorder().EventsOf("RockHit").size(), 0u);
  EXPECT_EQ(Recorder().EventsOf("RockBreak").size(), 1u);
}

// The names are spelled out, "minus_two" and not "-2", because googletest accepts only letters,
// digits and underscores in them.
INSTANTIATE_TEST_SUITE_P(Counts, MiningFirstStrokeTest,
                         ::testing::ValuesIn(std::vector<FirstStrokeCase>{
                             {"one", 1}, {"zero", 0}, {"minus_two", -2}}),
                         CaseNames([](const FirstStrokeCase& c) { return c.name; }));

// In these rows given is the smaller of room and lootCount, with a lootCount of 0 taken as 1: 3
// with room 2 gives 2, and 0 with room 10 gives 1. Keep room at 50 or less, since 50 - room is
// unsigned and would wrap.
struct LootCase {
  const char* name;
  uint32_t lootCount;
  uint32_t room;  // units of limestone that still fit
  uint32_t given;
};

class MiningLootTest : public MiningObjectTest, public ::testing::WithParamInterface<LootCase> {};

TEST_P(MiningLootTest, the_loot_is_the_most_that_fits_up_to_its_count) {
  const LootCase& c = GetParam();
  Bag(1);
  // One slot holds 50 limestone, so this leaves exactly room units free. For room 2 the bag starts
  // at 48 and ends at 50.
  Give(ItemName::Resources_Limestone, 50 - c.room);
  MiningObject* stone = Deposit();
  stone->HitCount = 1;
  stone->LootCount = c.lootCount;
  Stroke(*stone);
  EXPECT_EQ(Count(ItemName::Resources_Limestone), 50 - c.room + c.given);
  // The units are summed into a single row, "+2 Limestone", not shown as one row each.
  EXPECT_EQ(ItemRows(), std::vector<std::string>{"+" + std::to_string(c.given) + " Limestone"});
  // Analytics gets one report per unit added. With 3 wanted and room for 2 there are two reports,
  // so the unit left over adds none of its own.
  EXPECT_EQ(analytics->reports.size(), c.given);
}

INSTANTIATE_TEST_SUITE_P(Rooms, MiningLootTest,
                         ::testing::ValuesIn(std::vector<LootCase>{
                             {"three_with_room_for_one", 3, 1, 1},
                             {"three_with_room_for_two", 3, 2, 2},
                             {"three_with_room_for_three", 3, 3, 3},
                             {"three_with_room_for_ten", 3, 10, 3},
                             {"zero_gives_one", 0, 10, 1},
                             {"one_gives_one", 1, 10, 1},
                         }),
                         CaseNames([](const LootCase& c) { return c.name; }));

// The dust must live on its own timer, because the deposit is removed right after its last stroke
// while the effect still has time to run.
TEST_F(MiningObjectTest, the_hit_effect_emits_one_burst_and_outlives_its_deposit) {
  Bag(2);
  MiningObject* stone = Deposit();
  stone->HitCount = 1;
  stone->ParticleDuration = 2;
  Stroke(*stone);
  engine::GameObject* dust = nullptr;
  engine.ForEachObject([&](engine::GameObject& o) {
    if (o.Name().rfind("Dust", 0) == 0) dust = &o;
  });
  ASSERT_NE(dust, nullptr);
  engine::Ref<engine::GameObject> handle = dust;
  // Read before any frame runs, so no particle has had time to expire.
  EXPECT_EQ(dust->GetComponent<engine::ParticleSystem>()->ParticleCount(), 10);
  EXPECT_EQ(dust->transform().Position(), glm::vec3(3, 0, 4));
  Frames(60, 1.0f / 60);  // 1 s: the deposit is gone, its dust stays
  EXPECT_TRUE(handle);
  EXPECT_EQ(Copies("Stone"), 0u);
  // Brings the total to 126 frames, 2.1 s, just past the ParticleDuration of 2.
  Frames(66, 1.0f / 60);
  EXPECT_FALSE(handle) << "removed after ParticleDuration all the same";
}

// Muting does not skip the call: both sounds are still recorded, only at volume 0. Two strokes are
// needed to hear one of each, since the last stroke plays the break sound without the hit sound.
TEST_F(MiningObjectTest, with_sound_off_the_hit_sounds_play_at_volume_0) {
  Bag(2);
  PlayerPrefsX::SetBool("IsSoundON", false);
  MiningObject* stone = Deposit();
  stone->HitCount = 2;
  Stroke(*stone);
  Stroke(*stone);
  auto hits = Recorder().EventsOf("RockHit");
  auto breaks = Recorder().EventsOf("RockBreak");
  ASSERT_EQ(hits.size(), 1u);
  ASSERT_EQ(breaks.size(), 1u);
  EXPECT_EQ(hits[0].kind, engine::AudioEventKind::PlayAtPoint);
  EXPECT_EQ(hits[0].position, glm::vec3(3, 0, 4));
  EXPECT_FLOAT_EQ(hits[0].volume, 0);
  EXPECT_FLOAT_EQ(breaks[0].volume, 0);
}

// Effect, sounds and remains are each optional. With none of them set, both strokes must still
// count and the loot must still arrive.
TEST_F(MiningObjectTest, missing_effect_and_sounds_are_skipped) {
  Bag(2);
  MiningObject* stone = Deposit();
  stone->ParticleObject.clear();
  stone->SoundHit = nullptr;
  stone->SoundDestruct = nullptr;
  stone->ObjectReplace.clear();
  stone->HitCount = 2;
  Stroke(*stone);
  Stroke(*stone);
  EXPECT_EQ(Count(ItemName::Resources_Limestone), 1u);
  EXPECT_TRUE(Recorder().Events().empty());
  EXPECT_EQ(Copies("Dust"), 0u);
}

TEST_F(MiningObjectTest, with_a_full_inventory_a_stroke_does_nothing) {
  Bag(1);
  // A different item in the only slot, so limestone can neither stack on it nor find a free place.
  Give(ItemName::Food_Water, 1);
  MiningObject* stone = Deposit();
  const int32_t before = game->Experience();
  // Makes the next check look at the bag as it is now and not reuse an answer left over from
  // before.
  NewSearch(*stone);
  EXPECT_FALSE(stone->CheckInventory());
  Stroke(*stone);
  // The refusal comes before any effect: the count stays at its default of 5, and neither
  // experience nor dust is produced.
  EXPECT_EQ(stone->HitCount, 5);
  EXPECT_EQ(game->Experience(), before);
  EXPECT_EQ(Copies("Dust"), 0u);
}

// The order matters here: the check must run while the slot is still free, so that its positive
// answer is cached before the water takes the slot. The last stroke then uses the deposit up even
// though its unit is refused.
TEST_F(MiningObjectTest, an_inventory_filled_during_the_work_refuses_the_loot_and_shows_no_row) {
  Bag(1);
  MiningObject* stone = Deposit();
  stone->HitCount = 2;
  NewSearch(*stone);
  ASSERT_TRUE(stone->CheckInventory());
  Stroke(*stone);
  Give(ItemName::Food_Water, 1);  // the last slot taken mid-work
  Stroke(*stone);                 // the cached answer still lets it count
  EXPECT_FALSE(stone->CanInteract());
  EXPECT_EQ(Count(ItemName::Resources_Limestone), 0u);
  EXPECT_TRUE(ItemRows().empty()) << "nothing added, no pop-up";
  // The refused unit is still reported, with false as its second value, and the player gets the
  // full-collection notice in place of a row.
  ASSERT_EQ(analytics->reports.size(), 1u);
  EXPECT_FALSE(analytics->reports[0].second) << "reported as refused";
  EXPECT_EQ(notices, std::vector<std::string>{"collectionFull"});
}

// The cached answer is held per class, not per object. Stone's "no" also serves other until a new
// search, while a new search on iron recomputes only iron's answer, so at that point the two
// classes disagree about the same empty slot.
TEST_F(MiningObjectTest, deposits_of_one_class_share_the_searchs_answer_and_iron_has_its_own) {
  Bag(1);
  Give(ItemName::Resources_Limestone, 50);  // no room for limestone, none for iron either
  MiningObject* stone = Deposit(ItemName::Resources_Limestone);
  MiningObject* other = Deposit(ItemName::Resources_Limestone, "Stone2");
  IronMineObject* iron = Deposit<IronMineObject>(ItemName::Resources_IronOre, "Iron");
  NewSearch(*stone);
  EXPECT_FALSE(stone->CheckInventory());
  bag->items()[0]->item(nullptr);  // room again, but the search's answer stands
  EXPECT_FALSE(other->CheckInventory()) << "the first one's answer";
  NewSearch(*iron);
  EXPECT_TRUE(iron->CheckInventory());
  EXPECT_FALSE(MiningObject::canPickUp());
  EXPECT_TRUE(IronMineObject::canPickUp());
  // Resetting through any one deposit clears the answer for its whole class, so the emptied slot
  // is seen at last.
  NewSearch(*other);
  EXPECT_TRUE(other->CheckInventory());
}

// Calls ReplaceObject directly, without strokes. Unlike the remains of a mined-out deposit, these
// are temporary.
TEST_F(MiningObjectTest, the_remains_shown_by_a_binding_stay_five_and_a_half_seconds) {
  MiningObject* stone = Deposit();
  stone->ReplaceObject();
  Frames(1, 0.01f);
  ASSERT_EQ(Copies("Remains"), 1u);
  Frames(54, 0.1f);  // 5.41 s
  EXPECT_EQ(Copies("Remains"), 1u);
  // Reaches 5.71 s in total, so the two checks lie on either side of the 5.5 s limit.
  Frames(3, 0.1f);
  EXPECT_EQ(Copies("Remains"), 0u);
}

TEST_F(MiningObjectTest, a_deposit_registers_and_its_source_goes_to_the_mixer) {
  // The registry has to be in the scene before the frame in which the deposit starts and enters
  // itself.
  auto* registry = engine.CreateObject("LocationSettings")->AddComponent<LocationSettings>();
  engine::GameObject* object = engine.CreateObject("Stone");
  auto* source = object->AddComponent<engine::AudioSource>();
  auto* stone = object->AddComponent<MiningObject>();
  Frames(1);
  // Nobody assigned sound: the deposit found the source on its own object when it started.
  EXPECT_EQ(stone->sound.Get(), source);
  EXPECT_EQ(source->outputAudioMixerGroup, AudioSettings::Instance()->SoundMixerGroup);
  ASSERT_EQ(registry->Interactables.size(), 1u);
  engine::GameObject* block = engine.CreateObject("Block");
  auto* blockSource = block->AddComponent<engine::AudioSource>();
  auto* mine = block->AddComponent<StoneMineObject>();
  Frames(1);
  EXPECT_EQ(registry->Interactables.size(), 1u) << "a stone block is no interactable";
  EXPECT_EQ(mine->sound.Get(), blockSource);
  EXPECT_EQ(blockSource->outputAudioMixerGroup, AudioSettings::Instance()->SoundMixerGroup);
}

// A stone block caches its inventory answer in flags of its own, apart from those of
// InteractionObject, yet a last stroke gives loot in the same way as for a deposit.
TEST_F(MiningObjectTest, a_stone_block_keeps_its_own_check_and_the_same_strokes) {
  Bag(2);
  auto* mine = engine.CreateObject("Block")->AddComponent<StoneMineObject>();
  mine->LootItem.item = db->Item(ItemName::Resources_Limestone);
  mine->HitCount = 1;
  // Set before the check, so a block that read this flag by mistake would skip its own check and
  // leave its own hasChecked unset.
  InteractionObject::hasChecked() = true;  // the interactables' flag is not its own
  EXPECT_TRUE(mine->CheckInventory());
  EXPECT_TRUE(StoneMineObject::hasChecked());
  mine->ApplyIteraction();
  EXPECT_EQ(Count(ItemName::Resources_Limestone), 1u);
  EXPECT_FALSE(mine->canInteract);
}

}  // namespace
}  // namespace vorlane::testing
