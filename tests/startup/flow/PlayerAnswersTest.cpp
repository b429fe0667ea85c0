// What the player answers in the start-up road reaches the disk when it is given: a program
// killed right after must not ask again. Reopen() stands for the restart after a kill (nothing
// that was not flushed survives it).
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "startup/flow/License.h"
#include "startup/flow/WindowsManager.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "support/PlatformSqliteServices.h"

namespace {

class PlayerAnswersTest : public ::testing::Test {
 protected:
  platform::fakes::PlatformSqliteServices services;
  engine::Engine engine;
};

TEST_F(PlayerAnswersTest, the_agreement_survives_a_kill_right_after_it) {
  auto* gate = engine.CreateObject("Canvas")->AddComponent<License>();
  gate->LicenseAgree();
  services.Reopen();
  EXPECT_TRUE(PlayerPrefsX::GetBool("LicenseAgree"));
}

TEST_F(PlayerAnswersTest, the_player_name_survives_a_kill_right_after_it) {
  auto* canvas = engine.CreateObject("Canvas");
  auto* popup = engine.CreateObject("name_popup", canvas);
  auto* field = engine.CreateObject("NameInputField", engine.CreateObject("Body", popup));
  engine.CreateObject("Text", field)->AddComponent<engine::Text>()->text = " Mira ";
  canvas->AddComponent<WindowsManager>()->SetPlayerName();
  services.Reopen();
  EXPECT_EQ(GP_PlayerPrefs::GetString("PlayerName"), "Mira");
}

}  // namespace
