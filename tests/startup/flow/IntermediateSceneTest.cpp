// A walk through the shipped loading scene, "IntermediateScene".
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManager.h"
#include "support/PlatformTestServices.h"

namespace {

TEST(IntermediateSceneTest, the_content_loading_scene_warns_first_and_opens_its_target) {
  platform::fakes::PlatformTestServices services;
  engine::Engine engine;
  // Reads the loading scene from the source tree's content folder, so a change to the shipped
  // document can break this test.
  engine.Scenes().ContentRoot(std::filesystem::path(VORLANE_SOURCE_DIR) / "content");
  engine.Scenes().RegisterDocument("Workshop", engine::Json::parse(R"({"objects":[{"name":"Bench"}]})"));
  engine.CreateObject("GameManager")->AddComponent<GameManager>();
  // A step of zero seconds lets GameManager start before the loading scene needs it, without
  // advancing game time.
  engine.Step(0);
  GP_PlayerPrefs::SetString("NameNextScene", "Workshop");
  ASSERT_TRUE(engine.Scenes().LoadScene("IntermediateScene"));
  engine.Step(0.05f);
  engine::GameObject* message = engine::GameObject::Find("Canvas/LoadingMessage");
  ASSERT_NE(message, nullptr);
  EXPECT_TRUE(message->ActiveSelf());
  // No localisation table is loaded here, so the lookup yields the term itself.
  EXPECT_EQ(message->GetComponent<engine::Text>()->text, "Loading/DontTurnOffDevice")
      << "the term stands in for a missing text";
  // Bounded at 100 × 0.05 = 5 s of game time, so a stuck load fails below instead of hanging.
  for (int frame = 0; frame < 100 && engine.Scenes().ActiveScene().name != "Workshop"; ++frame)
    engine.Step(0.05f);
  EXPECT_EQ(engine.Scenes().ActiveScene().name, "Workshop");
}

}  // namespace
