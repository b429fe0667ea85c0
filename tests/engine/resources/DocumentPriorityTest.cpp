#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "support/CallRecorder.h"
#include "support/EngineFixture.h"

namespace vorlane::testing {
namespace {

using ::testing::ElementsAre;

CallRecorder& Created() {
  static CallRecorder recorder;
  return recorder;
}

struct PriorityProbe : engine::Component {
  void OnCreate() override { Created().Note(gameObject().Name() + ".OnCreate"); }
  void OnBegin() override { Created().Note(gameObject().Name() + ".OnBegin"); }
};
ENGINE_REGISTER(PriorityProbe);

class DocumentPriorityTest : public EngineFixture {
 protected:
  DocumentPriorityTest() { Created().Clear(); }
};

TEST_F(DocumentPriorityTest, object_priorities_fix_the_creation_order_of_a_scene) {
  engine.Scenes().RegisterDocument("Ordered", engine::Json::parse(R"({"objects": [
    {"name": "Spawner", "priority": 10, "components": [{"type": "PriorityProbe"}]},
    {"name": "Saver", "components": [{"type": "PriorityProbe"}]},
    {"name": "GameManager", "priority": -5, "components": [{"type": "PriorityProbe"}],
     "children": [{"name": "Clock", "components": [{"type": "PriorityProbe"}]}]},
    {"name": "Settings", "components": [{"type": "PriorityProbe"}]}]})"));

  engine.Scenes().LoadScene("Ordered");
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

}  // namespace
}  // namespace vorlane::testing
