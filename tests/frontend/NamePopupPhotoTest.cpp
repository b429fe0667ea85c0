// The player-name popup in a window on a virtual display, after a social sign-in through the
// desktop's developer profile: the profile's photo (from an HTTPS loopback server) on "Avatar",
// the formatted name after the welcome text. A run without a profile shows neither.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "frontend/DrawFixture.h"
#include "frontend/SdlPtr.h"
#include "frontend/XvfbServer.h"
#include "support/PlatformLoopbackServer.h"
#include "support/PlatformTempFolder.h"
#include "support/ProgramProcess.h"
#include "support/TestPng.h"

namespace vorlane::testing {
namespace {

namespace fs = std::filesystem;
using Scheme = platform::fakes::PlatformLoopbackServer::Scheme;

// 1280 x 720 display, screenshots at the game's 1920 x 1080 (engine coordinates, y up).
constexpr int kAvatarX = 960, kAvatarY = 840;  // the middle of "Avatar" in MainMenu
constexpr int kWelcomeLeft = 510, kWelcomeRight = 1410, kWelcomeBottom = 590, kWelcomeTop = 690;
const Rgba kPhoto{30, 160, 60, 255};
const Rgba kPopupPanel = FromColor({0.85f, 0.8f, 0.65f, 1});

class NamePopupPhotoTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { IMG_Init(IMG_INIT_PNG); }
  static void TearDownTestSuite() { IMG_Quit(); }

  void SetUp() override {
    ASSERT_FALSE(display.Display().empty()) << display.Failure();
    server.Routes().Get("/photo.png", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(MakePng(16, 16, static_cast<std::uint8_t>(kPhoto.r),
                                   static_cast<std::uint8_t>(kPhoto.g), static_cast<std::uint8_t>(kPhoto.b)),
                           "image/png");
    });
    ASSERT_TRUE(server.Start());
    ::setenv("ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1", 1);
    ::setenv("DISPLAY", display.Display().c_str(), 1);
  }
  void TearDown() override { ::unsetenv("DISPLAY"); }

  // Plays up to the name popup on a fresh data folder and takes a screenshot there.
  frontend::SdlPtr<SDL_Surface> NamePopup(const std::string& run, bool signedIn) {
    const fs::path data = folder / run;
    fs::create_directories(data);
    nlohmann::json settings = {{"tlsCaFile", server.CaFile().string()}};
    if (signedIn) {
      std::ofstream(folder / "profile.json")
          << R"({"id":"77","first_name":"Ann","last_name":"Lee","picture":{"data":{"url":")"
          << server.Url("/photo.png") << R"("}}})";
      settings["socialProfile"] = (folder / "profile.json").string();
    }
    std::ofstream(data / "services.json") << settings.dump();
    const fs::path shot = folder / (run + ".png");
    std::ofstream(folder / "script.txt") << "seconds 1\npress Canvas/licensePopUp/AgreeButton\n"
                                            "until-scene MainMenu 60\nframes 3\nscreenshot "
                                         << shot.string() << "\n";
    ProgramProcess program({VORLANE_PROGRAM, "--window", "--data-dir", data.string(), "--content",
                            std::string(VORLANE_SOURCE_DIR) + "/content", "--script",
                            (folder / "script.txt").string()});
    EXPECT_EQ(program.Finish(std::chrono::seconds(240)), 0) << program.Output();
    frontend::SdlPtr<SDL_Surface> picture(IMG_Load(shot.c_str()));
    EXPECT_NE(picture, nullptr) << IMG_GetError() << "\n" << program.Output();
    return picture;
  }
  // The rightmost column of the welcome line that is not the panel.
  static int TextRight(const SDL_Surface& shot) {
    int right = -1;
    for (int x = kWelcomeLeft; x < kWelcomeRight; ++x)
      for (int y = kWelcomeBottom; y < kWelcomeTop; ++y)
        if (!PixelAt(shot, x, y).Near(kPopupPanel, 24)) right = std::max(right, x);
    return right;
  }

  XvfbServer display{1280, 720};
  platform::fakes::PlatformLoopbackServer server{Scheme::Https};
  platform::fakes::PlatformTempFolder folder;
};

TEST_F(NamePopupPhotoTest, the_signed_in_players_photo_and_name_show_on_the_name_popup) {
  auto plain = NamePopup("plain", false);
  auto signedIn = NamePopup("signed", true);
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(signedIn, nullptr);
  EXPECT_TRUE(PixelAt(*signedIn, kAvatarX, kAvatarY).Near(kPhoto, 12))
      << PixelAt(*signedIn, kAvatarX, kAvatarY);
  EXPECT_FALSE(PixelAt(*plain, kAvatarX, kAvatarY).Near(kPhoto, 12)) << PixelAt(*plain, kAvatarX, kAvatarY);
  const int plainRight = TextRight(*plain);
  const int signedRight = TextRight(*signedIn);
  EXPECT_GT(plainRight, kWelcomeLeft) << "the welcome text shows";
  // The text is centred: the name after it reaches further right.
  EXPECT_GT(signedRight, plainRight + 40) << plainRight << " / " << signedRight;
}

}  // namespace
}  // namespace vorlane::testing
