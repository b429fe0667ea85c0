/*
 * Turns the command line into options in two steps. Parsing checks each argument and stores only
 * what was given, so unset fields keep their initial values; filling the defaults afterwards
 * relies on those values (empty paths, negative frames) to see what was left out. The window
 * choice is separate and reads only the two flags and the display variables passed in. Failures in
 * parsing come back as false with a reason, and parsing stops at the first one.
 */
#include "ProgramOptions.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>

namespace app {
namespace {

// The working folder may be gone (removed under a running shell): then a relative path, which
// fails later with a clear message where it is opened, instead of an exception here.
std::filesystem::path WorkingFolder() {
  std::error_code ec;
  std::filesystem::path here = std::filesystem::current_path(ec);
  return ec ? std::filesystem::path(".") : here;
}

// A variable that is set but empty counts as not set, so the search goes on to the next place.
std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "vorlane";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "vorlane";
  return WorkingFolder() / "vorlane-data";
}

std::filesystem::path DefaultContentDir(const char* argv0) {
  std::error_code ec;
  // The running program's real path, with symbolic links resolved, so a link in another folder
  // still leads to the right tree. The name it was called by serves only when that lookup fails.
  std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0, ec);
  // Built tree: <source>/build/<preset>/app/vorlane; installed: <prefix>/bin with share/vorlane.
  for (std::filesystem::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path();
       dir = dir.parent_path()) {
    // Looks for `content/scenes`, not just `content`, so an unrelated folder named `content` is
    // passed over. From /src/build/release/app the walk tries each parent and stops at /src when
    // /src/content/scenes exists; the root folder itself is not tried.
    if (std::filesystem::exists(dir / "content" / "scenes", ec)) return dir / "content";
  }
  return WorkingFolder() / "content";
}

// A whole number in [least, most]; nothing for anything else.
std::optional<long> WholeNumber(std::string_view text, long least, long most) {
  long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must use up the whole text: "12x" stops at the x and is refused, as are an empty
  // text and a value too large for a long.
  if (error != std::errc() || end != text.data() + text.size() || value < least || value > most)
    return std::nullopt;
  return value;
}

// Screens from a postage stamp to an 8K display; larger ones are not drawn into memory.
constexpr long kSmallestSide = 16;
// Both limits are inclusive and hold for width and height alike.
constexpr long kLargestSide = 8192;

}  // namespace

// Arguments are handled left to right and a repeated option overwrites its earlier value. `--help`
// does not end the loop, so a bad option after it still fails.
bool ParseOptions(int argc, char** argv, ProgramOptions& options, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // The option's value, or null (with the reason) when it is missing or empty.
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) {
        error = std::string(arg) + " needs a value";
        return nullptr;
      }
      // Moves the loop's own index, so the value is not read again as an option. Whatever follows
      // is taken as the value, even a word that starts with dashes.
      const char* v = argv[++i];
      if (*v == '\0') {
        error = std::string(arg) + " needs a value, not an empty one";
        return nullptr;
      }
      return v;
    };
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--headless" || arg == "--window") {
      (arg == "--headless" ? options.headless : options.window) = true;
      // Checked at both flags, so the clash is found in either order.
      if (options.headless && options.window) {
        error = "--headless and --window cannot go together";
        return false;
      }
    } else if (arg == "--frames") {
      const char* v = value();
      if (v == nullptr) return false;
      // Zero is a valid count. Negative numbers are refused, which keeps the initial -1 free to
      // mean that no count was given.
      const auto frames = WholeNumber(v, 0, std::numeric_limits<long>::max());
      if (!frames) {
        error = "--frames needs a whole number of 0 or more, not \"" + std::string(v) + "\"";
        return false;
      }
      options.frames = *frames;
    } else if (arg == "--screen") {
      const char* v = value();
      if (v == nullptr) return false;
      const std::string_view text(v);
      // Splits at the first x: "1920x1080" gives 1920 and 1080, while "1920x1080x2" leaves
      // "1080x2" as the height, which is not a whole number.
      const size_t x = text.find('x');
      const auto width = x == std::string_view::npos
                             ? std::nullopt
                             : WholeNumber(text.substr(0, x), kSmallestSide, kLargestSide);
      const auto height = x == std::string_view::npos
                              ? std::nullopt
                              : WholeNumber(text.substr(x + 1), kSmallestSide, kLargestSide);
      if (!width || !height) {
        error = "--screen needs WIDTHxHEIGHT in pixels, each from " + std::to_string(kSmallestSide) + " to " +
                std::to_string(kLargestSide) + ", not \"" + std::string(text) + "\"";
        return false;
      }
      // The cast loses nothing, as both sides were held to at most 8192.
      options.screen_width = static_cast<int>(*width);
      options.screen_height = static_cast<int>(*height);
    } else if (arg == "--data-dir" || arg == "--content" || arg == "--goto" || arg == "--script" ||
               arg == "--bundle-url" || arg == "--params-url" || arg == "--screenshot" ||
               arg == "--services") {
      const char* v = value();
      if (v == nullptr) return false;
      if (arg == "--data-dir") options.data_dir = v;
      else if (arg == "--content") options.content_dir = v;
      else if (arg == "--goto") options.goto_scene = v;
      else if (arg == "--script") options.script = v;
      else if (arg == "--bundle-url") options.bundle_url = v;
      else if (arg == "--params-url") options.params_url = v;
      else if (arg == "--services") options.services = v;
      else options.screenshot = v;
    } else {
      error = "unknown option \"" + std::string(arg) + "\"";
      return false;
    }
  }
  return true;
}

// The whole text is one format string joined from its pieces, so a percent sign added to it must
// be doubled.
void PrintUsage(std::FILE* out) {
  std::fprintf(out,
               "usage: vorlane [--headless | --window] [--frames N] [--data-dir DIR] [--content DIR]\n"
               "  --help          print this and exit\n"
               "  --headless      run without a window\n"
               "  --window        run in a window (default when DISPLAY or WAYLAND_DISPLAY is set)\n"
               "  --frames N      run N frames at a fixed 1/60 s step, then exit\n"
               "  --screen WxH    the game's screen without a window (default 1920x1080); screenshots\n"
               "                  of a headless run have this size\n"
               "  --data-dir DIR  the persistent data folder (default $XDG_DATA_HOME/vorlane)\n"
               "  --content DIR   the game's content folder (default: next to the program)\n"
               "  --goto SCENE    once the first scene is up, switch to SCENE through the loading scene;\n"
               "                  exit 1 when there is no such scene or it is not downloaded yet\n"
               "  --script FILE   play the commands of FILE (see app/Script.h), then exit; 1 when one fails\n"
               "                  (default without --frames or --goto: <content>/scripts/start.txt)\n"
               "  --bundle-url U  where the start panel downloads bundles (U + name; default: the build's\n"
               "                  bundle folder as a file:// address)\n"
               "  --params-url U  the remote parameter file (default: <content>/params.json)\n"
               "  --screenshot F  save the last frame as a PNG file F when the program ends\n"
               "  --services F    the outside services' settings, a JSON object of texts (default:\n"
               "                  <data-dir>/services.json; VORLANE_<KEY> variables win, see README)\n");
}

// The content folder has to be settled before the script, whose path is built from it.
void ApplyDefaults(ProgramOptions& options, const char* argv0, bool inWindow) {
  if (options.data_dir.empty()) options.data_dir = DefaultDataDir();
  if (options.content_dir.empty()) options.content_dir = DefaultContentDir(argv0);
  // With nothing else to do, the program plays the shipped start-up road as a player would.
  const std::filesystem::path shipped = options.content_dir / "scripts" / "start.txt";
  std::error_code ec;
  // A given script, frame count or scene each counts as something to do. If the shipped file is
  // absent, `script` stays empty.
  if (!inWindow && options.script.empty() && options.frames < 0 && options.goto_scene.empty() &&
      std::filesystem::exists(shipped, ec))
    options.script = shipped.string();
}

// The flags win over the environment, and an empty display variable counts as not set.
bool WantsWindow(const ProgramOptions& options, const char* display, const char* waylandDisplay) {
  if (options.window) return true;
  if (options.headless) return false;
  auto set = [](const char* value) { return value != nullptr && *value != '\0'; };
  return set(display) || set(waylandDisplay);
}

}  // namespace app
