// What drawing a frame costs in the front end's software renderer at 1280 x 720 (no display
// needed): the shipped home "Level01" as a player meets it (its HUD's pictures and texts, the
// player, the truck), which should take under half a 60 Hz frame; and a location with a floor,
// walls, crates and 100 characters in their shapes under a tilted camera with a HUD of bars,
// buttons and texts. "frame_share" is the drawing time as a share of a 60 Hz frame. The scenes
// are set up and drawn once (texts and pictures rendered, as in play) before the timed loop.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavigationService.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/FrameDrawer.h"
#include "frontend/SdlPtr.h"
#include "inventory/framework/InventoryManager.h"
#include "inventory/framework/PlayerManager.h"
#include "platform/Services.h"
#include "platform/l10n/Localisation.h"
#include "startup/state/GameManager.h"
#include "support/BenchServices.h"
#include "support/Ratios.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr double kFrameSeconds = 1.0 / 60.0;

void Box(engine::Engine& e, const std::string& name, glm::vec3 at, glm::vec3 scale, glm::vec4 color) {
  engine::GameObject* o = e.CreateObject(name);
  o->transform().Position(at);
  o->transform().LocalScale(scale);
  o->AddComponent<engine::Renderer>()->SharedMaterial(
      std::make_shared<engine::Material>(engine::Material{name, "", color}));
}

engine::GameObject* Widget(engine::Engine& e, engine::GameObject* parent, glm::vec2 anchor, glm::vec2 at,
                           glm::vec2 size) {
  engine::GameObject* o = e.CreateObject("w", parent);
  auto* rt = o->AddComponent<engine::RectTransform>();
  rt->anchorMin = rt->anchorMax = anchor;
  rt->anchoredPosition = at;
  rt->sizeDelta = size;
  return o;
}

void Location(engine::Engine& e, int characters) {
  e.Module<engine::Screen>().SetResolution(kWidth, kHeight);
  engine::GameObject* eye = e.CreateObject("Main Camera");
  eye->Tag("MainCamera");
  eye->transform().Position({0, 30, -25});
  eye->transform().EulerAngles({50, 0, 0});
  eye->AddComponent<engine::Camera>()->fieldOfView = 50;
  Box(e, "Floor", {0, -0.5f, 0}, {60, 1, 60}, {0.3f, 0.6f, 0.3f, 1});
  for (int i = 0; i < 4; ++i) {
    const float side = i % 2 == 0 ? 1.0f : -1.0f;
    Box(e, "Wall", i < 2 ? glm::vec3(30 * side, 1.5f, 0) : glm::vec3(0, 1.5f, 30 * side),
        i < 2 ? glm::vec3(1, 3, 60) : glm::vec3(60, 3, 1), {0.6f, 0.6f, 0.62f, 1});
  }
  for (int i = 0; i < 40; ++i) {
    const int column = i % 8, row = i / 8;
    Box(e, "Crate", {static_cast<float>(column) * 6 - 21, 0.5f, static_cast<float>(row) * 10 - 20}, {1, 1, 1},
        {0.7f, 0.5f, 0.3f, 1});
  }
  for (int i = 0; i < characters; ++i) {
    engine::GameObject* c = e.CreateObject("Character");
    const int column = i % 10, row = i / 10;
    c->transform().Position({static_cast<float>(column) * 5 - 22, 0, static_cast<float>(row) * 5 - 22});
    c->transform().EulerAngles({0, static_cast<float>(i * 37 % 360), 0});
    c->AddComponent<engine::NavAgent>()->Enabled(i % 2 == 0);  // half walk, half hold their place
    c->AddComponent<engine::NavObstacle>();
    auto* body = c->AddComponent<engine::Renderer>();
    body->SharedMaterial(
        std::make_shared<engine::Material>(engine::Material{"Body", "", {0.8f, 0.3f, 0.3f, 1}}));
    body->shape = engine::MeshShape::Capsule;
  }
  // The HUD: health, food and water bars, a row of item slots with counts, buttons with captions.
  engine::GameObject* hud = e.CreateObject("HUD");
  hud->AddComponent<engine::RectTransform>();
  hud->AddComponent<engine::Canvas>();
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* back = Widget(e, hud, {0, 1}, {140, -30 - 30.0f * static_cast<float>(i)}, {240, 22});
    back->AddComponent<engine::Image>()->color = {0, 0, 0, 0.5f};
    auto* fill = Widget(e, back, {0.5f, 0.5f}, {0, 0}, {236, 18})->AddComponent<engine::Image>();
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->FillAmount(0.3f + 0.2f * static_cast<float>(i));
    auto* label = Widget(e, back, {0.5f, 0.5f}, {0, 0}, {236, 18})->AddComponent<engine::Text>();
    label->text = std::to_string(40 + i * 20) + " / 100";
    label->alignment = engine::TextAnchor::MiddleCenter;
  }
  for (int i = 0; i < 8; ++i) {
    engine::GameObject* slot = Widget(e, hud, {0.5f, 0}, {static_cast<float>(i - 4) * 80 + 40, 50}, {70, 70});
    slot->AddComponent<engine::Image>()->color = {0.2f, 0.2f, 0.25f, 0.8f};
    auto* count = Widget(e, slot, {1, 0}, {-12, 10}, {30, 20})->AddComponent<engine::Text>();
    count->text = std::to_string(i + 1);
  }
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* button =
        Widget(e, hud, {1, 1}, {-70, -40 - 70.0f * static_cast<float>(i)}, {120, 56});
    button->AddComponent<engine::Image>()->color = {0.3f, 0.4f, 0.7f, 1};
    button->AddComponent<engine::Button>();
    auto* caption = Widget(e, button, {0.5f, 0.5f}, {0, 0}, {120, 56})->AddComponent<engine::Text>();
    caption->text = "Action " + std::to_string(i + 1);
    caption->fontSize = 18;
    caption->alignment = engine::TextAnchor::MiddleCenter;
  }
  e.Step(1.0f / 60.0f);
}

// Draws the engine's state in the timed loop, after one untimed frame.
void DrawLoop(benchmark::State& state, engine::Engine& e) {
  frontend::SdlPtr<SDL_Surface> surface(
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32));
  frontend::SdlPtr<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(surface.get()));
  frontend::FrameDrawer drawer;
  drawer.Draw(renderer.get(), e);  // texts and pictures rendered once, as in play
  for (auto _ : state) {
    drawer.Draw(renderer.get(), e);
    SDL_RenderPresent(renderer.get());
  }
  drawer.ReleaseTextures();
  state.counters["shapes"] = static_cast<double>(drawer.World().ShapesDrawn());
  state.counters["graphics"] = static_cast<double>(drawer.Ui().GraphicsDrawn());
  state.counters["frame_share"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kFrameSeconds,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The shipped home with the managers the start-up road leaves behind, a second into play.
void Home(engine::Engine& e) {
  const std::filesystem::path content = std::filesystem::path(VORLANE_SOURCE_DIR) / "content";
  e.Scenes().ContentRoot(content);
  e.Module<engine::Resources>().ContentRoot(content);
  e.Module<engine::NavigationService>().UseDetour();
  platform::Current().Localisation().LoadFolder((content / "localisation").string());
  engine::GameObject* managers = engine::GameObject::Create("Managers");
  e.KeepAcrossScenes(*managers);
  managers->AddComponent<Velkin::General::PlayerManager>();
  managers->AddComponent<Velkin::Pallimor::InventoryManager>();
  managers->AddComponent<GameManager>();
  e.Module<engine::Screen>().SetResolution(kWidth, kHeight);
  e.Scenes().LoadScene("Level01");
  for (int i = 0; i < (bench::Smoke() ? 2 : 60); ++i) e.Step(1.0f / 60.0f);
}

void DrawHome(benchmark::State& state) {
  TTF_Init();
  IMG_Init(IMG_INIT_PNG);
  {
    bench::BenchServices services;
    engine::Engine e;
    Home(e);
    DrawLoop(state, e);
  }
  IMG_Quit();
  TTF_Quit();
}
BENCHMARK(DrawHome)->Unit(benchmark::kMillisecond);

void DrawLocation(benchmark::State& state) {
  TTF_Init();
  IMG_Init(IMG_INIT_PNG);
  {
    engine::Engine e;
    Location(e, static_cast<int>(state.range(0)));
    DrawLoop(state, e);
  }
  IMG_Quit();
  TTF_Quit();
}
BENCHMARK(DrawLocation)->Arg(100)->Unit(benchmark::kMillisecond);

// The reference: one 60 Hz frame.
void SixtyHertzFrame(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(kFrameSeconds);
}
BENCHMARK(SixtyHertzFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv,
                              {{"home frame at 1280 x 720 with its pictures / a 60 Hz frame", "DrawHome",
                                "SixtyHertzFrame/iterations:10/manual_time", 0.5},
                               {"location with 100 characters / a 60 Hz frame", "DrawLocation/100",
                                "SixtyHertzFrame/iterations:10/manual_time"}});
}
