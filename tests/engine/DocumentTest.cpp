/*
 * Loads scenes and templates from JSON text and checks the live objects that result, from field
 * values and references between components to refused input. Small test components describe their
 * fields to the engine's type registry, which lets a document name them and set their values. Most
 * tests register a document or code builder with the fixture's engine, load or instantiate it by
 * name, then look the objects up by name. The last two groups build their own engine and feed it
 * damaged or out-of-range values; the counted cases also collect reported content errors through a
 * sink that lasts as long as the test object.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Diagnostics.h"
#include "engine/Engine.h"
#include "engine/LifecycleProbe.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace vorlane::testing {
namespace {

// A component with fields of each kind a document can set.
struct Door : engine::Component {
  // The strings given here are the keys a document's "fields" block uses, and "Open" is the name
  // CallMethod looks up. The two members used for bookkeeping, frame_seen_at_create and opened,
  // are left out, so only code changes them.
  static void Describe(engine::TypeDescription& t) {
    t.Field("angle", &Door::angle);
    t.Field("locked", &Door::locked);
    t.Field("code", &Door::code);
    t.Field("hinge", &Door::hinge);
    t.Field("frame", &Door::frame);
    t.Field("partner", &Door::partner);
    t.Field("steps", &Door::steps);
    t.Method("Open", &Door::Open);
  }
  float angle = 0;
  bool locked = false;
  std::string code;
  glm::vec3 hinge{0, 0, 0};
  engine::Ref<engine::GameObject> frame;
  engine::Ref<Door> partner;
  std::vector<int32_t> steps;
  // Starts false, so it can only read true if OnCreate ran with the frame reference already
  // filled.
  bool frame_seen_at_create = false;
  int opened = 0;
  void OnCreate() override { frame_seen_at_create = static_cast<bool>(frame); }
  void Open() { ++opened; }
};
// Documents must write "TestDoor" as the type; the struct's own name is not what they refer to.
ENGINE_REGISTER_AS(Door, "TestDoor");

// The two doors refer to each other, and "left" names "right" before that object appears, so
// references can't be filled in a single pass from top to bottom. References use "id", while
// lookups in the test use "name".
const char* kScene = R"({
  "objects": [
    {"id": "left", "name": "Left", "tag": "DoorOpen", "layer": 3, "position": [1, 2, 3], "euler": [0, 90, 0],
     "components": [{"type": "TestDoor", "fields": {
        "angle": 45.5, "locked": true, "code": "Сode", "hinge": [0, 1, 0],
        "frame": {"ref": "frame"}, "partner": {"ref": "right"}, "steps": [1, 2, 3]}}],
     "children": [{"id": "frame", "name": "Frame", "active": false}]},
    {"id": "right", "name": "Right",
     "components": [{"type": "TestDoor", "enabled": false, "fields": {"partner": {"ref": "left"}}},
                    {"type": "NoSuchType"}]}
  ]
})";

class DocumentTest : public EngineFixture {};

TEST_F(DocumentTest, a_scene_document_sets_objects_fields_and_references_before_anything_is_created) {
  engine.Scenes().RegisterDocument("Doors", engine::Json::parse(kScene));
  ASSERT_TRUE(engine.Scenes().LoadScene("Doors"));

  auto* left = engine::GameObject::Find("Left");
  auto* right = engine::GameObject::Find("Right");
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(left->Tag(), "DoorOpen");
  EXPECT_EQ(left->Layer(), 3);
  EXPECT_TRUE(engine::math::Equal(left->transform().Position(), {1, 2, 3}));
  EXPECT_NEAR(left->transform().EulerAngles().y, 90.0f, 1e-3);

  auto* door = left->GetComponent<Door>();
  ASSERT_NE(door, nullptr);
  EXPECT_FLOAT_EQ(door->angle, 45.5f);
  EXPECT_TRUE(door->locked);
  EXPECT_EQ(door->code, "Сode");
  // The reference was written as the id "frame" and the child is found by its name "Frame"; both
  // must lead to one object.
  EXPECT_EQ(door->frame.Get(), left->FindChild("Frame"));
  EXPECT_FALSE(door->frame->ActiveSelf());
  EXPECT_TRUE(door->frame_seen_at_create) << "references are set before OnCreate";
  EXPECT_EQ(door->steps, (std::vector<int32_t>{1, 2, 3}));
  auto* other = right->GetComponent<Door>();
  EXPECT_EQ(door->partner.Get(), other);
  // The reference from the later object back to the earlier one must resolve too, which closes the
  // cycle.
  EXPECT_EQ(other->partner.Get(), door);
  EXPECT_FALSE(other->Enabled());
  EXPECT_EQ(right->AllComponents().size(), 1u) << "an unknown type is skipped";
}

TEST_F(DocumentTest, a_scene_file_in_the_content_folder_loads_by_name_and_bad_files_are_refused) {
  // The process id in the folder name keeps test processes running at the same time from writing
  // to or deleting each other's files.
  auto dir = std::filesystem::temp_directory_path() / ("vorlane-doc-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "scenes");
  {
    // Each stream is a temporary, so it is flushed and closed at the end of its statement, before
    // any load reads the file.
    std::ofstream(dir / "scenes" / "Small.json") << R"({"objects": [{"name": "Only"}]})";
    std::ofstream(dir / "scenes" / "Broken.json") << R"({"objects": [)";
  }
  engine.Scenes().ContentRoot(dir);
  EXPECT_TRUE(engine.Scenes().LoadScene("Small"));
  EXPECT_NE(engine::GameObject::Find("Only"), nullptr);
  EXPECT_FALSE(engine.Scenes().LoadScene("Broken"));
  // Joined to the scenes folder, this path leads back to the Small.json written above, so the load
  // is refused for the name itself and not because a file is absent.
  EXPECT_FALSE(engine.Scenes().LoadScene("../scenes/Small")) << "names never leave the folder";
  // Neither failed load may replace the active scene, so the one loaded first is still in place.
  EXPECT_EQ(engine.Scenes().ActiveScene().name, "Small");
  // The checks above are EXPECT and not ASSERT, so a failed one still lets the test reach this
  // cleanup.
  std::filesystem::remove_all(dir);
}

TEST_F(DocumentTest, a_copy_points_inside_at_its_own_copies_and_outside_at_the_same_objects) {
  auto* outside = engine.CreateObject("Outside");
  auto* original = engine.CreateObject("Gate");
  original->transform().Position({5, 0, 0});
  // The frame is a child of the gate, so it belongs to what gets copied, while the partner's
  // object is a separate root.
  auto* frame = engine.CreateObject("Frame", original);
  auto* door = original->AddComponent<Door>();
  door->angle = 30;
  door->frame = frame;
  door->partner = outside->AddComponent<Door>();
  door->steps = {4, 5};

  auto* copy = engine.Instantiate(original);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name(), "Gate(Clone)");
  EXPECT_TRUE(engine::math::Equal(copy->transform().Position(), {5, 0, 0}));
  auto* copied = copy->GetComponent<Door>();
  ASSERT_NE(copied, nullptr);
  EXPECT_FLOAT_EQ(copied->angle, 30);
  // A reference to something within the copied tree is redirected to the matching object in the
  // new tree.
  EXPECT_EQ(copied->frame.Get(), copy->FindChild("Frame"));
  EXPECT_NE(copied->frame.Get(), frame);
  // The partner lies outside the copied tree, so the copy shares it with the original.
  EXPECT_EQ(copied->partner.Get(), door->partner.Get());
  EXPECT_EQ(copied->steps, door->steps);
}

TEST_F(DocumentTest, templates_come_from_code_documents_or_files_by_resource_path) {
  // This builder only adds a component and sets no name, so the "Zombie" expected below comes from
  // the last part of the path.
  engine.Templates().Register("Enemy/Zombie",
                              [](engine::GameObject& root) { root.AddComponent<Door>()->angle = 7; });
  engine.Templates().RegisterDocument(
      "Props/Crate", engine::Json::parse(R"({"object": {"name": "Crate", "tag": "Resource"}})"));
  auto* zombie = engine::Instantiate("Enemy/Zombie");
  ASSERT_NE(zombie, nullptr);
  EXPECT_EQ(zombie->Name(), "Zombie(Clone)");
  EXPECT_FLOAT_EQ(zombie->GetComponent<Door>()->angle, 7);
  auto* crate = engine::Instantiate("Props/Crate");
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->Name(), "Crate(Clone)");
  EXPECT_EQ(crate->Tag(), "Resource");
  // An unregistered path yields null, so callers have to check the result before using it.
  EXPECT_EQ(engine::Instantiate("Nothing/Here"), nullptr);
}

TEST_F(DocumentTest, buttons_and_events_reach_described_methods_by_name) {
  auto* o = engine.CreateObject("o");
  auto* door = o->AddComponent<Door>();
  // The return value tells whether a described method had that name: "Open" runs once and raises
  // opened to 1, while "Close" returns false and runs nothing.
  EXPECT_TRUE(door->CallMethod("Open"));
  EXPECT_FALSE(door->CallMethod("Close"));
  EXPECT_EQ(door->opened, 1);
  EXPECT_EQ(door->Type().name, "TestDoor");
  // Compares addresses: the registry and the component must share one description, not two equal
  // ones.
  EXPECT_EQ(engine::TypeRegistry::Global().Find("TestDoor"), &door->Type());
}

}  // namespace
}  // namespace vorlane::testing

namespace vorlane::testing {
namespace {

struct Counter : engine::Component {
  static void Describe(engine::TypeDescription& t) { t.Field("count", &Counter::count); }
  // The default of 3 appears in no document below, so reading 3 afterwards means the document's
  // value was not taken.
  int32_t count = 3;
};
ENGINE_REGISTER_AS(Counter, "TestCounter");

// One damaged member must not spoil its neighbours: the scene still loads, and each bad value
// falls back or is skipped on its own.
TEST(DamagedDocumentTest, members_of_the_wrong_kind_fall_back_and_numbers_out_of_range_are_refused) {
  engine::Engine engine;
  // In the first object the name is a number, "kept" is an unknown key, one component type is a
  // number, and 1e30 is far beyond int32_t. The second holds -2147483648, the lowest int32_t,
  // which must be accepted. In the third, 1e39 exceeds the largest float, about 3.4e38.
  engine.Scenes().RegisterDocument("Odd", engine::Json::parse(R"({"objects": [
      {"name": 5, "kept": "yes", "components": [{"type": 7}, {"type": "TestCounter", "fields": {"count": 1e30}}]},
      {"name": "Fine", "components": [{"type": "TestCounter", "fields": {"count": -2147483648}}]},
      {"name": "Far", "position": [1e39, 2, 3], "scale": [2, 2, 2]}]})"));
  ASSERT_TRUE(engine.Scenes().LoadScene("Odd"));
  // With its name unusable, the object gets the default name "GameObject" and is found under that.
  auto* odd = engine::GameObject::Find("GameObject");
  ASSERT_NE(odd, nullptr);
  EXPECT_EQ(odd->GetComponent<Counter>()->count, 3);
  EXPECT_EQ(engine::GameObject::Find("Fine")->GetComponent<Counter>()->count, -2147483648);
  const engine::Transform& far = engine::GameObject::Find("Far")->transform();
  EXPECT_EQ(far.LocalPosition(), glm::vec3(0)) << "a position beyond float's range is refused whole";
  // Refusing the position leaves the scale of the same object applied.
  EXPECT_EQ(far.LocalScale(), glm::vec3(2));
}

// A size the game would build that many things by.
struct Hoard : engine::Component {
  // Declared with Count instead of Field, which gives the member the limit of 0 to 10000 that the
  // cases below test.
  static void Describe(engine::TypeDescription& t) { t.Count("places", &Hoard::places); }
  // The default of 4 differs from every accepted value in the cases, so it marks a refusal.
  uint32_t places = 4;
};
ENGINE_REGISTER_AS(Hoard, "TestHoard");

struct CountCase {
  const char* what;
  // Pasted into the JSON unquoted, so a case that wants a string must bring its own quotes, as
  // "\"many\"" does.
  const char* value;  // as the document writes it
  uint32_t places;    // what the field holds afterwards
  bool contentError;  // the load names the file to the player
};

class DocumentCountTest : public ::testing::TestWithParam<CountCase> {
 protected:
  // The sink is set through a free function, not on this engine, and the lambda holds this
  // fixture's address. The destructor therefore has to clear it before the reported list is gone.
  DocumentCountTest() {
    engine::SetContentErrorSink([this](const std::filesystem::path& file, std::string_view reason) {
      reported.push_back(file.string() + " " + std::string(reason));
    });
  }
  ~DocumentCountTest() override { engine::SetContentErrorSink({}); }
  engine::Engine engine;
  std::vector<std::string> reported;
};

TEST_P(DocumentCountTest, a_count_past_the_cap_is_refused_and_names_the_file) {
  engine.Scenes().RegisterDocument(
      "Hoard", engine::Json::parse(std::string(R"({"objects": [{"name": "Hoard", "components": [
          {"type": "TestHoard", "fields": {"places": )") +
                                   GetParam().value + "}}]}]}"));
  // A refused count does not fail the load; the component is still made and keeps its default.
  ASSERT_TRUE(engine.Scenes().LoadScene("Hoard"));
  EXPECT_EQ(engine::GameObject::Find("Hoard")->GetComponent<Hoard>()->places, GetParam().places);
  if (GetParam().contentError) {
    // ASSERT stops here if nothing was reported, since front() on an empty vector is undefined.
    ASSERT_EQ(reported.size(), 1u);
    // The message gives the scene, the position in the document, the field and the value. For
    // "10001" it ends in "TestHoard.places is 10001, not a count from 0 to 10000".
    EXPECT_EQ(reported.front(),
              std::string("scene 'Hoard' at objects[0].components[0]: TestHoard.places is ") +
                  GetParam().value + ", not a count from 0 to 10000");
  } else {
    // The streamed front() is evaluated only when the check fails, and then the list has an entry.
    EXPECT_TRUE(reported.empty()) << reported.front();
  }
}

// 10000 and 10001 sit on either side of the limit. A number out of range is refused and reported,
// while a string is a value of the wrong kind: the field keeps 4 and no error is sent.
INSTANTIATE_TEST_SUITE_P(Values, DocumentCountTest,
                         ::testing::Values(CountCase{"the_cap_itself", "10000", 10000, false},
                                           CountCase{"two_thousand_million", "2000000000", 4, true},
                                           CountCase{"one_past_the_cap", "10001", 4, true},
                                           CountCase{"below_zero", "-1", 4, true},
                                           CountCase{"not_a_number", "\"many\"", 4, false}),
                         CaseNames([](const CountCase& c) { return c.what; }));

}  // namespace
}  // namespace vorlane::testing
