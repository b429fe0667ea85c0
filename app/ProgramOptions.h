#pragma once
// The program's command line: what it reads, its defaults and its usage text.
#include <cstdio>
#include <filesystem>
#include <string>

namespace app {

struct ProgramOptions {
  bool help = false;        // --help: the usage, nothing else
  bool headless = false;    // --headless: never a window
  bool window = false;      // --window: a window or nothing
  long frames = -1;         // run until quit
  int screen_width = 1920;  // --screen WxH: the game's screen without a window
  int screen_height = 1080;
  std::filesystem::path data_dir;
  std::filesystem::path content_dir;
  std::string goto_scene;  // opened through the loading scene once the first scene is up
  std::string script;      // scripted input; the program exits at its end
  std::string bundle_url;  // default: the build's own bundle folder
  std::string params_url;  // default: <content>/params.json
  std::string screenshot;  // the last frame as a PNG when the program ends
  std::string services;    // the outside services' settings; default: <data>/services.json
};

// False on an unknown option or a missing or bad value, with `error` saying which and why.
bool ParseOptions(int argc, char** argv, ProgramOptions& options, std::string& error);
void PrintUsage(std::FILE* out);
// Fills the data and content folders left empty and, with nothing else to do, names the shipped
// start-up script for a run without a window (in a window the player plays it).
void ApplyDefaults(ProgramOptions& options, const char* argv0, bool inWindow = false);
// A window when asked for, or when a display is there (DISPLAY or WAYLAND_DISPLAY set) and a
// headless run was not asked for.
bool WantsWindow(const ProgramOptions& options, const char* display, const char* waylandDisplay);

}  // namespace app
