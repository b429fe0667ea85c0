// Template instances in scene documents: copies of templates placed, overridden and referred to
// by the scene, templates placing templates, and the load errors of broken instances.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/math/Math.h"
#include "support/DiagnosticsRecorder.h"
#include "support/EngineFixture.h"
#include "support/PlatformTempFolder.h"

namespace vorlane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Loads scenes and makes run-time copies from small template files written to a temporary folder,
// then checks names, placement, overrides, references and logged errors. The component declared
// here notes its object's name and position when it is created, which shows whether placement came
// before the creation step. The fixture writes the templates and points the template and scene
// loaders at the folder; tests then write a scene around their own object entries and load it.
// Broken entries run as a table of cases, each expected to leave the rest of the scene intact.
struct Post : engine::Component {
  static void Describe(engine::TypeDescription& t) {
    t.Field("height", &Post::height);
    t.Field("light", &Post::light);
    t.Field("storeys", &Post::storeys);
  }
  float height = 1;
  int32_t storeys = 1;
  engine::Ref<engine::GameObject> light;
  std::string name_at_create;
  glm::vec3 position_at_create{0};
  void OnCreate() override {
    name_at_create = gameObject().Name();
    position_at_create = transform().Position();
  }
};
// Documents name the component by this string, so the templates and overrides below say "TestPost"
// and not Post.
ENGINE_REGISTER_AS(Post, "TestPost");

void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before anything loads it.
  std::ofstream(file, std::ios::binary) << text;
}

// The keys are resource paths and become file names under content/resources. Loop/A and Loop/B
// place each other, and B writes its path with a backslash, so the cycle is found only if both
// spellings count as the same template.
const std::map<std::string, std::string> kTemplates = {
    {"Props/Lamp", R"({"object": {"name": "Lamp", "tag": "Decorations",
        "components": [{"type": "TestPost", "fields": {"height": 3, "light": {"ref": "bulb"}}}],
        "children": [{"id": "bulb", "name": "Bulb", "position": [0, 3, 0]}, {"name": "Base"}]}})"},
    {"Props/Street", R"({"object": {"name": "Street",
        "children": [{"id": "west", "template": "Props/Lamp", "name": "WestLamp", "position": [-5, 0, 0]},
                     {"template": "Props/Lamp", "name": "EastLamp", "position": [5, 0, 0],
                      "overrides": [{"component": "TestPost", "fields": {"light": {"ref": "west/Bulb"}}}]}]}})"},
    {"Props/TallLamp", R"({"object": {"template": "Props/Lamp",
        "overrides": [{"component": "TestPost", "fields": {"height": 7}}]}})"},
    {"Loop/A", R"({"object": {"name": "A", "children": [{"template": "Loop/B"}]}})"},
    {"Loop/B", R"({"object": {"name": "B", "children": [{"template": "Loop\\A"}]}})"},
};

class DocumentTemplateInstanceTest : public EngineFixture {
 protected:
  DocumentTemplateInstanceTest() {
    for (const auto& [path, text] : kTemplates)
      WriteText(temp / "content/resources" / (path + ".json"), text);
    engine.Templates().ContentRoot(temp / "content");
    engine.Scenes().ContentRoot(temp / "content");
  }
  void LoadScene(const std::string& objects) {
    // Each call rewrites the same scene file, so a test only has to supply the entries of the
    // object list.
    WriteText(temp / "content/scenes/Yard.json", R"({"objects": [)" + objects + "]}");
    ASSERT_TRUE(engine.Scenes().LoadScene("Yard"));
  }
  // Passes a null object on as a null component, so a failed lookup does not crash here.
  static Post* PostOn(engine::GameObject* o) { return o ? o->GetComponent<Post>() : nullptr; }

  platform::fakes::PlatformTempFolder temp;
  DiagnosticsRecorder log;
};

TEST_F(DocumentTemplateInstanceTest,
       an_instance_takes_its_placement_and_overrides_and_the_scene_refers_into_it) {
  // The second override aims at Base, which carries no TestPost. It must be logged as an error
  // while the first override and the placement still apply.
  LoadScene(R"(
    {"id": "lamp", "template": "Props/Lamp", "tag": "Untagged", "position": [1, 0, 2], "euler": [0, 90, 0],
     "scale": [2, 2, 2], "overrides": [{"component": "TestPost", "fields": {"height": 5}},
                                        {"object": "Base", "component": "TestPost", "fields": {}}]},
    {"name": "Keeper", "components": [{"type": "TestPost", "fields": {"light": {"ref": "lamp/Bulb"}}}]})");
  engine::GameObject* lamp = engine::GameObject::Find("Lamp");
  ASSERT_NE(lamp, nullptr) << "a placed copy keeps the template's name";
  // The template tags its lamp "Decorations", so the instance's own tag has replaced it.
  EXPECT_EQ(lamp->Tag(), "Untagged");
  EXPECT_TRUE(engine::math::Equal(lamp->transform().Position(), {1, 0, 2}));
  EXPECT_TRUE(engine::math::Equal(lamp->transform().LocalScale(), {2, 2, 2}));
  EXPECT_NEAR(lamp->transform().EulerAngles().y, 90, 1e-3f);
  ASSERT_NE(PostOn(lamp), nullptr);
  EXPECT_FLOAT_EQ(PostOn(lamp)->height, 5);
  EXPECT_EQ(PostOn(lamp)->light.Get(), lamp->FindChild("Bulb")) << "the template's own reference";
  EXPECT_EQ(PostOn(lamp)->name_at_create, "Lamp");
  // "lamp/Bulb" starts at the id given in the scene and then follows object names inside the copy.
  EXPECT_EQ(PostOn(engine::GameObject::Find("Keeper"))->light.Get(), lamp->FindChild("Bulb"));
  // The list must hold exactly this one error, so the valid override and references logged
  // nothing.
  EXPECT_THAT(log.Errors(),
              ElementsAre(HasSubstr("objects[0].overrides[1]: 'Base' of the template 'Props/Lamp' "
                                    "has no TestPost")));
}

TEST_F(DocumentTemplateInstanceTest, a_parent_id_puts_the_copy_under_an_object_declared_later) {
  // The lamp names a parent that comes after it in the list, so parents cannot be resolved while
  // the entries are read one by one.
  LoadScene(R"(
    {"id": "lamp", "template": "Props/Lamp", "name": "GateLamp", "position": [0, 1, 0], "parent": "gate"},
    {"id": "gate", "name": "Gate", "position": [10, 0, 0]})");
  engine::GameObject* lamp = engine::GameObject::Find("Gate/GateLamp");
  ASSERT_NE(lamp, nullptr);
  // The gate stands at x 10 and the lamp is placed at y 1 under it, which gives (10, 1, 0) in the
  // world.
  EXPECT_TRUE(engine::math::Equal(lamp->transform().Position(), {10, 1, 0})) << "the placement is local";
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(DocumentTemplateInstanceTest, templates_place_templates_and_build_on_one_another) {
  LoadScene(R"({"template": "Props/Street"}, {"template": "Props/TallLamp", "position": [0, 0, 9]})");
  engine::GameObject* west = engine::GameObject::Find("Street/WestLamp");
  engine::GameObject* east = engine::GameObject::Find("Street/EastLamp");
  ASSERT_NE(west, nullptr);
  ASSERT_NE(east, nullptr);
  EXPECT_TRUE(engine::math::Equal(east->transform().Position(), {5, 0, 0}));
  EXPECT_EQ(PostOn(west)->light.Get(), west->FindChild("Bulb")) << "each copy points at its own bulb";
  EXPECT_EQ(PostOn(east)->light.Get(), west->FindChild("Bulb")) << "the street's override";
  // The street's lamps were renamed, so the only object called "Lamp" is the one from
  // Props/TallLamp.
  engine::GameObject* tall = engine::GameObject::Find("Lamp");
  ASSERT_NE(tall, nullptr) << "a template made of another keeps the inner template's name";
  // The inner template sets 3 and the outer one overrides it with 7.
  EXPECT_FLOAT_EQ(PostOn(tall)->height, 7);
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(DocumentTemplateInstanceTest, a_copy_made_at_run_time_places_the_templates_inside_it) {
  engine::GameObject* street = engine::Instantiate("Props/Street");
  ASSERT_NE(street, nullptr);
  // Only the root of a run-time copy gets the suffix; the lamps inside keep the names their
  // entries give them.
  EXPECT_EQ(street->Name(), "Street(Clone)");
  // The name was recorded during creation, so the entry's name was already in place by then and
  // "Lamp" was never seen.
  EXPECT_EQ(PostOn(street->FindChild("WestLamp"))->name_at_create, "WestLamp");
  EXPECT_EQ(PostOn(street->FindChild("EastLamp"))->light.Get(), street->FindChild("WestLamp/Bulb"));
  EXPECT_EQ(engine::Instantiate("Props/Street")->FindChild("WestLamp")->Name(), "WestLamp");
}

TEST_F(DocumentTemplateInstanceTest, a_copy_placed_at_run_time_stands_there_before_its_creation_step) {
  engine::GameObject* parent = engine.CreateObject("Props");
  parent->transform().Position({10, 0, 0});
  const glm::quat turned = engine::math::FromEuler({0, 90, 0});
  engine::GameObject* lamp = engine.Templates().Instantiate("Props/Lamp", {12, 0, 3}, turned, parent);
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->Parent(), parent);
  EXPECT_EQ(lamp->Name(), "Lamp(Clone)");
  // The position passed in is a world position, and the creation step already sees it although the
  // parent stands at x 10.
  EXPECT_EQ(PostOn(lamp)->position_at_create, glm::vec3(12, 0, 3));
  // The world x of 12 less the parent's 10 leaves a local x of 2.
  EXPECT_EQ(lamp->transform().LocalPosition(), glm::vec3(2, 0, 3));
  // The dot product of two unit quaternions is 1 when they hold the same rotation.
  EXPECT_NEAR(glm::dot(lamp->transform().Rotation(), turned), 1.0f, 1e-6f);
  EXPECT_EQ(engine.Templates().Instantiate("Props/None", {1, 2, 3}, turned, parent), nullptr);
}

// One broken entry and the parts of the error it must produce. The file is given relative to the
// content folder, and the flag selects which of the two message forms is expected.
struct BrokenInstance {
  const char* name;
  const char* entry;     // the scene's second object
  const char* file;      // the file the error names
  const char* location;  // the entry the error names
  const char* reason;
  bool content = false;  // a content error, for the player to hear of: "content file <file> at ..."
};

class DocumentTemplateInstanceBrokenTest : public DocumentTemplateInstanceTest,
                                           public ::testing::WithParamInterface<BrokenInstance> {};

TEST_P(DocumentTemplateInstanceBrokenTest, is_a_load_error_naming_the_file_and_the_entry) {
  // The broken entry stands between two plain objects, which is why the locations in the table
  // begin with objects[1]; the objects on both sides show that loading went on past it.
  LoadScene(std::string(R"({"name": "Survivor"}, )") + GetParam().entry + R"(, {"name": "Last"})");
  EXPECT_EQ(engine.Scenes().ActiveScene().name, "Yard");
  EXPECT_NE(engine::GameObject::Find("Survivor"), nullptr) << "the rest of the scene loads";
  EXPECT_NE(engine::GameObject::Find("Last"), nullptr);
  const auto errors = log.Errors();
  ASSERT_FALSE(errors.empty());
  // The error carries the full path, so the temporary folder is put in front of the case's file.
  const std::string file = (temp / "content" / GetParam().file).string();
  if (GetParam().content) {
    EXPECT_THAT(errors.front(),
                HasSubstr("content file " + file + " at " + GetParam().location + ": " + GetParam().reason));
  } else {
    EXPECT_THAT(errors.front(), HasSubstr(file + ": " + GetParam().location + ": " + GetParam().reason));
  }
  // The scene that remains also has to get through two frames after the error.
  Frames(2);
}

// Some rows are chosen for what they rule out. The path "../scenes/Yard" leads to a file that does
// exist, so it must be refused for leaving the resource folder. 3e9 is a whole number but exceeds
// the 32-bit maximum of 2147483647. The cycle is blamed on Loop/B.json, whose child closes the
// loop, and not on the scene that started it.
INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentTemplateInstanceBrokenTest,
    ::testing::ValuesIn(std::vector<BrokenInstance>{
        {"unknown_path", R"({"template": "Props/Nowhere"})", "scenes/Yard.json", "objects[1]",
         "no template at resource path 'Props/Nowhere'"},
        {"path_out_of_the_folder", R"({"template": "../scenes/Yard"})", "scenes/Yard.json", "objects[1]",
         "no template at resource path '../scenes/Yard'"},
        {"missing_field", R"({"template": "Props/Lamp", "overrides": [
            {"component": "TestPost", "fields": {"height": 2, "heigth": 4}}]})",
         "scenes/Yard.json", "objects[1].overrides[0]", "TestPost has no field 'heigth'"},
        {"field_of_the_wrong_kind", R"({"template": "Props/Lamp", "overrides": [
            {"component": "TestPost", "fields": {"height": "tall"}}]})",
         "scenes/Yard.json", "objects[1].overrides[0]", "bad value for TestPost.height"},
        {"fraction_in_a_whole_number_field", R"({"template": "Props/Lamp", "overrides": [
            {"component": "TestPost", "fields": {"storeys": 2.5}}]})",
         "scenes/Yard.json", "objects[1].overrides[0]", "bad value for TestPost.storeys"},
        {"whole_number_out_of_range", R"({"template": "Props/Lamp", "overrides": [
            {"component": "TestPost", "fields": {"storeys": 3e9}}]})",
         "scenes/Yard.json", "objects[1].overrides[0]", "bad value for TestPost.storeys"},
        {"missing_object", R"({"template": "Props/Lamp", "overrides": [
            {"object": "Bulb/Glass", "component": "TestPost", "fields": {}}]})",
         "scenes/Yard.json", "objects[1].overrides[0]",
         "the template 'Props/Lamp' has no object 'Bulb/Glass'"},
        {"unknown_parent", R"({"template": "Props/Lamp", "parent": "nowhere"})", "scenes/Yard.json",
         "objects[1]", "\"parent\" names no object: 'nowhere'"},
        {"cycle", R"({"template": "Loop/A"})", "resources/Loop/B.json", "object.children[0]",
         "the template 'Loop/A' would place itself (Loop/A -> Loop/B -> Loop/A)", true},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentTemplateInstanceTest, a_template_made_of_itself_is_refused_at_run_time_too) {
  WriteText(temp / "content/resources/Loop/Self.json", R"({"object": {"template": "Loop/Self"}})");
  EXPECT_EQ(engine::Instantiate("Loop/Self"), nullptr);
  EXPECT_THAT(log.Errors(), ::testing::Contains(HasSubstr("would place itself (Loop/Self -> Loop/Self)")));
  // Nothing half-built may remain from the refused copy.
  EXPECT_EQ(engine.ObjectCount(), 0u);
}

}  // namespace
}  // namespace vorlane::testing
