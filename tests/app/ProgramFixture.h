#pragma once
// Runs the built program headless on a fresh data folder of its own, with the shipped content
// and a script, and collects what it prints and how it exits.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/PlatformTempFolder.h"

namespace vorlane::testing {

struct ProgramRun {
  int status = -1;
  std::string output;  // standard output and standard error
  bool Has(const std::string& line) const { return output.find(line + "\n") != std::string::npos; }
  bool Mentions(const std::string& text) const { return output.find(text) != std::string::npos; }
};

inline std::string Quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

class ProgramFixture : public ::testing::Test {
 protected:
  // Plays the script file as it stands.
  ProgramRun PlayFile(const std::filesystem::path& file, const std::string& extra = "") {
    const std::string command = Quoted(VORLANE_PROGRAM) + " --headless --data-dir " + Quoted(data.string()) +
                                " --content " + Quoted(std::string(VORLANE_SOURCE_DIR) + "/content") +
                                " --script " + Quoted(file.string()) + " " + extra + " 2>&1";
    ProgramRun run;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, read);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
  }
  ProgramRun Play(const std::string& script, const std::string& extra = "") {
    const std::filesystem::path file = folder / "script.txt";
    std::ofstream(file) << script;
    return PlayFile(file, extra);
  }
  static std::string Shipped() {
    std::ifstream in(std::string(VORLANE_SOURCE_DIR) + "/content/scripts/start.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::filesystem::path Bundle(const std::string& name) const { return data / "AssetBundles" / name; }

  platform::fakes::PlatformTempFolder folder;
  std::filesystem::path data = folder / "data";
};

}  // namespace vorlane::testing
