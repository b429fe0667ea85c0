// Every input the fuzzers found (tests/data/fuzz/<input>/), every seed (fuzz/seeds/<input>/) and
// every shipped or built file of an input's format (the folders fuzz/CMakeLists.txt names) run
// through its fuzzed input under the sanitizers: a crash, undefined behaviour or a broken round
// trip ends the test program. This is the fuzz smoke of scripts/test; scripts/fuzz mutates them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "inputs/FuzzInputs.h"

namespace {

namespace fs = std::filesystem;

struct Case {
  std::string input;
  fs::path file;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.input << "/" << c.file.filename().string(); }

const fs::path kFound = fs::path(VORLANE_SOURCE_DIR) / "tests/data/fuzz";
const fs::path kSeeds = fs::path(VORLANE_SOURCE_DIR) / "fuzz/seeds";

std::vector<Case> CasesUnder(const fs::path& root) {
  std::vector<Case> cases;
  if (!fs::is_directory(root)) return cases;
  for (const auto& folder : fs::directory_iterator(root)) {
    if (!folder.is_directory()) continue;
    for (const auto& file : fs::directory_iterator(folder.path())) {
      if (file.is_regular_file()) cases.push_back({folder.path().filename().string(), file.path()});
    }
  }
  std::sort(cases.begin(), cases.end(), [](const Case& a, const Case& b) { return a.file < b.file; });
  return cases;
}

// The shipped files of each format, from the seed list the build writes ("name folder..." a line);
// the input's own seed folder is left to the Seeds cases.
std::vector<Case> ShippedCases() {
  std::vector<Case> cases;
  std::ifstream list(VORLANE_FUZZ_SEED_LIST);
  std::string line;
  while (std::getline(list, line)) {
    std::istringstream words(line);
    std::string input;
    std::string folder;
    words >> input;
    while (words >> folder) {
      if (!fs::is_directory(folder) || fs::equivalent(folder, kSeeds / input)) continue;
      for (const auto& file : fs::recursive_directory_iterator(folder)) {
        if (file.is_regular_file()) cases.push_back({input, file.path()});
      }
    }
  }
  std::sort(cases.begin(), cases.end(), [](const Case& a, const Case& b) {
    return a.input != b.input ? a.input < b.input : a.file < b.file;
  });
  return cases;
}

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name = info.param.input + "_" + info.param.file.filename().string();
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name + "_" + std::to_string(info.index);
}

class FuzzRegressionTest : public ::testing::TestWithParam<Case> {};

TEST_P(FuzzRegressionTest, the_input_runs_through_without_a_finding) {
  const fuzz::Input* input = fuzz::FindInput(GetParam().input);
  ASSERT_NE(input, nullptr) << "tests/data/fuzz and fuzz/seeds folders are named after a fuzzed input: "
                            << GetParam().input;
  input->run(Read(GetParam().file));
}

INSTANTIATE_TEST_SUITE_P(Found, FuzzRegressionTest, ::testing::ValuesIn(CasesUnder(kFound)), CaseName);
INSTANTIATE_TEST_SUITE_P(Seeds, FuzzRegressionTest, ::testing::ValuesIn(CasesUnder(kSeeds)), CaseName);
INSTANTIATE_TEST_SUITE_P(Shipped, FuzzRegressionTest, ::testing::ValuesIn(ShippedCases()), CaseName);

TEST(FuzzInputsTest, the_build_lists_shipped_files_for_the_inputs_that_have_them) {
  const std::vector<Case> shipped = ShippedCases();
  for (const char* input : {"scene_document", "item_database", "bundle", "script", "culture_texts"}) {
    EXPECT_TRUE(std::any_of(shipped.begin(), shipped.end(), [&](const Case& c) { return c.input == input; }))
        << "no shipped files replayed for " << input;
  }
}

TEST(FuzzInputsTest, every_input_has_seeds_and_a_unique_name) {
  for (const fuzz::Input& input : fuzz::Inputs()) {
    EXPECT_EQ(fuzz::FindInput(input.name), &input) << input.name;
    EXPECT_TRUE(fs::is_directory(kSeeds / std::string(input.name))) << "no seeds for " << input.name;
  }
}

}  // namespace
