// The store in a window on a virtual display, played along the shipped store road: the mail tab
// with its two food rows, the mechanic's pack window, its reveal, and the not-enough-gold notice,
// each checked where the template's rect transforms put them (engine coordinates, 1920 x 1080,
// y up, the store centred at 960, 540).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <map>
#include <string>

#include "frontend/DrawFixture.h"
#include "frontend/SdlPtr.h"
#include "frontend/XvfbServer.h"
#include "support/PlatformTempFolder.h"
#include "support/ProgramProcess.h"

namespace vorlane::testing {
namespace {

namespace fs = std::filesystem;

// The colours of the sprites the template draws (tools/icons/sprites.tsv).
const Rgba kStoreWindow{0x1e, 0x23, 0x2c, 255};
const Rgba kStoreButton{0x3a, 0x42, 0x50, 255};
const Rgba kStoreSlot{0x2a, 0x30, 0x3a, 255};

// A rectangle from its centre and size.
engine::Rect StoreRectAround(float x, float y, float w, float h) { return {x - w / 2, y - h / 2, w, h}; }

class StoreWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { IMG_Init(IMG_INIT_PNG); }
  static void TearDownTestSuite() { IMG_Quit(); }

  void SetUp() override {
    ASSERT_FALSE(display.Display().empty()) << display.Failure();
    ::setenv("ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1", 1);
    ::setenv("DISPLAY", display.Display().c_str(), 1);
  }
  void TearDown() override { ::unsetenv("DISPLAY"); }

  std::string Shot(const std::string& name) { return (folder / (name + ".png")).string(); }

  // One run: the road to the home, then the store with a screenshot at each of the four places.
  void Play() {
    const fs::path data = folder / "data";
    fs::create_directories(data);
    std::ofstream(data / "services.json") << R"({"payments": "grant"})";
    const std::string s = "StoreMain/Store/StoreCanvas/";
    std::ofstream(folder / "script.txt")
        << "seconds 1\noptional press Canvas/licensePopUp/AgreeButton\nuntil-scene MainMenu 60\nframes 2\n"
           "optional type Canvas/name_popup/Body/NameInputField Mira\n"
           "optional press Canvas/name_popup/Body/ConfirmButton\nuntil-scene Level01 60\nseconds 1\n"
           "press Canvas/UI/ShopButton\nseconds 0.5\ntap "
        << s << "Tabs/Mail\nseconds 0.5\nscreenshot " << Shot("mail") << "\ntap " << s
        << "Tabs/Transport\nseconds 0.3\npress " << s
        << "TransportPage/pack_24/Open\nseconds 0.3\nscreenshot " << Shot("details")
        << "\npress StoreMain/Store/PackDetailsWnd/BuyButton\nseconds 0.3\n"
        << "press StoreMain/Store/PackDetailsWnd/OpenButton\nseconds 1\nscreenshot " << Shot("reveal")
        << "\npress StoreMain/Store/PackOpenWnd/Close\nseconds 0.3\npress " << s
        << "TransportPage/pack_4/Open\nseconds 0.3\npress StoreMain/Store/ItemBuyingWnd/GoldButton\nseconds "
           "0.3\n"
        << "screenshot " << Shot("notice") << "\n";
    ProgramProcess program({VORLANE_PROGRAM, "--window", "--data-dir", data.string(), "--content",
                            std::string(VORLANE_SOURCE_DIR) + "/content", "--script",
                            (folder / "script.txt").string()});
    ASSERT_EQ(program.Finish(std::chrono::seconds(300)), 0) << program.Output();
    for (const char* name : {"mail", "details", "reveal", "notice"}) {
      shots[name].reset(IMG_Load(Shot(name).c_str()));
      ASSERT_NE(shots[name], nullptr) << name << ": " << IMG_GetError();
    }
  }

  XvfbServer display{1280, 720};
  platform::fakes::PlatformTempFolder folder;
  std::map<std::string, frontend::SdlPtr<SDL_Surface>> shots;
};

TEST_F(StoreWindowTest,
       the_mail_the_pack_window_the_reveal_and_the_notice_show_where_the_template_puts_them) {
  Play();
  const SDL_Surface& mail = *shots["mail"];
  // The mail list's panel, its first row (the water) with its take plate, and the row's name.
  EXPECT_TRUE(PixelAt(mail, 960, 300).Near(kStoreWindow, 12)) << PixelAt(mail, 960, 300);
  EXPECT_TRUE(PixelAt(mail, 420, 735).Near(kStoreSlot, 12)) << PixelAt(mail, 420, 735);
  EXPECT_TRUE(PixelAt(mail, 1480, 755).Near(kStoreButton, 12)) << PixelAt(mail, 1480, 755);
  EXPECT_GT(PixelsUnlike(mail, StoreRectAround(660, 735, 420, 60), kStoreSlot), 30) << "the item's name";
  EXPECT_GT(PixelsUnlike(mail, StoreRectAround(960, 735, 140, 60), kStoreSlot), 10) << "its count";

  const SDL_Surface& details = *shots["details"];
  EXPECT_TRUE(PixelAt(details, 1360, 380).Near(kStoreWindow, 12)) << PixelAt(details, 1360, 380);
  EXPECT_TRUE(PixelAt(details, 1160, 300).Near(kStoreButton, 12))
      << "the buy button " << PixelAt(details, 1160, 300);
  EXPECT_GT(PixelsUnlike(details, StoreRectAround(960, 820, 700, 60), kStoreWindow), 50) << "the pack's name";
  EXPECT_TRUE(PixelAt(details, 960 - 4 * 110, 580 - 40).Near(kStoreSlot, 12)) << "the first contents slot";

  const SDL_Surface& reveal = *shots["reveal"];
  for (int k = 0; k < 3; ++k) {
    const float x = 960 + static_cast<float>((k - 1) * 200);
    EXPECT_GT(PixelsUnlike(reveal, StoreRectAround(x, 460, 120, 120), kStoreSlot), 200)
        << "revealed item " << k;
  }
  EXPECT_GT(PixelsUnlike(reveal, StoreRectAround(960, 860, 800, 60), kStoreWindow), 50) << "the pack's name";

  const SDL_Surface& notice = *shots["notice"];
  EXPECT_TRUE(PixelAt(notice, 960 - 300, 540 + 60).Near(kStoreWindow, 12)) << PixelAt(notice, 660, 600);
  EXPECT_TRUE(PixelAt(notice, 960 - 120, 420).Near(kStoreButton, 12)) << "the get-gold button";
  EXPECT_GT(PixelsUnlike(notice, StoreRectAround(960, 560, 620, 140), kStoreWindow), 100)
      << "the notice's text";
}

}  // namespace
}  // namespace vorlane::testing
