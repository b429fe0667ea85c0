#pragma once
// Runs the built program headless on a fresh data folder of its own, with the shipped content
// and a script, and collects what it prints and how it exits.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/PlatformTempFolder.h"
#include "support/ProgramProcess.h"

namespace vorlane::testing {

struct ProgramRun {
  int status = -1;
  std::string output;  // standard output and standard error
  bool Has(const std::string& line) const { return output.find(line + "\n") != std::string::npos; }
  bool Mentions(const std::string& text) const { return output.find(text) != std::string::npos; }
};

class ProgramFixture : public ::testing::Test {
 protected:
  // Plays the script file as it stands, with `extra` options after the usual ones.
  ProgramRun PlayFile(const std::filesystem::path& file, const std::vector<std::string>& extra = {}) {
    std::vector<std::string> argv{VORLANE_PROGRAM, "--headless", "--data-dir",
                                  data.string(),   "--content",  std::string(VORLANE_SOURCE_DIR) + "/content",
                                  "--script",      file.string()};
    argv.insert(argv.end(), extra.begin(), extra.end());
    ProgramProcess process(argv);
    ProgramRun run;
    run.status = process.Finish();
    run.output = process.Output();
    return run;
  }
  ProgramRun Play(const std::string& script, const std::vector<std::string>& extra = {}) {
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
  // Whether the lines come in this order in the output; the first missing one otherwise.
  static bool InOrder(const std::string& output, const std::vector<std::string>& lines,
                      std::string& missing) {
    size_t at = 0;
    for (const std::string& line : lines) {
      const size_t found = output.find(line + "\n", at);
      if (found == std::string::npos) {
        missing = line;
        return false;
      }
      at = found + line.size();
    }
    return true;
  }
  // Whether a saved collection holds an item of this id.
  static bool Holds(const std::string& stored, int id) {
    return stored.find("ID=" + std::to_string(id) + "&") != std::string::npos;
  }

  platform::fakes::PlatformTempFolder folder;
  std::filesystem::path data = folder / "data";
};

}  // namespace vorlane::testing
