/*
 * Checks that the social buttons open their configured page and report the tap. The fixture
 * presses the buttons of the shipped settings panel, while the last test calls the component
 * directly. Opening and reporting are independent: a missing wrapper does not stop the page, and a
 * refused address does not stop the report.
 */
#include <gtest/gtest.h>

#include "analytics/DevToDevVorlane.h"
#include "analytics/LinkToSocial.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "support/EngineFixture.h"
#include "support/FrameProbe.h"
#include "support/PlatformTestServices.h"
#include "support/ShippedContent.h"

namespace {

using Argv = std::vector<std::vector<std::string>>;

platform::ServiceSettings Pages() {
  platform::ServiceSettings settings;
  settings.Set("socialPageFirst", "https://pages.test/first");
  settings.Set("socialPageSecond", "https://pages.test/second");
  return settings;
}

class LinkToSocialTest : public vorlane::testing::EngineFixture {
 protected:
  LinkToSocialTest() {
    // Comes before the panel is instantiated, since the template is part of the shipped content.
    vorlane::testing::UseShippedContent(engine);
    panel = engine.Templates().Instantiate("UI/SettingsPanel");
    Frames(1, 0);
    services.Sdks().Clear();
  }
  // Presses the button from a probe inside a frame, not straight from the test body. A missing
  // button ends only this helper; the calling test runs on to its own checks.
  void Press(const std::string& path) {
    engine::GameObject* button = engine::GameObject::Find(path);
    ASSERT_NE(button, nullptr) << path;
    auto* probe = engine.CreateObject("Probe")->AddComponent<vorlane::testing::FrameProbe>();
    probe->act = [button] { button->GetComponent<engine::Button>()->Press(); };
    Frames(1, 0);
  }

  platform::fakes::PlatformTestServices services{Pages()};
  engine::GameObject* panel = nullptr;
};

TEST_F(LinkToSocialTest, without_the_wrapper_the_page_still_opens_and_nothing_is_reported) {
  ASSERT_NE(panel, nullptr);
  Press("SettingsPanel(Clone)/SocialLinks/FacebookButton");
  // One inner list is one launched command with its arguments, so this also proves that the page
  // was opened only once.
  EXPECT_EQ(services.Opened(), (Argv{{"xdg-open", "https://pages.test/first"}}));
  EXPECT_TRUE(services.Sdks().calls.empty());
}

TEST_F(LinkToSocialTest, each_tap_opens_its_page_once_then_reports_it_to_the_three_services) {
  // The fixture creates no wrapper, so this test adds one and clears its start-up calls. There is
  // no game manager either, and the expected level is 0.
  engine.CreateObject("DevToDev")->AddComponent<DevToDevVorlane>();
  Frames(1, 0);
  services.Sdks().Clear();
  Press("SettingsPanel(Clone)/SocialLinks/VkButton");
  EXPECT_EQ(services.Opened(), (Argv{{"xdg-open", "https://pages.test/second"}}));
  EXPECT_EQ(
      services.Sdks().Lines(),
      (std::vector<std::string>{R"(analytics.CustomEvent "Vk blog tap" Location="Home" Level=0)",
                                R"(attribution.RichEvent "af_Vk blog tap" af_location="Home" af_level="0")",
                                R"(social.LogAppEvent "fb_Vk blog tap" fb_location="Home" fb_level=0)"}));
}

TEST(LinkToSocialPlainTest, a_page_address_that_is_not_https_is_not_opened_but_the_tap_is_reported) {
  platform::ServiceSettings settings;
  // Plain http is refused with a log line, yet the tap still gives three calls, one per service.
  settings.Set("socialPageFirst", "http://pages.test/first");
  platform::fakes::PlatformTestServices services(settings);
  engine::Engine engine;
  engine.CreateObject("DevToDev")->AddComponent<DevToDevVorlane>();
  auto* links = engine.CreateObject("Links")->AddComponent<LinkToSocial>();
  engine.Step(0);
  services.Sdks().Clear();
  links->OpenFacebook();
  EXPECT_TRUE(services.Opened().empty());
  EXPECT_TRUE(services.LogLines().Contains("is not an https address"));
  EXPECT_EQ(services.Sdks().calls.size(), 3u);
}

}  // namespace
