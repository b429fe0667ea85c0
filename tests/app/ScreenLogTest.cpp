// What the program prints of the screen: each scene as it opens and each panel that comes up
// after the scene's first frame, not one that hides itself before it was ever drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Output.h"
#include "ScreenLog.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace {

// Hides its object in its first frame, as a window that starts closed does.
struct StartsHidden : engine::Component {
  void OnBegin() override { gameObject().SetActive(false); }
};

class ScreenLogTest : public vorlane::testing::EngineFixture {
 protected:
  ScreenLogTest() {
    engine.Scenes().Register("Camp", [this](engine::Engine&) {
      engine::GameObject* canvas = engine.CreateObject("Canvas");
      canvas->AddComponent<engine::RectTransform>();
      canvas->AddComponent<engine::Canvas>();
      engine.CreateObject("Hud", canvas);
      engine.CreateObject("Box", canvas)->AddComponent<StartsHidden>();
    });
    log.Attach(engine);
  }
  std::vector<std::string> Lines() const { return {output.Unread().begin(), output.Unread().end()}; }

  app::Output output{nullptr};
  app::ScreenLog log{output};
};

TEST_F(ScreenLogTest, a_panel_hidden_in_the_first_frame_is_not_shown_and_a_later_opening_is) {
  ASSERT_TRUE(engine.Scenes().LoadScene("Camp"));
  Frames(2);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"vorlane: scene Camp", "vorlane: shows Canvas",
                                               "vorlane: shows Canvas/Hud"}));
  engine::GameObject::Find("Canvas")->Children().back()->SetActive(true);
  Frames(1);
  ASSERT_FALSE(output.Unread().empty());
  EXPECT_EQ(output.Unread().back(), "vorlane: shows Canvas/Box");
}

}  // namespace
