// The program in a window on a virtual display: the start-up road played by the shipped script
// from a fresh data folder, screenshots on the agreement popup, in the main menu and at home
// checked against where the scenes place things, and a real mouse click that agrees.
//
// The test plays a copy of the content that adds any popup rectangle, picture or colour the
// start-up scenes lack, only where they are missing, packed into bundles of its own. What the
// scenes have is what is checked; the home places its own camera, floor and player.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "frontend/DrawFixture.h"
#include "frontend/SdlPtr.h"
#include "frontend/XvfbServer.h"
#include "support/PlatformTempFolder.h"
#include "support/ProgramProcess.h"

namespace vorlane::testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The display and the program's first window are 1280 x 720; the game's screen in it is 1080
// lines of the same shape, and screenshots are taken at that size.
constexpr int kDisplayWidth = 1280;
constexpr int kDisplayHeight = 720;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr float kPanelColor[4] = {0.85f, 0.8f, 0.65f, 1};
constexpr float kButtonColor[4] = {0.2f, 0.45f, 0.85f, 1};

Json Color(const float (&c)[4]) { return Json::array({c[0], c[1], c[2], c[3]}); }

Json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return Json::parse(in);
}

void WriteJson(const fs::path& file, const Json& json) { std::ofstream(file) << json.dump(1); }

// The entry named `name` among `list` (a scene's objects or an entry's children).
Json* Entry(Json& list, const std::string& name) {
  for (Json& entry : list)
    if (entry.value("name", "") == name) return &entry;
  return nullptr;
}

Json* EntryAt(Json& scene, const std::vector<std::string>& path) {
  Json* list = &scene["objects"];
  Json* entry = nullptr;
  for (const std::string& name : path) {
    entry = list != nullptr && list->is_array() ? Entry(*list, name) : nullptr;
    if (entry == nullptr) return nullptr;
    auto children = entry->find("children");
    list = children != entry->end() ? &*children : nullptr;
  }
  return entry;
}

Json* Component(Json& entry, const std::string& type) {
  for (Json& c : entry["components"])
    if (c.value("type", "") == type) return &c;
  return nullptr;
}

// Adds the component with these fields only when the entry has none of its type; a picture or a
// text the entry has gets the missing fields (a colour, a size), a rectangle stays as it is.
void Ensure(Json& entry, const std::string& type, const Json& fields) {
  if (!entry.contains("components")) entry["components"] = Json::array();
  Json* c = Component(entry, type);
  if (c == nullptr) {
    // A rectangle comes first, as in scene files.
    Json added{{"type", type}, {"fields", fields}};
    auto& list = entry["components"];
    if (type == "RectTransform") {
      list.insert(list.begin(), added);
    } else {
      list.push_back(added);
    }
    return;
  }
  if (type == "RectTransform") return;
  for (auto& [key, value] : fields.items())
    if (!(*c)["fields"].contains(key)) (*c)["fields"][key] = value;
}

Json Rect(std::initializer_list<float> anchorMin, std::initializer_list<float> anchorMax,
          std::initializer_list<float> at, std::initializer_list<float> size) {
  return {{"anchorMin", anchorMin}, {"anchorMax", anchorMax}, {"anchoredPosition", at}, {"sizeDelta", size}};
}

void EnsurePopup(Json& scene, const std::vector<std::string>& popup, const std::vector<std::string>& texts,
                 const std::vector<std::string>& buttons, const std::vector<std::string>& groups = {}) {
  Json* panel = EntryAt(scene, popup);
  ASSERT_NE(panel, nullptr);
  Ensure(*EntryAt(scene, {popup[0]}), "RectTransform", Json::object());
  Ensure(*panel, "RectTransform", Rect({0.15f, 0.15f}, {0.85f, 0.85f}, {0, 0}, {0, 0}));
  Ensure(*panel, "Image", {{"color", Color(kPanelColor)}});
  std::vector<std::string> path = popup;
  for (const std::string& group : groups) {
    path.push_back(group);
    Ensure(*EntryAt(scene, path), "RectTransform", Rect({0, 0}, {1, 1}, {0, 0}, {0, 0}));
  }
  float top = -40;
  for (const std::string& text : texts) {
    std::vector<std::string> at = path;
    at.push_back(text);
    Json* entry = EntryAt(scene, at);
    ASSERT_NE(entry, nullptr) << text;
    Ensure(*entry, "RectTransform", Rect({0, 1}, {1, 1}, {0, top}, {-60, 60}));
    Ensure(*entry, "Text", {{"fontSize", 28}, {"alignment", 4}, {"color", Json::array({0.1, 0.1, 0.1, 1})}});
    top -= 80;
  }
  float x = -150.0f * static_cast<float>(buttons.size() - 1) / 2;
  for (const std::string& button : buttons) {
    std::vector<std::string> at = path;
    at.push_back(button);
    Json* entry = EntryAt(scene, at);
    ASSERT_NE(entry, nullptr) << button;
    Ensure(*entry, "RectTransform", Rect({0.5f, 0}, {0.5f, 0}, {x, 80}, {240, 70}));
    Ensure(*entry, "Image", {{"color", Color(kButtonColor)}});
    x += 300;
  }
}

// The colour of the picture of the entry at `path` (after `EnsurePopup`, every panel and button
// has one).
Rgba ImageColor(Json& scene, const std::vector<std::string>& path) {
  Json* entry = EntryAt(scene, path);
  Json* image = entry != nullptr ? Component(*entry, "Image") : nullptr;
  if (image == nullptr || !image->contains("fields") || !(*image)["fields"].contains("color")) {
    ADD_FAILURE() << path.back() << " has no picture colour";
    return {};
  }
  const Json& c = (*image)["fields"]["color"];
  return FromColor({c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>()});
}

// The screen rectangle the engine gives the entry at `path`, laid out on its own.
std::optional<engine::Rect> LaidOut(Json& scene, const std::vector<std::string>& path) {
  engine::Engine e;
  e.Module<engine::Screen>().SetResolution(kWidth, kHeight);
  engine::GameObject* parent = nullptr;
  engine::RectTransform* rect = nullptr;
  std::vector<std::string> at;
  for (const std::string& name : path) {
    at.push_back(name);
    Json* entry = EntryAt(scene, at);
    if (entry == nullptr) return std::nullopt;
    engine::GameObject* o = e.CreateObject(name, parent);
    if (parent == nullptr) o->AddComponent<engine::Canvas>();
    Json* c = Component(*entry, "RectTransform");
    if (c == nullptr) return std::nullopt;
    rect = o->AddComponent<engine::RectTransform>();
    const Json fields = c->value("fields", Json::object());
    auto vec = [&](const char* key, glm::vec2& out) {
      if (fields.contains(key)) out = {fields[key][0].get<float>(), fields[key][1].get<float>()};
    };
    vec("anchorMin", rect->anchorMin);
    vec("anchorMax", rect->anchorMax);
    vec("pivot", rect->pivot);
    vec("anchoredPosition", rect->anchoredPosition);
    vec("sizeDelta", rect->sizeDelta);
    parent = o;
  }
  return rect->ScreenRect();
}

std::string Quoted(const fs::path& p) { return p.string(); }

class WindowRoadTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { IMG_Init(IMG_INIT_PNG); }
  static void TearDownTestSuite() { IMG_Quit(); }

  void SetUp() override {
    ASSERT_FALSE(server.Display().empty()) << server.Failure();
    fs::copy(fs::path(VORLANE_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
    init = ReadJson(content / "scenes" / "Init.json");
    EnsurePopup(init, {"Canvas", "licensePopUp"}, {"Text"}, {"AgreeButton", "RejectButton"});
    WriteJson(content / "scenes" / "Init.json", init);
    menu = ReadJson(content / "scenes" / "MainMenu.json");
    EnsurePopup(menu, {"Canvas", "name_popup"}, {"Welcome"}, {"NameInputField", "ConfirmButton"}, {"Body"});
    WriteJson(content / "scenes" / "MainMenu.json", menu);
    home = ReadJson(content / "scenes" / "Level01.json");
    // The home comes from the bundles: pack the copy's own.
    const std::string pack =
        std::string(VORLANE_PACKER) + " " + Quoted(content) + " " + Quoted(folder / "bundles");
    ASSERT_EQ(std::system(pack.c_str()), 0) << pack;
    // Leaks inside the display's own libraries (D-Bus, drivers SDL loads and unloads) are not
    // the game's; the headless runs keep the leak check.
    ::setenv("ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1", 1);
    ::setenv("DISPLAY", server.Display().c_str(), 1);
  }
  void TearDown() override { ::unsetenv("DISPLAY"); }

  // Runs the program in the window with these script lines; its exit status.
  int Play(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    std::ofstream(folder / "script.txt") << text;
    ProgramProcess run({VORLANE_PROGRAM, "--window", "--data-dir", (folder / "data").string(), "--content",
                        content.string(), "--bundle-url", "file://" + (folder / "bundles").string() + "/",
                        "--script", (folder / "script.txt").string()});
    const int status = run.Finish(std::chrono::seconds(240));
    output = run.Output();
    return status;
  }

  // The shipped start-up script with screenshots taken on the way.
  std::vector<std::string> ShippedRoad() {
    std::ifstream in(content / "scripts" / "start.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      lines.push_back(line);
      if (line == "seconds 1") lines.push_back("screenshot " + Shot("popup"));
      if (line == "frames 2") lines.push_back("screenshot " + Shot("menu"));
    }
    lines.push_back("frames 2");
    lines.push_back("screenshot " + Shot("home"));
    return lines;
  }

  std::string Shot(const std::string& name) { return (folder / (name + ".png")).string(); }

  frontend::SdlPtr<SDL_Surface> Load(const std::string& name) {
    frontend::SdlPtr<SDL_Surface> picture(IMG_Load(Shot(name).c_str()));
    EXPECT_NE(picture, nullptr) << name << ": " << IMG_GetError() << "\n" << output;
    if (picture) {
      EXPECT_EQ(picture->w, kWidth);
      EXPECT_EQ(picture->h, kHeight);
    }
    return picture;
  }

  // A popup's panel, its buttons and the text in its labels where their rectangles say.
  void CheckPopup(const SDL_Surface& shot, Json& scene, const std::vector<std::string>& popup,
                  const std::vector<std::vector<std::string>>& buttons,
                  const std::vector<std::vector<std::string>>& labels) {
    const auto panel = LaidOut(scene, popup);
    ASSERT_TRUE(panel);
    const Rgba panelColor = ImageColor(scene, popup);
    EXPECT_TRUE(
        PixelAt(shot, static_cast<int>(panel->x) + 4, static_cast<int>(panel->y) + 4).Near(panelColor))
        << PixelAt(shot, static_cast<int>(panel->x) + 4, static_cast<int>(panel->y) + 4);
    EXPECT_FALSE(
        PixelAt(shot, static_cast<int>(panel->x) - 4, static_cast<int>(panel->y) - 4).Near(panelColor));
    for (const auto& button : buttons) {
      const auto r = LaidOut(scene, button);
      ASSERT_TRUE(r) << button.back();
      const Rgba buttonColor = ImageColor(scene, button);
      // Its corners and the middle of its left edge, clear of a caption.
      for (glm::vec2 at :
           {glm::vec2(r->x + 4, r->Center().y), r->Min() + glm::vec2(3), r->Max() - glm::vec2(3)})
        EXPECT_TRUE(PixelAt(shot, static_cast<int>(at.x), static_cast<int>(at.y)).Near(buttonColor))
            << button.back() << " at " << at.x << "," << at.y;
      // A caption the scene gives the button shows on it.
      std::vector<std::string> caption = button;
      caption.push_back("Text");
      if (const auto c = LaidOut(scene, caption)) {
        EXPECT_GT(PixelsUnlike(shot, *c, buttonColor), 50) << "caption of " << button.back();
      }
      EXPECT_TRUE(PixelAt(shot, static_cast<int>(r->x) - 4, static_cast<int>(r->Center().y)).Near(panelColor))
          << "left of " << button.back();
    }
    for (const auto& label : labels) {
      const auto r = LaidOut(scene, label);
      ASSERT_TRUE(r) << label.back();
      EXPECT_GT(PixelsUnlike(shot, *r, panelColor), 100) << label.back();
    }
  }

  XvfbServer server{kDisplayWidth, kDisplayHeight};
  platform::fakes::PlatformTempFolder folder;
  fs::path content = folder / "content";
  Json init, menu, home;
  std::string output;
};

TEST_F(WindowRoadTest, the_shipped_road_plays_in_a_window_and_each_screenshot_shows_its_scene) {
  ASSERT_EQ(Play(ShippedRoad()), 0) << output;
  for (const char* line :
       {"vorlane: scene Init", "vorlane: shows Canvas/licensePopUp", "vorlane: scene MainMenu",
        "vorlane: shows Canvas/name_popup", "vorlane: scene Level01"})
    EXPECT_NE(output.find(line), std::string::npos) << line << "\n" << output;

  auto popup = Load("popup");
  ASSERT_NE(popup, nullptr);
  CheckPopup(*popup, init, {"Canvas", "licensePopUp"},
             {{"Canvas", "licensePopUp", "AgreeButton"}, {"Canvas", "licensePopUp", "RejectButton"}},
             {{"Canvas", "licensePopUp", "Text"}});

  auto menuShot = Load("menu");
  ASSERT_NE(menuShot, nullptr);
  CheckPopup(*menuShot, menu, {"Canvas", "name_popup"}, {{"Canvas", "name_popup", "Body", "ConfirmButton"}},
             {{"Canvas", "name_popup", "Body", "Welcome"}});

  // At home: the floor and the player where the home's camera puts them, nothing beyond the
  // floor's edge.
  auto homeShot = Load("home");
  ASSERT_NE(homeShot, nullptr);
  Json* eyeEntry = nullptr;
  Json* playerEntry = nullptr;
  for (Json& entry : home["objects"]) {
    if (entry.value("tag", "") == "MainCamera") eyeEntry = &entry;
    if (entry.value("template", "") == "Player/Player") playerEntry = &entry;
  }
  ASSERT_NE(eyeEntry, nullptr);
  ASSERT_NE(playerEntry, nullptr);
  const auto vec = [](const Json& v) {
    return glm::vec3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
  };
  engine::Engine e;
  e.Module<engine::Screen>().SetResolution(kWidth, kHeight);
  engine::GameObject* eye = e.CreateObject("Main Camera");
  eye->transform().Position(vec(eyeEntry->at("position")));
  eye->transform().EulerAngles(vec(eyeEntry->at("euler")));
  auto* camera = eye->AddComponent<engine::Camera>();
  if (const Json* lens = Component(*eyeEntry, "Camera"); lens != nullptr && lens->contains("fields")) {
    const Json& f = lens->at("fields");
    camera->fieldOfView = f.value("fieldOfView", camera->fieldOfView);
    camera->orthographic = f.value("orthographic", camera->orthographic);
    camera->orthographicSize = f.value("orthographicSize", camera->orthographicSize);
  }
  const glm::vec3 feet = vec(playerEntry->at("position"));
  const glm::vec3 floor = camera->WorldToScreenPoint(feet + glm::vec3(-5, 0, -4));
  const Rgba atFloor = PixelAt(*homeShot, static_cast<int>(floor.x), static_cast<int>(floor.y));
  EXPECT_FALSE(atFloor.Near(kBackground, 24)) << atFloor;
  // The floor and the player in the colours their renderers give them, whatever the light.
  const auto sameHue = [](const Rgba& seen, const Json& color) {
    const float green = std::max(1, seen.g);
    return std::abs(static_cast<float>(seen.r) / green - color[0].get<float>() / color[1].get<float>()) <
               0.1f &&
           std::abs(static_cast<float>(seen.b) / green - color[2].get<float>() / color[1].get<float>()) <
               0.1f;
  };
  Json* floorEntry = Entry(home["objects"], "Floor");
  ASSERT_NE(floorEntry, nullptr);
  ASSERT_NE(Component(*floorEntry, "Renderer"), nullptr);
  EXPECT_TRUE(sameHue(atFloor, (*Component(*floorEntry, "Renderer"))["fields"]["material"]["color"]))
      << atFloor;
  Json playerTemplate = ReadJson(content / "resources" / "Player" / "Player.json");
  ASSERT_NE(Component(playerTemplate["object"], "Renderer"), nullptr);
  const Json playerColor = (*Component(playerTemplate["object"], "Renderer"))["fields"]["material"]["color"];
  // Beside the middle of the body, away from the nose at its head.
  const glm::vec3 player = camera->WorldToScreenPoint(feet + glm::vec3(0.2f, 0.3f, 0));
  const Rgba atPlayer = PixelAt(*homeShot, static_cast<int>(player.x), static_cast<int>(player.y));
  EXPECT_TRUE(sameHue(atPlayer, playerColor)) << atPlayer;
  const glm::vec3 outside = camera->WorldToScreenPoint(feet + glm::vec3(-24, 0, 16));
  ASSERT_GT(outside.x, 0);
  ASSERT_LT(outside.y, kHeight);
  EXPECT_TRUE(PixelAt(*homeShot, static_cast<int>(outside.x), static_cast<int>(outside.y)).Near(kBackground));
}

TEST_F(WindowRoadTest, a_real_mouse_click_on_the_agree_button_agrees) {
  ASSERT_EQ(Play({"seconds 1", "click Canvas/licensePopUp/AgreeButton", "until-scene MainMenu 60"}), 0)
      << output;
  EXPECT_NE(output.find("vorlane: scene MainMenu"), std::string::npos) << output;
}

TEST_F(WindowRoadTest, without_a_click_the_agreement_waits) {
  EXPECT_EQ(Play({"seconds 1", "until-scene MainMenu 3"}), 1) << output;
  EXPECT_EQ(output.find("vorlane: scene MainMenu"), std::string::npos) << output;
}

}  // namespace
}  // namespace vorlane::testing
