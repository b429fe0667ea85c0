#include "ProgramOptions.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace app {
namespace {

std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "vorlane";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "vorlane";
  return std::filesystem::current_path() / "vorlane-data";
}

std::filesystem::path DefaultContentDir(const char* argv0) {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0, ec);
  // Built tree: <source>/build/<preset>/app/vorlane; installed: <prefix>/bin with share/vorlane.
  for (std::filesystem::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path();
       dir = dir.parent_path()) {
    if (std::filesystem::exists(dir / "content" / "scenes", ec)) return dir / "content";
  }
  return std::filesystem::current_path() / "content";
}

}  // namespace

bool ParseOptions(int argc, char** argv, ProgramOptions& options) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (arg == "--headless" || arg == "--window") {
      (arg == "--headless" ? options.headless : options.window) = true;
      if (options.headless && options.window) return false;
    } else if (arg == "--frames") {
      const char* v = value();
      if (v == nullptr) return false;
      std::string_view text(v);
      auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), options.frames);
      if (error != std::errc() || end != text.data() + text.size() || options.frames < 0) return false;
    } else if (arg == "--data-dir") {
      const char* v = value();
      if (v == nullptr || *v == '\0') return false;
      options.data_dir = v;
    } else if (arg == "--content") {
      const char* v = value();
      if (v == nullptr || *v == '\0') return false;
      options.content_dir = v;
    } else if (arg == "--goto") {
      const char* v = value();
      if (v == nullptr || *v == '\0') return false;
      options.goto_scene = v;
    } else if (arg == "--script" || arg == "--bundle-url" || arg == "--params-url" || arg == "--screenshot") {
      const char* v = value();
      if (v == nullptr || *v == '\0') return false;
      (arg == "--script"       ? options.script
       : arg == "--bundle-url" ? options.bundle_url
       : arg == "--screenshot" ? options.screenshot
                               : options.params_url) = v;
    } else {
      return false;
    }
  }
  return true;
}

void PrintUsage() {
  std::fprintf(stderr,
               "usage: vorlane [--headless | --window] [--frames N] [--data-dir DIR] [--content DIR]\n"
               "  --headless      run without a window\n"
               "  --window        run in a window (default when DISPLAY or WAYLAND_DISPLAY is set)\n"
               "  --frames N      run N frames at a fixed 1/60 s step, then exit\n"
               "  --data-dir DIR  the persistent data folder (default $XDG_DATA_HOME/vorlane)\n"
               "  --content DIR   the game's content folder (default: next to the program)\n"
               "  --goto SCENE    once the first scene is up, switch to SCENE through the loading scene\n"
               "  --script FILE   play the commands of FILE (see app/Script.h), then exit; 1 when one fails\n"
               "                  (default without --frames or --goto: <content>/scripts/start.txt)\n"
               "  --bundle-url U  where the start panel downloads bundles (U + name; default: the build's\n"
               "                  bundle folder as a file:// address)\n"
               "  --params-url U  the remote parameter file (default: <content>/params.json)\n"
               "  --screenshot F  save the last frame as a PNG file F when the program ends\n");
}

void ApplyDefaults(ProgramOptions& options, const char* argv0, bool inWindow) {
  if (options.data_dir.empty()) options.data_dir = DefaultDataDir();
  if (options.content_dir.empty()) options.content_dir = DefaultContentDir(argv0);
  // With nothing else to do, the program plays the shipped start-up road as a player would.
  const std::filesystem::path shipped = options.content_dir / "scripts" / "start.txt";
  std::error_code ec;
  if (!inWindow && options.script.empty() && options.frames < 0 && options.goto_scene.empty() &&
      std::filesystem::exists(shipped, ec))
    options.script = shipped.string();
}

bool WantsWindow(const ProgramOptions& options, const char* display, const char* waylandDisplay) {
  if (options.window) return true;
  if (options.headless) return false;
  auto set = [](const char* value) { return value != nullptr && *value != '\0'; };
  return set(display) || set(waylandDisplay);
}

}  // namespace app
