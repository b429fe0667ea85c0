// The kit's player root names its own object as the player, also as a copy of a template.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "starterkit/game/PlayerManagerKR.h"
#include "support/EngineFixture.h"

namespace {

class PlayerManagerKRTest : public vorlane::testing::EngineFixture {};

TEST_F(PlayerManagerKRTest, the_player_is_the_roots_own_object_in_every_copy) {
  engine.Templates().RegisterDocument(
      "Kit/Root",
      engine::Json::parse(R"({"object": {"name": "Root", "components": [{"type": "PlayerManagerKR"}]}})"));
  engine::GameObject* first = engine.Templates().Instantiate("Kit/Root");
  engine::GameObject* second = engine.Templates().Instantiate("Kit/Root");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->GetComponent<PlayerManagerKR>()->Player.Get(), first);
  EXPECT_EQ(second->GetComponent<PlayerManagerKR>()->Player.Get(), second);
}

}  // namespace
