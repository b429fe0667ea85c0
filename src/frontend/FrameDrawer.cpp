/*
 * Draws one frame through a single Painter that shares the font and texture caches. The layers are
 * painted back to front, so their call order decides what covers what.
 */
#include "frontend/FrameDrawer.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/render/Screen.h"
#include "frontend/Painter.h"

namespace frontend {
namespace {

constexpr glm::vec4 kBackground{0.16f, 0.18f, 0.2f, 1};
constexpr glm::vec4 kStatsBack{0, 0, 0, 0.6f};
constexpr glm::vec4 kStatsText{1, 1, 0.6f, 1};
constexpr int kStatsFont = 14;

}  // namespace

FrameDrawer::FrameDrawer(std::string fontFile) : fonts_(std::move(fontFile)) {}

void FrameDrawer::Draw(SDL_Renderer* renderer, engine::Engine& engine) {
  engine::Screen& screen = engine.Module<engine::Screen>();
  Painter painter(renderer, fonts_, textures_,
                  {static_cast<float>(screen.Width()), static_cast<float>(screen.Height())});
  painter.Clear(kBackground);
  world_.Draw(painter, engine);
  ui_.Draw(painter, engine);
  gui_.Draw(painter, engine);
  if (stats_) {
    const std::string line =
        "frame " + std::to_string(engine.Time().FrameCount()) + "  " + engine.Scenes().ActiveScene().name;
    // The 12 extra pixels are the text's 6-pixel inset on either side.
    const float width = static_cast<float>(painter.TextWidth(line, kStatsFont)) + 12;
    // Painter coordinates have y pointing up, so the top strip starts at the height less 24: 576
    // on a 600-pixel screen.
    const engine::Rect box{0, painter.ScreenSize().y - 24, width, 24};
    painter.FillRect(box, kStatsBack);
    painter.Text(line, {box.x + 6, box.y, box.width, box.height}, kStatsFont, engine::TextAnchor::MiddleLeft,
                 kStatsText, false);
  }
  // Runs after the last text of the frame, so texts drawn in it are already stamped as used.
  fonts_.EndFrame();
}

}  // namespace frontend
