// The kit's AI controller's target as a scene sets it, and what it reads once the target goes.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "starterkit/control/AICharacterController.h"
#include "support/EngineFixture.h"

namespace {

class AICharacterControllerTest : public vorlane::testing::EngineFixture {};

// The scene text refers to the prey by its id, which loading turns into the object; its name is a
// separate value. The target is read straight after Remove with no frame between, so the reference
// must turn empty at once and not at the end of a frame.
TEST_F(AICharacterControllerTest, the_scene_target_reads_empty_once_it_is_removed) {
  engine.Scenes().RegisterDocument("Hunt", engine::Json::parse(R"({"objects": [
    {"id": "prey", "name": "Prey"},
    {"name": "Zombie", "components": [{"type": "AICharacterController",
      "fields": {"ObjectTarget": {"ref": "prey"}}}]}]})"));
  ASSERT_TRUE(engine.Scenes().LoadScene("Hunt"));
  auto* brain = engine.FindObjectOfType<AICharacterController>();
  ASSERT_NE(brain, nullptr);
  ASSERT_NE(brain->ObjectTarget.Get(), nullptr);
  EXPECT_EQ(brain->ObjectTarget->Name(), "Prey");
  engine::Remove(brain->ObjectTarget.Get());
  EXPECT_EQ(brain->ObjectTarget.Get(), nullptr);
}

}  // namespace
