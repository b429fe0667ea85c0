/*
 * Checks loading templates, texts, sprites and clips by path, at once or over a frame, and reading
 * the size or length of media files from their headers. The fixture points the resources at a
 * folder of test data and collects log lines, so a test can count what was reported. Png and Wav
 * build small files in memory, which are either written to a temporary folder and loaded or given
 * to the header readers directly, some of them damaged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/Diagnostics.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/resources/MediaHeaders.h"
#include "engine/resources/Resources.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTempFolder.h"

namespace vorlane::testing {
namespace {

using ::testing::ElementsAre;

class ResourcesTest : public EngineFixture {
 protected:
  // The sink holds a pointer to this fixture, so the destructor has to take it out again before
  // lines is gone.
  ResourcesTest() {
    engine::SetDiagnosticsSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    resources.ContentRoot(std::filesystem::path(VORLANE_SOURCE_DIR) / "tests/engine/data");
  }
  ~ResourcesTest() override { engine::SetDiagnosticsSink({}); }

  // The engine belongs to the base class and is built before this reference binds to it.
  engine::Resources& resources = engine.Module<engine::Resources>();
  std::vector<std::string> lines;
};

TEST_F(ResourcesTest, a_template_is_instantiated_by_a_path_with_a_backslash) {
  engine::GameObject* zombie = engine::Instantiate("Enemy\\Zombie");

  ASSERT_NE(zombie, nullptr);
  EXPECT_EQ(zombie->Name(), "Zombie(Clone)");
  EXPECT_EQ(zombie->Tag(), "Enemy");
  ASSERT_NE(zombie->FindChild("Marker"), nullptr);
  EXPECT_FALSE(zombie->FindChild("Marker")->ActiveSelf());
  EXPECT_TRUE(resources.HasTemplate("Enemy\\Zombie"));
}

TEST_F(ResourcesTest, a_template_built_in_code_is_found_by_either_separator) {
  // Registered with a slash and asked for with a backslash, so both spellings have to lead to one
  // template.
  engine.Templates().Register("NeighborPrefabs/Wall",
                              [](engine::GameObject& root) { root.Tag("Decorations"); });

  engine::GameObject* wall = engine::Instantiate("NeighborPrefabs\\Wall");
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(wall->Name(), "Wall(Clone)");
}

TEST_F(ResourcesTest, paths_that_leave_the_resource_folder_find_nothing) {
  // The paths climb at the start, begin at the file system's root, go one folder in and two out,
  // or are empty.
  for (const char* path : {"..\\data\\resources\\Enemy\\Zombie", "/etc/passwd", "Enemy\\..\\..\\x", ""}) {
    EXPECT_EQ(engine::Instantiate(path), nullptr) << path;
    EXPECT_EQ(resources.FindText(path), nullptr) << path;
  }
}

TEST_F(ResourcesTest, texts_sprites_and_clips_load_by_path_and_stay_the_same_asset) {
  auto notes = resources.LoadText("Layouts/Notes");
  auto hand = resources.LoadSprite("Icons\\icon_hand");

  ASSERT_NE(notes, nullptr);
  EXPECT_EQ(notes->name, "Notes");
  EXPECT_EQ(notes->text, "first line\nsecond line\n");
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->name, "icon_hand");
  EXPECT_EQ(hand->width, 64);
  EXPECT_EQ(hand->height, 48);
  // The pointers are compared: the other separator gives the same asset and not a second copy.
  EXPECT_EQ(resources.LoadSprite("Icons/icon_hand"), hand);
}

// Uses an engine of its own, because the fixture would already have set a root for the resources.
TEST(ResourcesRootTest, without_a_root_of_their_own_resources_use_the_templates_root) {
  engine::Engine engine;
  engine.Templates().ContentRoot(std::filesystem::path(VORLANE_SOURCE_DIR) / "tests/engine/data");
  EXPECT_NE(engine.Module<engine::Resources>().LoadSprite("Icons/icon_craft"), nullptr);
}

TEST_F(ResourcesTest, a_missing_resource_is_null_with_a_log_line) {
  EXPECT_EQ(resources.LoadSprite("Icons/icon_dialog"), nullptr);
  EXPECT_EQ(resources.LoadClip("Audio/None"), nullptr);
  EXPECT_EQ(lines.size(), 2u);
}

TEST_F(ResourcesTest, folders_count_their_resources_of_a_kind) {
  EXPECT_THAT(resources.List("Layouts", engine::ResourceKind::Text), ElementsAre("Notes", "Step0", "Step1"));
  EXPECT_EQ(resources.Count("Icons", engine::ResourceKind::Sprite), 2);
  EXPECT_EQ(resources.Count("Enemy", engine::ResourceKind::Template), 1);
  EXPECT_EQ(resources.Count("Icons", engine::ResourceKind::Template), 0);
  // A folder that does not exist counts as 0.
  EXPECT_EQ(resources.Count("Nowhere", engine::ResourceKind::Text), 0);
}

TEST_F(ResourcesTest, a_background_load_is_done_after_a_frame) {
  auto text = resources.LoadAsync("Layouts\\Step0", engine::ResourceKind::Text);
  auto missing = resources.LoadAsync("Layouts/Step9", engine::ResourceKind::Text);
  auto zombie = resources.LoadAsync("Enemy/Zombie", engine::ResourceKind::Template);
  resources.RegisterClip("Audio/Steps/Gravel1", 0.4f);
  auto step = resources.LoadAsync("Audio\\Steps\\Gravel1", engine::ResourceKind::Clip);
  // Nothing is done before the frame, not even the clip that was registered in memory just before.
  EXPECT_FALSE(text->IsDone());
  EXPECT_FALSE(step->IsDone());

  Frames(1);

  ASSERT_TRUE(text->IsDone());
  ASSERT_NE(text->Text(), nullptr);
  EXPECT_EQ(engine::Json::parse(text->Text()->text)["walls"].size(), 3u);
  // A failed load is done too, so only Found tells it from a good one.
  EXPECT_TRUE(missing->IsDone());
  EXPECT_FALSE(missing->Found());
  EXPECT_TRUE(zombie->Found());
  ASSERT_TRUE(step->IsDone());
  ASSERT_NE(step->Clip(), nullptr);
  EXPECT_EQ(step->Clip()->name, "Gravel1");
  EXPECT_FLOAT_EQ(step->Clip()->length, 0.4f);
}

std::string Png(uint32_t w, uint32_t h) {
  // The length is given because the text holds zero bytes: 8 bytes of signature, 4 of chunk length
  // and 4 of chunk name.
  std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (uint32_t v : {w, h}) {
    // PNG stores numbers with the high byte first: 300 goes out as 00 00 01 2C.
    for (int i = 3; i >= 0; --i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  }
  return b + std::string(5, '\0');
}

// Builds a 16-bit mono file, two bytes a sample, so the sample rate is half the byte rate. WAV
// numbers have the low byte first, and the data starts after 44 bytes of header.
std::string Wav(uint32_t byteRate, uint32_t dataBytes) {
  auto u32 = [](uint32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return s;
  };
  std::string fmt = std::string("\x01\x00\x01\x00", 4) + u32(byteRate / 2) + u32(byteRate) +
                    std::string("\x02\x00\x10\x00", 4);
  return "RIFF" + u32(36 + dataBytes) + "WAVE" + "fmt " + u32(16) + fmt + "data" + u32(dataBytes) +
         std::string(dataBytes, '\0');
}

TEST_F(ResourcesTest, picture_and_sound_files_give_their_size_and_length) {
  platform::fakes::PlatformTempFolder temp;
  std::filesystem::create_directories(temp / "resources/Audio");
  // 12000 bytes at 8000 a second last 1.5 seconds.
  std::ofstream(temp / "resources/Audio/Day.wav", std::ios::binary) << Wav(8000, 12000);
  std::ofstream(temp / "resources/QuestImage.png", std::ios::binary) << Png(300, 200);
  resources.ContentRoot(temp.Path());

  auto day = resources.LoadClip("Audio/Day");
  auto picture = resources.LoadSprite("QuestImage");

  ASSERT_NE(day, nullptr);
  EXPECT_FLOAT_EQ(day->length, 1.5f);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width, 300);
  EXPECT_EQ(picture->height, 200);
}

TEST(MediaHeadersTest, damaged_headers_are_refused) {
  EXPECT_FALSE(engine::PngSize("not a png").has_value());
  EXPECT_FALSE(engine::PngSize(Png(0, 10)).has_value());
  EXPECT_FALSE(engine::WavLength("RIFF\0\0\0\0WAVE").has_value());
  // With a byte rate of 0 there is nothing to divide the data size by.
  std::string no_rate = Wav(0, 100);
  EXPECT_FALSE(engine::WavLength(no_rate).has_value());
  // The header's 44 bytes leave 6 of the 1000 promised, and at 1000 a second those last 0.006
  // seconds: the bytes present count, not the stated size.
  std::string cut = Wav(1000, 1000).substr(0, 50);
  EXPECT_NEAR(*engine::WavLength(cut), 0.006f, 1e-6f);
  std::string lying = Wav(1000, 10);
  // Offset 16 holds the low byte of the chunk's size, which goes from 16 to 127 in a file of 54
  // bytes.
  lying[16] = '\x7f';  // the fmt chunk claims to run past the end
  EXPECT_FALSE(engine::WavLength(lying).has_value());
}

struct SvgCase {
  const char* what;
  const char* file;
  int width, height;  // 0: refused
};

class SvgSizeTest : public ::testing::TestWithParam<SvgCase> {};

TEST_P(SvgSizeTest, an_svg_picture_names_its_size_by_its_width_and_height_or_its_view_box) {
  const auto size = engine::SvgSize(GetParam().file);
  if (GetParam().width == 0) {
    EXPECT_FALSE(size.has_value());
    return;
  }
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(size->first, GetParam().width);
  EXPECT_EQ(size->second, GetParam().height);
}

// Width and height win over the view box, and a fraction is cut off, so 20.5px gives 20. The name
// stroke-width merely contains the word, so there the view box decides. A percentage names no size
// in pixels, and without a view box nothing is left to use.
INSTANTIATE_TEST_SUITE_P(
    Files, SvgSizeTest,
    ::testing::ValuesIn(std::vector<SvgCase>{
        {"width_and_height",
         R"(<?xml version="1.0"?><svg xmlns="x" width="128" height="64" viewBox="0 0 512 256">)", 128, 64},
        {"pixels_and_a_fraction", R"(<svg height='20.5px' width="30px">)", 30, 20},
        {"view_box_alone", R"(<svg viewBox="0 0 512 512"><path d="M0 0"/></svg>)", 512, 512},
        {"view_box_with_commas", R"(<svg viewBox="0,0,48,24">)", 48, 24},
        {"a_stroke_width_is_no_width", R"(<svg stroke-width="3" viewBox="0 0 10 12">)", 10, 12},
        {"percent", R"(<svg width="100%" height="100%">)", 0, 0},
        {"zero", R"(<svg width="0" height="10">)", 0, 0},
        {"too_large", R"(<svg width="99999999" height="10">)", 0, 0},
        {"view_box_cut_short", R"(<svg viewBox="0 0 10">)", 0, 0},
        {"unclosed_value", R"(<svg width="10 height=)", 0, 0},
        {"unclosed_tag", R"(<svg width="10" height="10")", 0, 0},
        {"no_svg", "<html></html>", 0, 0},
    }),
    CaseNames([](const SvgCase& c) { return c.what; }));

}  // namespace
}  // namespace vorlane::testing
