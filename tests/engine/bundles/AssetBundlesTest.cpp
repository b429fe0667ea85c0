/*
 * Packs small content folders into bundle files, loads the files back through the engine and
 * checks what comes out or which error is reported. Most tests write JSON documents into a
 * temporary folder, run the packer, then request a file and pump frames until the background read
 * is done. Other tests write entries directly, which lets a document the packer would refuse reach
 * the loader. The error cases match the file and the place inside the document as well as the
 * reason, so the wording and the path format of messages are part of what is pinned. Documents
 * have to be written before packing, and a loaded bundle has to be unloaded before the same file
 * can be loaded again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/Diagnostics.h"
#include "engine/GameObject.h"
#include "engine/RecordCodec.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/TypeRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/bundles/AssetBundles.h"
#include "engine/bundles/BundleBuilder.h"
#include "engine/bundles/BundleFile.h"
#include "engine/bundles/SceneValidation.h"
#include "engine/resources/Sprite.h"
#include "support/BundleSplice.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlatformTempFolder.h"

namespace vorlane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Replaces an existing file, which tests use to swap a fixture scene for their own. The stream is
// a temporary, so the file is flushed and closed when the statement ends and can be read straight
// away. Binary mode keeps the bytes unchanged, which the damaged bundle copies depend on.
void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// Engine log lines are kept quiet and readable in these tests.
class QuietLog {
 public:
  QuietLog() {
    // The sink holds a pointer to this object, so the object must stay at its address while the
    // sink is installed.
    engine::SetDiagnosticsSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  // An empty sink removes the callback before the lines it appends to are destroyed.
  ~QuietLog() { engine::SetDiagnosticsSink({}); }
  std::vector<std::string> lines;
};

// A component whose fields name resources every way a type can declare it: a sprite by its
// type, a template kept as a plain text, and clips inside an array of records.
struct BundleTestCall {
  std::string clip;
  static constexpr auto Members() {
    // The field is a plain string, so its type says nothing about a resource; the kind given here
    // is what tells the packer to look the text up as a clip.
    return std::tuple{engine::Member("clip", &BundleTestCall::clip, engine::ResourceKind::Clip)};
  }
};
struct BundleTestPoster : engine::Component {
  static void Describe(engine::TypeDescription& t) {
    t.Field("picture", &BundleTestPoster::picture);
    t.Field("spawn", &BundleTestPoster::spawn);
    // Marks the string as a template path; without it "Props/Crow" would be plain text to the
    // packer.
    t.Names("spawn", engine::ResourceKind::Template);
    t.Field("calls", &BundleTestPoster::calls);
    t.Field("sounds", &BundleTestPoster::sounds);
  }
  engine::SpritePtr picture;
  std::string spawn;
  std::vector<BundleTestCall> calls;
  // Here the element type carries the resource kind, so no extra declaration is needed, unlike the
  // strings above.
  std::vector<engine::AudioClipPtr> sounds;
};
// The name must match the "type" and "component" texts in the JSON documents below.
ENGINE_REGISTER_AS(BundleTestPoster, "BundleTestPoster");

// Sets up four scenes that cover the bundle choices: two without a "bundle" go to "scenes", Valley
// goes to "terrain", and Init with "none" is packed into neither. Tests add to these files or
// overwrite them before packing.
class AssetBundlesTest : public EngineFixture {
 protected:
  AssetBundlesTest() {
    WriteText(temp / "content/scenes/Camp.json",
              R"({"objects": [{"name": "Campfire", "tag": "Bench", "children": [{"name": "Smoke"}]}]})");
    // The literal is split because a hex escape takes in as many hex digits as follow; the "a" of
    // "arAccident" would otherwise become part of \xA1.
    WriteText(temp /
                  "content/scenes/\xD0\xA1"
                  "arAccident.json",
              R"({"objects": [{"name": "Wreck"}]})");
    WriteText(temp / "content/scenes/Valley.json",
              R"({"bundle": "terrain", "objects": [{"name": "Ground"}]})");
    WriteText(temp / "content/scenes/Init.json", R"({"bundle": "none", "objects": []})");
  }

  // The file is read on a worker thread: frames run until it is done, at most about 5 s.
  bool WaitDone(const std::shared_ptr<engine::BundleRequest>& request) {
    for (int i = 0; i < 1000 && !request->IsDone(); ++i) {
      Frames(1);
      // Checked again after the frame so that a request which has just finished does not cost
      // another 5 ms.
      if (!request->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return request->IsDone();
  }

  // Only completion is checked here. A refused file also completes, and gives null, so callers
  // test the pointer themselves.
  std::shared_ptr<engine::AssetBundle> Load(const std::filesystem::path& file) {
    auto request = engine.Module<engine::AssetBundles>().LoadFromFileAsync(file);
    EXPECT_TRUE(WaitDone(request));
    return request->AssetBundle();
  }

  // Members are destroyed in reverse order and before the base class: the log sink goes first,
  // then this folder, then the engine of the base fixture.
  platform::fakes::PlatformTempFolder temp;
  QuietLog log;
};

TEST_F(AssetBundlesTest, content_scenes_are_packed_into_their_bundles_and_listed_back) {
  auto built = engine::BuildContentBundles(temp / "content", temp / "bundles");
  ASSERT_TRUE(built.ok) << built.error;

  auto scenes = Load(temp / "bundles/scenes");
  auto terrain = Load(temp / "bundles/terrain");

  ASSERT_NE(scenes, nullptr);
  ASSERT_NE(terrain, nullptr);
  EXPECT_EQ(scenes->Name(), "scenes");
  // Camp sorts ahead of the other scene because its first byte is below 0xD0. Paths keep the
  // folder and the extension; SceneNameOf strips both.
  EXPECT_THAT(scenes->GetAllScenePaths(), ElementsAre("scenes/Camp.json",
                                                      "scenes/\xD0\xA1"
                                                      "arAccident.json"));
  EXPECT_THAT(terrain->GetAllScenePaths(), ElementsAre("scenes/Valley.json"));
  EXPECT_EQ(engine::BundleFile::SceneNameOf(scenes->GetAllScenePaths()[1]),
            "\xD0\xA1"
            "arAccident");
}

// Caw is named three times in the scene and Props/Crow both by a field and by a placed instance,
// yet each is packed once. UI/crow is reached through the override as well as through the
// template's own document. The null sound inside Crow must be accepted as naming nothing.
TEST_F(AssetBundlesTest, the_packer_carries_every_resource_a_field_names_once) {
  WriteText(temp / "content/scenes/Camp.json", R"({"objects": [
      {"name": "Board", "components": [{"type": "BundleTestPoster", "fields": {
          "picture": "UI/poster", "spawn": "Props/Crow", "sounds": ["Sounds/Caw", "Sounds/Caw"],
          "calls": [{"clip": "Sounds/Bell"}, {"clip": "Sounds/Caw"}]}}]},
      {"template": "Props/Crow", "overrides": [{"component": "BundleTestPoster", "fields": {"picture": "UI/crow"}}]}]})");
  WriteText(temp / "content/resources/Props/Crow.json",
            R"({"object": {"name": "Crow", "components": [{"type": "BundleTestPoster", "fields": {
                "picture": "UI/crow", "sounds": [null]}}]}})");
  WriteText(temp / "content/resources/UI/poster.sprite.json", R"({"width": 4, "height": 2})");
  WriteText(temp / "content/resources/UI/crow.sprite.json", R"({"width": 1, "height": 1})");
  WriteText(temp / "content/resources/Sounds/Caw.clip.json", R"({"length": 0.5})");
  WriteText(temp / "content/resources/Sounds/Bell.clip.json", R"({"length": 2})");
  auto built = engine::BuildContentBundles(temp / "content", temp / "bundles");
  ASSERT_TRUE(built.ok) << built.error;
  std::string error;
  // Reads the raw entries without loading the bundle, because the entry kind is needed to leave
  // the scenes out.
  auto entries = engine::BundleFile::ReadFile(temp / "bundles/scenes", error);
  ASSERT_TRUE(entries) << error;
  std::vector<std::string> packed;
  for (const auto& e : *entries) {
    if (e.kind != engine::BundleEntryKind::Scene) packed.push_back(e.name);
  }
  // Sprites and clips are stored with their file suffix, templates under the bare resource path.
  // The order is left open on purpose by the matcher.
  EXPECT_THAT(packed,
              ::testing::UnorderedElementsAre("UI/poster.sprite.json", "Props/Crow", "UI/crow.sprite.json",
                                              "Sounds/Caw.clip.json", "Sounds/Bell.clip.json"));
}

TEST_F(AssetBundlesTest, a_named_resource_without_a_file_stops_the_packing_naming_the_field) {
  WriteText(temp / "content/scenes/Camp.json", R"({"objects": [{"name": "Board", "children": [
      {"name": "Frame", "components": [{"type": "BundleTestPoster", "fields": {"calls": [{"clip": "Sounds/Gone"}]}}]}]}]})");
  auto built = engine::BuildContentBundles(temp / "content", temp / "bundles");
  EXPECT_FALSE(built.ok);
  // The path walks down to the component by index and then names its type and field. It stops at
  // "calls" and does not give the index of the record that holds the clip.
  EXPECT_THAT(built.error,
              HasSubstr("Camp.json: objects[0].children[0].components[0]: BundleTestPoster.calls: "
                        "no clip at resource path 'Sounds/Gone'"));
}

TEST_F(AssetBundlesTest, a_bundle_scene_loads_with_activation_held_back_and_its_objects_outlive_the_unload) {
  ASSERT_TRUE(engine::BuildContentBundles(temp / "content", temp / "bundles").ok);
  auto scenes = Load(temp / "bundles/scenes");
  ASSERT_NE(scenes, nullptr);

  auto load = engine.Scenes().LoadSceneAsync("Camp");
  ASSERT_NE(load, nullptr);
  // While activation is held back the load waits at 0.9, not done and with no objects created,
  // however many frames run; five are tried here.
  load->AllowSceneActivation(false);
  Frames(5);
  EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
  EXPECT_FALSE(load->IsDone());
  EXPECT_EQ(engine::GameObject::Find("Campfire"), nullptr);

  load->AllowSceneActivation(true);
  ASSERT_TRUE(FramesUntil([&] { return load->IsDone(); }, 10));
  EXPECT_EQ(engine.Scenes().ActiveScene().name, "Camp");
  ASSERT_NE(engine::GameObject::Find("Campfire/Smoke"), nullptr);

  scenes->Unload();
  // A frame passes first, so that a removal put off until the frame's end would be noticed.
  // Afterwards the created objects remain, but the scene can no longer be found by name and the
  // bundle lists no paths.
  Frames(1);
  EXPECT_NE(engine::GameObject::Find("Campfire"), nullptr);
  EXPECT_FALSE(engine.Scenes().Exists("Camp"));
  EXPECT_THAT(scenes->GetAllScenePaths(), IsEmpty());
}

TEST_F(AssetBundlesTest, a_bundle_already_loaded_is_not_loaded_twice_until_unloaded) {
  ASSERT_TRUE(engine::BuildContentBundles(temp / "content", temp / "bundles").ok);
  auto first = Load(temp / "bundles/scenes");
  ASSERT_NE(first, nullptr);
  // The request finishes but yields null, since the first bundle from this file is still loaded.
  // Unload releases the file for the next attempt.
  EXPECT_EQ(Load(temp / "bundles/scenes"), nullptr);

  first->Unload();
  EXPECT_NE(Load(temp / "bundles/scenes"), nullptr);
}

TEST_F(AssetBundlesTest, templates_in_a_bundle_become_instantiable_by_path) {
  engine::BundleEntry entry{engine::BundleEntryKind::Template, "Enemy/Raider",
                            engine::Json::parse(R"({"object": {"name": "Raider", "tag": "Enemy"}})")};
  std::string error;
  // Written straight from an entry, so no scene has to place the template for it to be in the
  // bundle.
  ASSERT_TRUE(engine::BundleFile::WriteFile(temp / "bundles/enemies", {entry}, error)) << error;
  auto bundle = engine.Module<engine::AssetBundles>().LoadFromFile(temp / "bundles/enemies");
  ASSERT_NE(bundle, nullptr);

  // The C++ literal holds a single backslash. It must find the entry stored with a slash, and the
  // template is then instantiated by the slash form.
  ASSERT_TRUE(bundle->LoadTemplate("Enemy\\Raider"));
  engine::GameObject* raider = engine.Templates().Instantiate("Enemy/Raider");
  ASSERT_NE(raider, nullptr);
  EXPECT_EQ(raider->Name(), "Raider(Clone)");
  EXPECT_FALSE(bundle->LoadTemplate("Enemy/Ghost"));
}

// Templates for the packing tests: a street of two lamps, a rock, an unused bench, a loop.
void WriteTemplates(const std::filesystem::path& content) {
  WriteText(content / "resources/Props/Lamp.json",
            R"({"object": {"name": "Lamp", "children": [{"name": "Bulb"}]}})");
  // In the raw string, "Props\\Lamp" is JSON for one backslash, so both children name the same
  // lamp in two spellings. The packer has to treat them as one template.
  WriteText(
      content / "resources/Props/Street.json",
      R"({"object": {"name": "Street", "children": [{"template": "Props/Lamp"}, {"template": "Props\\Lamp"}]}})");
  WriteText(content / "resources/Props/Rock.json", R"({"object": {"name": "Rock"}})");
  WriteText(content / "resources/Props/Bench.json", R"({"object": {"name": "Bench"}})");
  WriteText(content / "resources/UI/Panel.json", R"({"object": {"name": "Panel"}})");
  // A and B place each other. This does no harm while no scene places either, as packing follows
  // only what is placed; the same holds for the malformed Bad template below.
  WriteText(content / "resources/Loop/A.json",
            R"({"object": {"name": "A", "children": [{"template": "Loop/B"}]}})");
  WriteText(content / "resources/Loop/B.json",
            R"({"object": {"name": "B", "children": [{"template": "Loop/A"}]}})");
  WriteText(content / "resources/Props/Bad.json", R"({"object": {"name": 5}})");
}

// Street is reached from the scene and Lamp from Street twice and from the scene once, which still
// gives one entry each, Lamp first. Panel is placed only by Init, whose bundle is "none", so it
// appears in neither list. A document in the terrain folder goes into the terrain bundle under its
// file name, ahead of the Rock it places.
TEST_F(AssetBundlesTest, each_bundle_carries_the_templates_its_scenes_and_terrains_place) {
  WriteTemplates(temp / "content");
  WriteText(temp / "content/scenes/Camp.json",
            R"({"objects": [{"name": "Campfire"}, {"id": "street", "template": "Props/Street"},
                            {"template": "Props/Lamp", "parent": "street"}]})");
  WriteText(temp / "content/scenes/Init.json",
            R"({"bundle": "none", "objects": [{"template": "UI/Panel"}]})");
  WriteText(temp / "content/terrain/Valley_Terrain.json",
            R"({"object": {"name": "Terrain", "children": [{"template": "Props/Rock"}]}})");
  auto built = engine::BuildContentBundles(temp / "content", temp / "bundles");
  ASSERT_TRUE(built.ok) << built.error;

  auto scenes = Load(temp / "bundles/scenes");
  auto terrain = Load(temp / "bundles/terrain");
  ASSERT_NE(scenes, nullptr);
  ASSERT_NE(terrain, nullptr);
  EXPECT_THAT(scenes->GetAllTemplatePaths(), ElementsAre("Props/Lamp", "Props/Street"))
      << "each once, after what it places; nothing for built-in scenes or unused templates";
  EXPECT_THAT(terrain->GetAllTemplatePaths(), ElementsAre("Valley_Terrain", "Props/Rock"));

  // The terrain comes from its bundle by name, as the terrain loader takes it.
  ASSERT_TRUE(terrain->LoadTemplate("Valley_Terrain"));
  engine::GameObject* ground = engine::Instantiate("Valley_Terrain");
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ(ground->Name(), "Terrain(Clone)");
  EXPECT_NE(ground->FindChild("Rock"), nullptr) << "from the bundle, with no content folder set";
}

struct BrokenPacking {
  const char* name;
  // Added to the shared templates, so each case differs from a packable folder by one document.
  const char* file;  // under content
  const char* document;
  const char* error;  // after the content folder
};

// Packing needs no running engine, so this suite does without the engine fixture.
class TemplatePackingBrokenTest : public ::testing::TestWithParam<BrokenPacking> {};

TEST_P(TemplatePackingBrokenTest, stops_the_packing_naming_the_file_and_the_entry) {
  platform::fakes::PlatformTempFolder temp;
  WriteTemplates(temp / "content");
  WriteText(temp / "content" / GetParam().file, GetParam().document);

  auto built = engine::BuildContentBundles(temp / "content", temp / "bundles");

  EXPECT_FALSE(built.ok);
  // Requiring the content folder and a slash directly before the expected text ties the message to
  // the file at fault and not just to the reason.
  EXPECT_THAT(built.error, HasSubstr((temp / "content").string() + "/" + GetParam().error));
}

// The file named is the one holding the bad entry, not the scene that led there. In the cycle case
// Camp places Loop/A, A places Loop/B, and B's child asks for A again, so B.json is reported along
// with the whole chain. The Init case shows that a scene kept out of the bundles still has its
// templates checked.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplatePackingBrokenTest,
    ::testing::ValuesIn(std::vector<BrokenPacking>{
        {"missing_template", "scenes/Camp.json",
         R"({"objects": [{"name": "A"}, {"template": "Props/Nowhere"}]})",
         "scenes/Camp.json: objects[1]: no template at resource path 'Props/Nowhere'"},
        {"missing_in_a_built_in_scene", "scenes/Init.json",
         R"({"bundle": "none", "objects": [{"children": [{"template": "UI/Gone"}]}]})",
         "scenes/Init.json: objects[0].children[0]: no template at resource path 'UI/Gone'"},
        {"cycle", "scenes/Camp.json", R"({"objects": [{"template": "Loop/A"}]})",
         "resources/Loop/B.json: object.children[0]: the template 'Loop/A' would place itself "
         "(Loop/A -> Loop/B -> Loop/A)"},
        {"broken_template", "scenes/Camp.json", R"({"objects": [{"template": "Props/Bad"}]})",
         "resources/Props/Bad.json: object: \"name\" must be a text"},
        {"terrain_placing_a_missing_template", "terrain/Hills.json",
         R"({"object": {"name": "Hills", "children": [{"template": "Props/Tree"}]}})",
         "terrain/Hills.json: object.children[0]: no template at resource path 'Props/Tree'"},
        {"broken_terrain", "terrain/Hills.json", R"({"objects": []})",
         "terrain/Hills.json: the document needs an \"object\""},
    }),
    [](const auto& info) { return std::string(info.param.name); });

struct Damage {
  // Printed on failure only. It contains spaces, which GoogleTest does not allow in a test name,
  // so the cases are numbered by index instead.
  const char* name;
  // Edits the bytes of an intact bundle in place.
  std::function<void(std::string&)> apply;
  // Part of the expected error text.
  const char* reason;
};

class AssetBundlesDamagedTest : public AssetBundlesTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(AssetBundlesDamagedTest, a_damaged_file_loads_as_nothing_with_the_reason) {
  ASSERT_TRUE(engine::BuildContentBundles(temp / "content", temp / "bundles").ok);
  std::ifstream in(temp / "bundles/scenes", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  GetParam().apply(bytes);
  // Saved under another name, so the file built above stays as it was.
  WriteText(temp / "bundles/damaged", bytes);

  auto request = engine.Module<engine::AssetBundles>().LoadFromFileAsync(temp / "bundles/damaged");
  ASSERT_TRUE(WaitDone(request));
  // Damage must surface as a finished request with a null bundle and a reason, not as one that
  // hangs.
  EXPECT_EQ(request->AssetBundle(), nullptr) << GetParam().name;
  EXPECT_THAT(request->Error(), HasSubstr(GetParam().reason)) << GetParam().name;
}

// The header takes 16 bytes: magic at 0, version at 8, entry count at 12. With scenes/Camp.json as
// first entry, its document begins at 41 (16, plus 1 for the kind, 4 for the name length, 16 for
// the name and 4 for the document length), so byte 45 lies inside the text. That flip only changes
// the case of a letter, which leaves valid JSON for the checksum to catch. Byte 15 is the high
// byte of the count, raising it above two billion. Cutting 7 bytes removes the last checksum and
// the end of its document.
INSTANTIATE_TEST_SUITE_P(
    Cases, AssetBundlesDamagedTest,
    ::testing::ValuesIn(std::vector<Damage>{
        {"wrong magic", [](std::string& b) { b[0] = 'X'; }, "magic"},
        {"newer version", [](std::string& b) { b[8] = 9; }, "version"},
        {"cut short", [](std::string& b) { b.resize(b.size() - 7); }, "truncated"},
        {"flipped document byte", [](std::string& b) { b[45] ^= 0x20; }, "checksum"},
        {"bytes after the end", [](std::string& b) { b += "junk"; }, "after the last entry"},
        {"huge entry count", [](std::string& b) { b[15] = '\x7f'; }, "truncated"},
        {"a scene nested 20000 deep",
         [](std::string& b) { b = WithDocument(b, "scenes/Camp.json", NestedScene(20000)); },
         "'scenes/Camp.json'): document nests deeper than 512 levels"},
    }),
    [](const auto& info) { return "case_" + std::to_string(info.index); });

// WriteFile accepts the malformed scene, so the refusal comes from loading. Fine.json is valid and
// comes first, yet must not be registered: a bundle is taken whole or not at all.
TEST_F(AssetBundlesTest, a_bundle_holding_a_broken_document_is_refused_whole) {
  std::vector<engine::BundleEntry> entries{
      {engine::BundleEntryKind::Scene, "scenes/Fine.json", engine::Json::parse(R"({"objects": []})")},
      {engine::BundleEntryKind::Scene, "scenes/Odd.json",
       engine::Json::parse(R"({"objects": [{"name": 5}]})")}};
  std::string error;
  ASSERT_TRUE(engine::BundleFile::WriteFile(temp / "bundles/odd", entries, error)) << error;

  auto request = engine.Module<engine::AssetBundles>().LoadFromFileAsync(temp / "bundles/odd");
  ASSERT_TRUE(WaitDone(request));
  EXPECT_EQ(request->AssetBundle(), nullptr);
  EXPECT_THAT(request->Error(), HasSubstr("'scenes/Odd.json': objects[0]: \"name\" must be a text"));
  EXPECT_FALSE(engine.Scenes().Exists("Fine"));
}

TEST_F(AssetBundlesTest, a_missing_file_loads_as_nothing) {
  // Even without a file a request object comes back, and it finishes with an error to read.
  auto request = engine.Module<engine::AssetBundles>().LoadFromFileAsync(temp / "bundles/absent");
  ASSERT_TRUE(WaitDone(request));
  EXPECT_EQ(request->AssetBundle(), nullptr);
  EXPECT_THAT(request->Error(), HasSubstr("cannot read"));
}

TEST_F(AssetBundlesTest, a_file_over_the_size_cap_is_refused_before_it_is_read) {
  // Sparse: 2 GiB on paper, nothing on the disk; reading it would take 2 GiB of memory.
  const auto huge = temp / "bundles/huge";
  // Starts with the right magic, so the refusal cannot be put down to a bad header.
  WriteText(huge, "VLBUNDLE");
  // The ull suffix is needed: 2 << 30 does not fit in a 32-bit int.
  std::filesystem::resize_file(huge, 2ull << 30);
  auto request = engine.Module<engine::AssetBundles>().LoadFromFileAsync(huge);
  ASSERT_TRUE(WaitDone(request));
  EXPECT_EQ(request->AssetBundle(), nullptr);
  EXPECT_THAT(request->Error(),
              HasSubstr("larger than " + std::to_string(engine::BundleFile::kMaxFileBytes)));
}

// Spells out the layout byte by byte, so that a change to the writer which would make existing
// bundles unreadable fails here. Numbers are 32-bit, low byte first. This file has 56 bytes: 8
// magic, 4 version, 4 count, 1 kind, 4 + 13 for the name, 4 + 14 for the document and 4 checksum.
TEST_F(AssetBundlesTest, the_file_format_is_pinned) {
  engine::BundleEntry entry{engine::BundleEntryKind::Scene, "scenes/A.json",
                            engine::Json::parse(R"({"objects":[]})")};
  std::string bytes = engine::BundleFile::Write({entry});
  const std::string document = R"({"objects":[]})";
  // The explicit length of 4 is required, since a string built from the bare literal would end at
  // its first zero byte.
  std::string expected = std::string("VLBUNDLE") + std::string("\x01\x00\x00\x00", 4) +
                         std::string("\x01\x00\x00\x00", 4) + "\x01" + std::string("\x0d\x00\x00\x00", 4) +
                         "scenes/A.json" + std::string("\x0e\x00\x00\x00", 4) + document;
  // The checksum covers the document text alone, not the name or the lengths.
  uint32_t crc = engine::Crc32(document);
  for (int i = 0; i < 4; ++i) expected.push_back(static_cast<char>((crc >> (8 * i)) & 0xFF));
  EXPECT_EQ(bytes, expected);
  // The standard check value of CRC-32, which ties the function to the common variant and not
  // merely to itself.
  EXPECT_EQ(engine::Crc32("123456789"), 0xCBF43926u);
}

struct BrokenScene {
  const char* document;
  // Matched as a part of the error and also used as the source of the case name.
  const char* reason;
};

class SceneValidationBrokenTest : public ::testing::TestWithParam<BrokenScene> {};

TEST_P(SceneValidationBrokenTest, a_broken_scene_stops_the_packing_naming_the_file_and_the_reason) {
  platform::fakes::PlatformTempFolder temp;
  // A valid neighbour, so the failure must come from Broken.json.
  WriteText(temp / "content/scenes/Good.json", R"({"objects": []})");
  WriteText(temp / "content/scenes/Broken.json", GetParam().document);

  auto built = engine::BuildContentBundles(temp / "content", temp / "bundles");

  EXPECT_FALSE(built.ok);
  EXPECT_THAT(built.error, HasSubstr("Broken.json: "));
  EXPECT_THAT(built.error, HasSubstr(GetParam().reason));
}

// No template files are written for these cases, so those naming Props/Lamp must fail on the
// document's shape or its ids and not on a missing template. Likewise the Door case expects the
// unknown id as its reason, not a complaint about the component type. In "nowhere/Frame" the
// message quotes the whole reference, including the part after the id.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneValidationBrokenTest,
    ::testing::ValuesIn(std::vector<BrokenScene>{
        {R"({"objects": [)", "not valid JSON"},
        {R"({"object": {}})", "\"objects\" array"},
        {R"({"objects": [{"components": [{"fields": {}}]}]})",
         "objects[0].components[0]: a component needs a \"type\""},
        {R"({"objects": [{"id": "a"}, {"id": "a"}]})", "used twice"},
        {R"({"objects": [{"components": [{"type": "Door", "fields": {"frame": {"ref": "nowhere"}}}]}]})",
         "unknown id 'nowhere'"},
        {R"({"objects": [{"position": [1, 2]}]})", "three numbers"},
        {R"({"objects": [{"children": [{"priority": 1}]}]})", "top-level objects only"},
        {R"({"bundle": "music", "objects": []})", "\"bundle\" must be"},
        {R"({"objects": [{"template": "../Props/Lamp"}]})",
         "objects[0]: \"template\" must name a resource path"},
        {R"({"objects": [{"template": "Props/Lamp", "children": []}]})", "takes \"overrides\", not"},
        {R"({"objects": [{"template": "Props/Lamp", "overrides": [{"fields": {}}]}]})",
         "objects[0].overrides[0]: an override needs a \"component\""},
        {R"({"objects": [{"template": "Props/Lamp", "overrides": [{"component": "Post"}]}]})",
         "objects[0].overrides[0]: \"fields\" must be a JSON object"},
        {R"({"objects": [{"children": [{"template": "Props/Lamp", "parent": "a"}]}]})",
         "objects[0].children[0]: \"parent\" belongs on top-level objects only"},
        {R"({"objects": [{"name": "Lamp", "parent": "a"}]})", "belong to template instances"},
        {R"({"objects": [{"template": "Props/Lamp", "parent": "nowhere"}]})", "unknown id 'nowhere'"},
        {R"({"objects": [{"components": [{"type": "Door", "fields": {"frame": {"ref": "nowhere/Frame"}}}]}]})",
         "unknown id 'nowhere/Frame'"},
    }),
    ::vorlane::testing::CaseNames([](const BrokenScene& c) { return c.reason; }));

TEST(SceneValidationTest, the_game_scenes_of_the_content_are_sound) {
  for (const auto& file :
       std::filesystem::directory_iterator(std::filesystem::path(VORLANE_SOURCE_DIR) / "content/scenes")) {
    std::ifstream in(file.path());
    // With exceptions turned off, a syntax error gives a discarded value instead of throwing, so
    // the loop goes on and the validator reports the file.
    engine::Json document = engine::Json::parse(in, nullptr, false);
    // An empty text means that no problem was found.
    EXPECT_EQ(engine::ValidateSceneDocument(document), "") << file.path();
  }
}

}  // namespace
}  // namespace vorlane::testing
