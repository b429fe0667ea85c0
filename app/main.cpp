// vorlane: runs the game from its first scene.
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "ScreenLog.h"
#include "Script.h"
#include "StartSettings.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "platform/DesktopServices.h"
#include "platform/Services.h"
#include "startup/state/GameManager.h"

namespace {

constexpr const char* kVersion = "1.0.0";

// Set by SIGINT and SIGTERM; the frame loop then quits cleanly, so saved state is flushed.
volatile std::sig_atomic_t stop_requested = 0;
void RequestStop(int) { stop_requested = 1; }

// SIGTSTP (Ctrl-Z) and SIGCONT are the desktop's pause and resume: the game hears them like an
// app sent to the background and back, then the process stops for real.
volatile std::sig_atomic_t pause_requested = 0;
volatile std::sig_atomic_t resume_requested = 0;
void RequestPause(int) { pause_requested = 1; }
void RequestResume(int) { resume_requested = 1; }

void InstallStopHandlers() {
  struct sigaction action {};
  action.sa_handler = RequestStop;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  action.sa_handler = RequestPause;
  sigaction(SIGTSTP, &action, nullptr);
  action.sa_handler = RequestResume;
  sigaction(SIGCONT, &action, nullptr);
}

// Pause and resume notifications between frames.
void PassPauseRequests(engine::Engine& engine) {
  if (pause_requested) {
    pause_requested = 0;
    engine.Pause(true);
    std::raise(SIGSTOP);
  }
  if (resume_requested) {
    resume_requested = 0;
    engine.Pause(false);
  }
}

struct Options {
  bool headless = false;
  long frames = -1;  // run until quit
  std::filesystem::path data_dir;
  std::filesystem::path content_dir;
  std::string goto_scene;  // opened through the loading scene once the first scene is up
  std::string script;      // scripted input; the program exits at its end
  std::string bundle_url;  // default: the build's own bundle folder
  std::string params_url;  // default: <content>/params.json
};

void PrintUsage() {
  std::fprintf(stderr,
               "usage: vorlane [--headless] [--frames N] [--data-dir DIR] [--content DIR]\n"
               "  --headless      run without a window\n"
               "  --frames N      run N frames at a fixed 1/60 s step, then exit\n"
               "  --data-dir DIR  the persistent data folder (default $XDG_DATA_HOME/vorlane)\n"
               "  --content DIR   the game's content folder (default: next to the program)\n"
               "  --goto SCENE    once the first scene is up, switch to SCENE through the loading scene\n"
               "  --script FILE   play the commands of FILE (see app/Script.h), then exit; 1 when one fails\n"
               "                  (default without --frames or --goto: <content>/scripts/start.txt)\n"
               "  --bundle-url U  where the start panel downloads bundles (U + name; default: the build's\n"
               "                  bundle folder as a file:// address)\n"
               "  --params-url U  the remote parameter file (default: <content>/params.json)\n");
}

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
    } else if (arg == "--goto") {
      const char* v = value();
      if (v == nullptr || *v == '\0') return false;
      options.goto_scene = v;
    } else if (arg == "--script" || arg == "--bundle-url" || arg == "--params-url") {
      const char* v = value();
      if (v == nullptr || *v == '\0') return false;
      (arg == "--script"       ? options.script
       : arg == "--bundle-url" ? options.bundle_url
                               : options.params_url) = v;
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

  // With nothing else to do, the program plays the shipped start-up road as a player would.
  const std::filesystem::path shipped = options.content_dir / "scripts" / "start.txt";
  if (options.script.empty() && options.frames < 0 && options.goto_scene.empty() &&
      std::filesystem::exists(shipped))
    options.script = shipped.string();
  std::optional<app::Script> script;
  if (!options.script.empty()) {
    std::string error;
    script = app::Script::Load(options.script, error);
    if (!script) {
      std::fprintf(stderr, "vorlane: %s: %s\n", options.script.c_str(), error.c_str());
      return 2;
    }
  }
  app::StartSettings settings;
  settings.bundleUrl =
      options.bundle_url.empty() ? app::FileUrl(VORLANE_BUNDLE_DIR, true) : options.bundle_url;
  settings.paramsUrl = options.params_url.empty() ? app::FileUrl(options.content_dir / "params.json", false)
                                                  : options.params_url;

  InstallStopHandlers();
  platform::DesktopConfig config;
  config.dataFolder = options.data_dir;
  config.localisationFolder = options.content_dir / "localisation";
  config.version = kVersion;
  // Local files and servers need no network; any other address needs a working interface.
  config.reachability = settings.LocalOnly() ? platform::NetworkReachability::Mode::Online
                                             : platform::NetworkReachability::Mode::Detect;
  platform::Install(platform::MakeDesktopServices(config));

  engine::Engine engine;
  engine.AddHook(engine::Phase::FrameStart, [] { platform::Current().Poll(); });
  engine.Scenes().ContentRoot(options.content_dir);
  engine.templates().ContentRoot(options.content_dir);
  app::ScreenLog screens(stdout);
  screens.Attach(engine);
  settings.Apply(engine);
  if (!engine.Scenes().LoadScene("Init")) {
    std::fprintf(stderr, "vorlane: no first scene \"Init\" under %s\n", options.content_dir.c_str());
    return 1;
  }

  constexpr float kFrame = 1.0f / 60.0f;
  int status = 0;
  for (long frame = 0;
       !stop_requested && !engine.QuitRequested() && !platform::Current().App().QuitRequested() &&
       (options.frames < 0 || frame < options.frames);
       ++frame) {
    PassPauseRequests(engine);
    if (script) {
      const auto state = script->Advance(engine, kFrame);
      if (state != app::Script::State::Running) {
        if (state == app::Script::State::Failed) {
          std::fprintf(stderr, "vorlane: %s: %s\n", options.script.c_str(), script->Failure().c_str());
          status = 1;
        }
        break;
      }
    }
    engine.Step(kFrame);
    if (!options.goto_scene.empty()) {
      if (GameManager* manager = GameManager::Instance()) {
        manager->LoadScene(options.goto_scene);
        options.goto_scene.clear();
      }
    }
    // A fixed number of frames runs as fast as it can, a script nearly so (downloads still get
    // real time to arrive); an open-ended run keeps real time.
    if (script) {
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    } else if (options.frames < 0) {
      std::this_thread::sleep_for(std::chrono::microseconds(16667));
    }
  }
  if (!engine.QuitRequested()) engine.Quit();
  platform::Current().Store().Flush();
  return status;
}
