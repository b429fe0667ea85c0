#pragma once
// Drawing one frame into a picture in memory and saving it as a PNG file (screenshots, with or
// without a window).
#include <SDL.h>

#include <string>

#include "frontend/WorldDrawer.h"

namespace engine {
class Engine;
}

namespace frontend {

class FrameDrawer;

// Draws the engine's state at its screen size in memory and saves it; false with the reason.
bool DrawToPng(engine::Engine& engine, FrameDrawer& drawer, const std::string& file, std::string& error);
// The same for a program without a window: starts and ends SDL's text and picture libraries.
bool ScreenshotWithoutWindow(engine::Engine& engine, const std::string& file, std::string& error,
                             MarkSource marks = {});

}  // namespace frontend
