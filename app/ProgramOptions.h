#pragma once
// The program's command line: what it reads, its defaults and its usage text.
#include <filesystem>
#include <string>

namespace app {

struct ProgramOptions {
  bool headless = false;
  long frames = -1;  // run until quit
  std::filesystem::path data_dir;
  std::filesystem::path content_dir;
  std::string goto_scene;  // opened through the loading scene once the first scene is up
  std::string script;      // scripted input; the program exits at its end
  std::string bundle_url;  // default: the build's own bundle folder
  std::string params_url;  // default: <content>/params.json
};

// False on an unknown option or a missing or bad value.
bool ParseOptions(int argc, char** argv, ProgramOptions& options);
void PrintUsage();
// Fills the data and content folders left empty and, with nothing else to do, names the shipped
// start-up script.
void ApplyDefaults(ProgramOptions& options, const char* argv0);

}  // namespace app
