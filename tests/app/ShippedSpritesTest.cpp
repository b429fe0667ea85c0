// Every sprite the game names is a picture: the sprites of every scene and template, the item
// database's icons and the ones the code names all resolve, and every sprite the content ships
// is an SVG or PNG picture with a size (a size-only stand-in draws as a box).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/resources/MediaHeaders.h"
#include "engine/resources/Resources.h"
#include "support/DiagnosticsRecorder.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedContent.h"

namespace vorlane::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(VORLANE_SOURCE_DIR) / "content";

// Reads in binary so PNG bytes come through without newline translation. A file that can't be
// opened gives an empty string, which then fails in the caller's parse or size check.
std::string FileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every "icon" of the item database: items, categories, crafting categories, currencies.
void CollectIcons(const engine::Json& json, std::set<std::string>& icons) {
  // An "icon" is taken only when it is a non-empty string. Any other value under that key goes
  // through the recursion, where an empty string ends quietly and an object or array is searched
  // further: {"icon":"a","sub":[{"icon":""},{"icon":"b"}]} yields a and b.
  if (json.is_object()) {
    for (auto it = json.begin(); it != json.end(); ++it) {
      if (it.key() == "icon" && it->is_string() && !it->get<std::string>().empty())
        icons.insert(it->get<std::string>());
      else CollectIcons(*it, icons);
    }
  } else if (json.is_array()) {
    for (const engine::Json& element : json) CollectIcons(element, icons);
  }
}

// Picks out the failed loads by fragments of their diagnostic text, so these fragments must stay
// in step with the messages' wording: a line that matches none of them isn't counted.
std::vector<std::string> MissingSprites(const DiagnosticsRecorder& diagnostics) {
  std::vector<std::string> missing;
  for (const auto& line : diagnostics.lines)
    if (line.text.find("resources: no sprite") != std::string::npos ||
        line.text.find("not an SVG picture") != std::string::npos ||
        line.text.find("not a PNG picture") != std::string::npos)
      missing.push_back(line.text);
  return missing;
}

TEST(ShippedSpritesTest, every_sprite_a_scene_a_template_the_item_database_or_the_code_names_resolves) {
  platform::fakes::PlatformTestServices services;
  // Stands before the first engine and outlives them all, so one check at the end covers the
  // templates, the scenes and the named sprites.
  DiagnosticsRecorder diagnostics;
  std::vector<std::string> templates;
  for (const auto& entry : fs::recursive_directory_iterator(kContent / "resources")) {
    const fs::path& file = entry.path();
    // Keeps a name whose first dot is also its last. For "X.json" the first dot is at 1 and the
    // stem "X" has size 1; for "X.sprite.json" the dot is at 1 but the stem "X.sprite" has size 8,
    // so it is skipped.
    if (file.extension() != ".json" || file.filename().string().find('.') != file.stem().string().size())
      continue;  // "X.sprite.json", "X.controller.json"... are descriptions, not templates
    // The false turns parse exceptions off: malformed text comes back as a discarded value, and
    // the next line passes over it.
    const auto document = engine::Json::parse(FileText(file), nullptr, false);
    if (document.is_discarded() || !document.is_object() || !document.contains("object")) continue;
    // Turns the file into the name Instantiate takes: resources/UI/HUD.json becomes "UI/HUD", with
    // forward slashes on every platform.
    std::string path = fs::relative(file, kContent / "resources").replace_extension().generic_string();
    templates.push_back(path);
  }
  // Without a lower bound, a walk that found nothing would let the loops below pass without
  // testing anything.
  ASSERT_GT(templates.size(), 50u);
  for (const std::string& path : templates) {
    // Each template gets its own engine, so objects left by one can't affect the next. The content
    // root is set before anything is instantiated.
    engine::Engine engine;
    UseShippedContent(engine);
    engine.Templates().ContentRoot(kContent);
    engine::Instantiate(path);
    engine.Clear();
  }
  for (const auto& entry : fs::directory_iterator(kContent / "scenes")) {
    if (entry.path().extension() != ".json") continue;
    engine::Engine engine;
    UseShippedContent(engine);
    engine.Templates().ContentRoot(kContent);
    engine.Scenes().LoadScene(entry.path().stem().string());
    engine.Clear();
  }
  std::set<std::string> named;
  // Parsed with exceptions on, unlike the templates: an absent or malformed database throws and
  // fails the test. The set merges repeated icons, so the bound below counts distinct names,
  // before the code's own are added.
  CollectIcons(engine::Json::parse(FileText(kContent / "items" / "ItemDatabase.json")), named);
  ASSERT_GT(named.size(), 300u);
  // The interaction icons and the bunker's previews, named by the code.
  for (const char* sprite :
       {"icon_hand", "icon_craft", "icon_dialog", "icon_opendoor", "LocationsPreveiw/Bunker",
        "LocationsPreveiw/Bunker_Floor01", "LocationsPreveiw/CKS", "LocationsPreveiw/CKS_Floor01"})
    named.insert(sprite);
  {
    engine::Engine engine;
    UseShippedContent(engine);
    for (const std::string& sprite : named) engine.Module<engine::Resources>().LoadSprite(sprite);
    engine.Clear();
  }
  const std::vector<std::string> missing = MissingSprites(diagnostics);
  // The message is built only when the expectation fails, so front() is never called on an empty
  // vector.
  EXPECT_TRUE(missing.empty()) << missing.size()
                               << " sprites without a picture, the first: " << missing.front();
}

TEST(ShippedSpritesTest, every_shipped_sprite_is_a_picture_with_a_size) {
  size_t pictures = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kContent / "resources")) {
    const fs::path& file = entry.path();
    const std::string name = file.filename().string();
    // EXPECT rather than ASSERT, so one run reports every bad file instead of stopping at the
    // first.
    EXPECT_FALSE(name.ends_with(".sprite.json")) << file << " names a size, not a picture";
    if (file.extension() == ".svg") {
      ++pictures;
      EXPECT_TRUE(engine::SvgSize(FileText(file)).has_value()) << file;
    } else if (file.extension() == ".png") {
      ++pictures;
      EXPECT_TRUE(engine::PngSize(FileText(file)).has_value()) << file;
    }
  }
  // Guards against an empty or misplaced folder, where the loop would have nothing to fail on.
  EXPECT_GT(pictures, 400u);
}

}  // namespace
}  // namespace vorlane::testing
