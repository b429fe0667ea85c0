/*
 * Checks in which order a scene document creates its objects, and what a field can already see of
 * other objects while it is read. One probe component notes its lifecycle calls in a shared
 * recorder. Another has a field whose codec looks up the object called Config at the moment of
 * reading, so the value it keeps tells whether that object and its fields were ready.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "support/CallRecorder.h"
#include "support/EngineFixture.h"

namespace vorlane::testing {
namespace {

using ::testing::ElementsAre;

// Lives as long as the program, so notes of one test would show up in the next without the Clear
// in the fixture.
CallRecorder& Created() {
  static CallRecorder recorder;
  return recorder;
}

struct PriorityProbe : engine::Component {
  void OnCreate() override { Created().Note(gameObject().Name() + ".OnCreate"); }
  void OnBegin() override { Created().Note(gameObject().Name() + ".OnBegin"); }
};
ENGINE_REGISTER(PriorityProbe);

// A setting an earlier object holds, and a field that reads it when it is set.
struct ConfigProbe : engine::Component {
  static void Describe(engine::TypeDescription& t) { t.Field("value", &ConfigProbe::value); }
  std::string value;
};
ENGINE_REGISTER(ConfigProbe);

// A type of its own, so that the codec below applies to the peek field and not to plain strings.
struct Peek {
  std::string seen;
};

}  // namespace
}  // namespace vorlane::testing

// A specialization has to stand in a namespace that encloses engine, hence the closed and reopened
// namespaces, and it has to come before PeekProbe uses it.
template <>
struct engine::FieldCodec<vorlane::testing::Peek> {
  static bool Read(const Json&, vorlane::testing::Peek& out, ReferenceResolver&) {
    engine::GameObject* config = engine::GameObject::Find("Config");
    auto* probe = config ? config->GetComponent<vorlane::testing::ConfigProbe>() : nullptr;
    out.seen = probe ? probe->value : "<none>";
    return true;
  }
  static Json Write(const vorlane::testing::Peek&, ReferenceResolver&) { return nullptr; }
};

namespace vorlane::testing {
namespace {

struct PeekProbe : engine::Component {
  static void Describe(engine::TypeDescription& t) { t.Field("peek", &PeekProbe::peek); }
  Peek peek;
};
ENGINE_REGISTER(PeekProbe);

class DocumentPriorityTest : public EngineFixture {
 protected:
  DocumentPriorityTest() { Created().Clear(); }
};

// Lower numbers come first, and objects without one stand between -5 and 10 in document order.
// Clock has no number and follows its parent.
TEST_F(DocumentPriorityTest, object_priorities_fix_the_creation_order_of_a_scene) {
  engine.Scenes().RegisterDocument("Ordered", engine::Json::parse(R"({"objects": [
    {"name": "Spawner", "priority": 10, "components": [{"type": "PriorityProbe"}]},
    {"name": "Saver", "components": [{"type": "PriorityProbe"}]},
    {"name": "GameManager", "priority": -5, "components": [{"type": "PriorityProbe"}],
     "children": [{"name": "Clock", "components": [{"type": "PriorityProbe"}]}]},
    {"name": "Settings", "components": [{"type": "PriorityProbe"}]}]})"));

  engine.Scenes().LoadScene("Ordered");
  // OnCreate runs during the load and OnBegin only with the frame, so all creations are noted
  // ahead of all begins.
  Frames(1);

  EXPECT_THAT(Created().calls,
              ElementsAre("GameManager.OnCreate", "Clock.OnCreate", "Saver.OnCreate", "Settings.OnCreate",
                          "Spawner.OnCreate", "GameManager.OnBegin", "Clock.OnBegin", "Saver.OnBegin",
                          "Settings.OnBegin", "Spawner.OnBegin"));
  std::vector<std::string> roots;
  for (engine::GameObject* o : engine.Roots()) roots.push_back(o->Name());
  EXPECT_THAT(roots, ElementsAre("GameManager", "Saver", "Settings", "Spawner"));
}

TEST_F(DocumentPriorityTest, without_priorities_the_document_order_stands) {
  engine.Scenes().RegisterDocument("Plain", engine::Json::parse(R"({"objects": [
    {"name": "B", "components": [{"type": "PriorityProbe"}]},
    {"name": "A", "components": [{"type": "PriorityProbe"}]}]})"));

  engine.Scenes().LoadScene("Plain");

  EXPECT_THAT(Created().calls, ElementsAre("B.OnCreate", "A.OnCreate"));
}

TEST_F(DocumentPriorityTest,
       an_earlier_prioritys_fields_are_set_before_later_objects_and_templates_read_theirs) {
  engine.Templates().RegisterDocument("Probe/Reader", engine::Json::parse(R"({"object": {"name": "Reader",
        "components": [{"type": "PeekProbe", "fields": {"peek": 1}}]}})"));
  // Config is last in the text, and only its priority of -1 brings it ahead of the two readers.
  engine.Scenes().RegisterDocument("Config", engine::Json::parse(R"({"objects": [
    {"id": "placed", "template": "Probe/Reader"},
    {"name": "Plain", "components": [{"type": "PeekProbe", "fields": {"peek": 1}}]},
    {"name": "Config", "priority": -1, "components": [{"type": "ConfigProbe", "fields": {"value": "set"}}]}]})"));

  engine.Scenes().LoadScene("Config");

  EXPECT_EQ(engine::GameObject::Find("Reader")->GetComponent<PeekProbe>()->peek.seen, "set")
      << "a template placed by a later priority";
  EXPECT_EQ(engine::GameObject::Find("Plain")->GetComponent<PeekProbe>()->peek.seen, "set");
}

}  // namespace
}  // namespace vorlane::testing
