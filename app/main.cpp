// vorlane: runs the game from its first scene.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <chrono>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"

namespace {

struct Options {
  bool headless = false;
  long frames = -1;  // run until quit
  std::filesystem::path data_dir;
  std::filesystem::path content_dir;
};

void PrintUsage() {
  std::fprintf(stderr,
               "usage: vorlane [--headless] [--frames N] [--data-dir DIR] [--content DIR]\n"
               "  --headless      run without a window\n"
               "  --frames N      run N frames at a fixed 1/60 s step, then exit\n"
               "  --data-dir DIR  the persistent data folder (default $XDG_DATA_HOME/vorlane)\n"
               "  --content DIR   the game's content folder (default: next to the program)\n");
}

std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "vorlane";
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
    if (std::filesystem::exists(dir / "content" / "scenes")) return dir / "content";
  }
  return std::filesystem::current_path() / "content";
}

bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (arg == "--headless") {
      options.headless = true;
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
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    PrintUsage();
    return 2;
  }
  if (options.data_dir.empty()) options.data_dir = DefaultDataDir();
  if (options.content_dir.empty()) options.content_dir = DefaultContentDir(argv[0]);
  std::error_code ec;
  std::filesystem::create_directories(options.data_dir, ec);
  if (ec) {
    std::fprintf(stderr, "vorlane: cannot create the data folder %s: %s\n", options.data_dir.c_str(),
                 ec.message().c_str());
    return 1;
  }
  if (!options.headless) {
    std::fprintf(stderr, "vorlane: the desktop front end is not built yet; running headless\n");
  }

  engine::Engine engine;
  engine.Scenes().ContentRoot(options.content_dir);
  engine.templates().ContentRoot(options.content_dir);
  if (!engine.Scenes().LoadScene("Init")) {
    std::fprintf(stderr, "vorlane: no first scene \"Init\" under %s\n", options.content_dir.c_str());
    return 1;
  }

  constexpr float kFrame = 1.0f / 60.0f;
  for (long frame = 0; !engine.QuitRequested() && (options.frames < 0 || frame < options.frames); ++frame) {
    engine.Step(kFrame);
    // A fixed number of frames runs as fast as it can; an open-ended run keeps real time.
    if (options.frames < 0) std::this_thread::sleep_for(std::chrono::microseconds(16667));
  }
  if (!engine.QuitRequested()) engine.Quit();
  return 0;
}
