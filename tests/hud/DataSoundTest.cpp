/*
 * Checks a sound record: its clip path, its volume and its playing state. The path is kept exactly
 * as written and trimmed only when read through clipResource(), both for records filled by hand
 * and for those read from JSON. The playing state is taken from the audio source the record points
 * to, so those tests need the engine fixture, while the path table does without it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "hud/DataSound.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace vorlane::testing {
namespace {

struct PathCase {
  const char* what;
  const char* written;
  const char* read;
};

class DataSoundPathTest : public ::testing::TestWithParam<PathCase> {};

// The second check guards the raw field: reading must not write the trimmed text back.
TEST_P(DataSoundPathTest, reads_the_path_without_surrounding_blanks_and_keeps_what_was_written) {
  DataSound sound;
  sound._clipResource = GetParam().written;
  EXPECT_EQ(sound.clipResource(), GetParam().read);
  EXPECT_EQ(sound._clipResource, GetParam().written);
}

// Blanks include tabs, and only those at the ends go: " Sounds/Zombie Run " keeps its inner one. A
// path of nothing but blanks reads as empty.
const PathCase kPaths[] = {
    {"plain", "Sounds/Zombie/Run", "Sounds/Zombie/Run"},
    {"blanks_around", "  Sounds/Zombie/Run \t", "Sounds/Zombie/Run"},
    {"blanks_inside_stay", " Sounds/Zombie Run ", "Sounds/Zombie Run"},
    {"only_blanks", "   ", ""},
    {"empty", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Paths, DataSoundPathTest, ::testing::ValuesIn(kPaths),
                         CaseNames([](const PathCase& c) { return c.what; }));

class DataSoundTest : public EngineFixture {};

TEST_F(DataSoundTest, a_new_record_plays_at_full_volume_and_is_playing_only_while_its_source_plays) {
  DataSound sound;
  EXPECT_FLOAT_EQ(sound.volume, 1);
  EXPECT_FALSE(sound.isPlaying()) << "no source yet";

  engine::GameObject* enemy = engine::GameObject::Create("Zombie");
  auto* source = enemy->AddComponent<engine::AudioSource>();
  // Keeps the source silent until Play(), so the first check with a source can expect false.
  source->playOnAwake = false;
  source->clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"Run", "Sounds/Zombie/Run", 1});
  sound.source = source;
  EXPECT_FALSE(sound.isPlaying());
  source->Play();
  EXPECT_TRUE(sound.isPlaying());
  // No frame runs before the next check, so the record must notice the removal at once although
  // its source was never reset.
  engine::Remove(enemy);
  EXPECT_FALSE(sound.isPlaying()) << "a removed source plays nothing";
}

TEST_F(DataSoundTest, a_document_entry_gives_the_path_as_written_and_the_volume) {
  engine::NoReferences references;
  DataSound sound;
  ASSERT_TRUE(engine::FieldCodec<DataSound>::Read(
      engine::Json::parse(R"({"clipResource": " Sounds/Zombie/Die ", "volume": 0.4})"), sound, references));
  EXPECT_EQ(sound._clipResource, " Sounds/Zombie/Die ");
  EXPECT_EQ(sound.clipResource(), "Sounds/Zombie/Die");
  EXPECT_FLOAT_EQ(sound.volume, 0.4f);
  // A bare string is refused even though it holds a usable path; an entry has to be an object.
  EXPECT_FALSE(
      engine::FieldCodec<DataSound>::Read(engine::Json::parse(R"("Sounds/Zombie/Die")"), sound, references));
}

}  // namespace
}  // namespace vorlane::testing
