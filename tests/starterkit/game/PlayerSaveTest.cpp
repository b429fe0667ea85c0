// The kit's character save keeps the key prefix its template sets, so two set-ups keep apart.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "starterkit/game/PlayerSave.h"
#include "support/EngineFixture.h"

namespace {

class PlayerSaveTest : public vorlane::testing::EngineFixture {};

TEST_F(PlayerSaveTest, a_template_sets_the_prefix_and_a_plain_save_has_none) {
  engine.Templates().RegisterDocument("Kit/Knight", engine::Json::parse(R"({"object": {"name": "Knight",
    "components": [{"type": "PlayerSave", "fields": {"Prefix": "Knight_"}}]}})"));
  engine::GameObject* knight = engine.Templates().Instantiate("Kit/Knight");
  ASSERT_NE(knight, nullptr);
  EXPECT_EQ(knight->GetComponent<PlayerSave>()->Prefix, "Knight_");
  EXPECT_EQ(engine.CreateObject("Plain")->AddComponent<PlayerSave>()->Prefix, "");
}

}  // namespace
