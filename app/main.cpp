// vorlane: runs the game from its first scene.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "ContentErrors.h"
#include "Display.h"
#include "GotoScene.h"
#include "Output.h"
#include "ProgramOptions.h"
#include "SaveFlusher.h"
#include "ScreenLog.h"
#include "Script.h"
#include "StartSettings.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "platform/DesktopServices.h"
#include "platform/Services.h"
#include "startup/state/GameManager.h"

namespace {

constexpr const char* kVersion = "1.0.0";
constexpr float kFrame = 1.0f / 60.0f;
constexpr bool kFolder = true;

// Exit statuses besides 0 (done), 1 (a scripted run failed) and 2 (bad options or script).
constexpr int kSaveUnusable = 3;  // the data folder or the saved game in it cannot be used as it is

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

app::StartSettings MakeStartSettings(const app::ProgramOptions& options) {
  app::StartSettings settings;
  settings.bundleUrl =
      options.bundle_url.empty() ? app::FileUrl(VORLANE_BUNDLE_DIR, kFolder) : options.bundle_url;
  settings.paramsUrl = options.params_url.empty()
                           ? app::FileUrl(options.content_dir / "params.json", !kFolder)
                           : options.params_url;
  return settings;
}

// The desktop services over the data folder, the content's localisation and the start settings;
// false, with the reason, when the saved game in the data folder cannot be used.
bool InstallServices(const app::ProgramOptions& options, const app::StartSettings& settings,
                     std::string& refusal) {
  platform::DesktopConfig config;
  config.dataFolder = options.data_dir;
  config.localisationFolder = options.content_dir / "localisation";
  config.version = kVersion;
  // The outside services' settings never live in the repository: a file beside the saved game
  // (or the one named), and the environment.
  const std::filesystem::path servicesFile =
      options.services.empty() ? options.data_dir / "services.json" : std::filesystem::path(options.services);
  platform::Log settingsLog;
  config.settings = platform::ServiceSettings::Load(servicesFile, settingsLog,
                                                    [](const char* name) { return std::getenv(name); });
  // Local files and servers need no network; any other address needs a working interface.
  config.reachability = settings.LocalOnly() ? platform::NetworkReachability::Mode::Online
                                             : platform::NetworkReachability::Mode::Detect;
  auto services = platform::MakeDesktopServices(config, refusal);
  if (!services) return false;
  platform::Install(std::move(services));
  return true;
}

// The quality level the player chose outlives the run, as a device keeps its graphics setting.
// The key is the program's, outside the game's gateway, so cloud snapshots leave it alone.
constexpr const char* kQualityKey = "Vorlane.QualityLevel";

void KeepQualityLevel(engine::Engine& engine) {
  auto& quality = engine.Module<engine::QualitySettings>();
  const auto& store = platform::Current().Store();
  if (store.KindOf(kQualityKey) == platform::PreferenceKind::Int)
    quality.SetLevel(store.GetInt(kQualityKey), false);
  quality.LevelChanged.Connect([](int32_t level) {
    try {
      platform::Current().Store().SetInt(kQualityKey, level);
    } catch (const platform::PreferenceWriteError& error) {
      std::fprintf(stderr, "vorlane: the quality level is not kept: %s\n", error.what());
    }
  });
}

// Why a run that still had script to play ended under it.
std::string InterruptionOf(engine::Engine& engine, const app::ProgramOptions& options) {
  if (stop_requested) return "stopped by a signal before the script ended";
  if (engine.QuitRequested() || platform::Current().App().QuitRequested()) {
    std::string reason =
        "the game quit in scene " + engine.Scenes().ActiveScene().name + " before the script ended";
    if (!engine.QuitReason().empty()) reason += ": " + engine.QuitReason();
    return reason;
  }
  return "the run ended after " + std::to_string(options.frames) + " frames, before the script did";
}

// Frames until the game, the script, a signal or the frame count ends the run; the exit status.
// With a script, any end before the script's own is a failure.
int RunFrames(engine::Engine& engine, app::ProgramOptions& options, std::optional<app::Script>& script,
              const app::ContentErrors& content, app::SaveFlusher& flusher, app::Display& display) {
  auto state = app::Script::State::Running;
  // Open-ended play in the window runs on real time at the display's rate; scripted and counted
  // runs keep the fixed step, so they play the same frames as headless ones.
  const bool realTime = display.HasWindow() && !script && options.frames < 0;
  for (long frame = 0;
       !stop_requested && !engine.QuitRequested() && !platform::Current().App().QuitRequested() &&
       (options.frames < 0 || frame < options.frames);
       ++frame) {
    PassPauseRequests(engine);
    if (!display.BeforeFrame()) break;
    if (script) {
      state = script->Advance(engine, kFrame);
      if (state != app::Script::State::Running) break;
    }
    engine.Step(realTime ? display.RealFrameSeconds() : kFrame);
    display.AfterFrame(realTime);
    flusher.BetweenFrames();
    // A scripted run cannot get where it is going without the content it needs.
    if (script && content.First()) {
      std::fprintf(stderr, "vorlane: %s: stopped: %s\n", options.script.c_str(), content.First()->c_str());
      return 1;
    }
    if (!options.goto_scene.empty()) {
      if (GameManager* manager = GameManager::Instance()) {
        const std::string refusal = app::GotoRefusal(engine, *manager, options.data_dir, options.goto_scene);
        if (!refusal.empty()) {
          std::fprintf(stderr, "vorlane: --goto %s: stopped: %s\n", options.goto_scene.c_str(),
                       refusal.c_str());
          return 1;
        }
        manager->LoadScene(options.goto_scene);
        options.goto_scene.clear();
      }
    }
    // A fixed number of frames runs as fast as it can, a script nearly so (downloads still get
    // real time to arrive); an open-ended run keeps real time.
    if (script) {
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    } else if (options.frames < 0 && !realTime) {
      std::this_thread::sleep_for(std::chrono::microseconds(16667));
    }
  }
  if (!script || state == app::Script::State::Finished) return 0;
  if (state == app::Script::State::Running) script->Interrupt(InterruptionOf(engine, options));
  std::fprintf(stderr, "vorlane: %s: %s\n", options.script.c_str(), script->Failure().c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  app::ProgramOptions options;
  std::string badOption;
  if (!app::ParseOptions(argc, argv, options, badOption)) {
    std::fprintf(stderr, "vorlane: %s\n", badOption.c_str());
    app::PrintUsage(stderr);
    return 2;
  }
  if (options.help) {
    app::PrintUsage(stdout);
    return 0;
  }
  const bool wantsWindow = app::WantsWindow(options, std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
  app::ApplyDefaults(options, argv[0], wantsWindow);
  std::error_code ec;
  std::filesystem::create_directories(options.data_dir, ec);
  if (ec) {
    std::fprintf(stderr, "vorlane: cannot create the data folder %s: %s\n", options.data_dir.c_str(),
                 ec.message().c_str());
    return kSaveUnusable;
  }
  std::optional<app::Script> script;
  if (!options.script.empty()) {
    std::string error;
    script = app::Script::Load(options.script, error);
    if (!script) {
      std::fprintf(stderr, "vorlane: %s: %s\n", options.script.c_str(), error.c_str());
      return 2;
    }
  }
  const app::StartSettings settings = MakeStartSettings(options);
  InstallStopHandlers();
  app::ContentErrors content(stderr);
  content.Install();
  std::string refusal;
  if (!InstallServices(options, settings, refusal)) {
    std::fprintf(stderr, "vorlane: the saved game cannot be used: %s\n", refusal.c_str());
    return kSaveUnusable;
  }

  engine::Engine engine;
  engine.AddHook(engine::Phase::FrameStart, [] { platform::Current().Poll(); });
  engine.Scenes().ContentRoot(options.content_dir);
  engine.Templates().ContentRoot(options.content_dir);
  KeepQualityLevel(engine);
  app::Output output(stdout);
  app::ScreenLog screens(output);
  screens.Attach(engine);
  if (script) script->Watch(output);
  settings.Apply(engine);
  app::SaveFlusher flusher;
  flusher.Attach(engine);
  app::Display display(engine);
  // Without a window the game's screen is --screen's, 1920 x 1080 unless told otherwise: 1080
  // lines, as a window keeps them, so a headless run plays the same frames with every window and
  // button where the window has them. A window sets its own.
  engine.Module<engine::Screen>().SetResolution(options.screen_width, options.screen_height);
  if (wantsWindow) {
    std::string why;
    if (!display.OpenWindow(why)) {
      std::fprintf(stderr, "vorlane: cannot open a window: %s\n", why.c_str());
      if (options.window) return 1;
      std::fprintf(stderr, "vorlane: running headless\n");
    }
  }
  if (script) script->Display(&display);
  if (!engine.Scenes().LoadScene("Init")) {
    std::fprintf(stderr, "vorlane: no first scene \"Init\" under %s\n", options.content_dir.c_str());
    return 1;
  }

  int status = RunFrames(engine, options, script, content, flusher, display);
  if (!options.screenshot.empty()) {
    std::string why;
    if (!display.Screenshot(options.screenshot, why)) {
      std::fprintf(stderr, "vorlane: screenshot %s: %s\n", options.screenshot.c_str(), why.c_str());
      if (status == 0) status = 1;
    }
  }
  // Marks the start of the quit and its flush, for whoever watches the run.
  output.Line("vorlane: quits");
  if (!engine.QuitRequested()) engine.Quit();
  platform::Current().Store().Flush();
  return status;
}
