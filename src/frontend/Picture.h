#pragma once
// Saving what a renderer holds as a PNG file, and drawing one frame into a picture in memory
// (for screenshots without a window).
#include <SDL.h>

#include <string>

namespace engine {
class Engine;
}

namespace frontend {

class FrameDrawer;

// What the renderer has drawn so far (before it is presented) as a PNG; false with the reason.
bool SavePng(SDL_Renderer* renderer, const std::string& file, std::string& error);
// Draws the engine's state at its screen size without a display and saves it.
bool DrawToPng(engine::Engine& engine, FrameDrawer& drawer, const std::string& file, std::string& error);
// The same for a program without a window: starts and ends SDL's text and picture libraries.
bool ScreenshotWithoutWindow(engine::Engine& engine, const std::string& file, std::string& error);

}  // namespace frontend
