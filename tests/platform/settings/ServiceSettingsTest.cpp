/*
 * Checks how service settings are read from a JSON file and overridden by environment variables.
 * Write puts a file into the temporary folder and Load reads it with a lookup into environment_,
 * so the process's real environment plays no part. The recorder shows which problems were logged.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "platform/Log.h"
#include "platform/settings/ServiceSettings.h"
#include "support/PlatformLogRecorder.h"
#include "support/PlatformTempFolder.h"

namespace platform {
namespace {

class ServiceSettingsTest : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& text) {
    const auto path = folder_ / "services.json";
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  ServiceSettings Load(const std::filesystem::path& path) {
    // Null means the variable is not set. The pointer returned leads into environment_, which must
    // not change while Load runs.
    return ServiceSettings::Load(path, log_, [this](const char* name) -> const char* {
      const auto found = environment_.find(name);
      return found == environment_.end() ? nullptr : found->second.c_str();
    });
  }

  fakes::PlatformTempFolder folder_;
  fakes::PlatformLogRecorder recorder_;
  Log log_{recorder_.Writer()};
  std::map<std::string, std::string> environment_;
};

TEST_F(ServiceSettingsTest, environment_names_are_the_keys_in_upper_snake_case) {
  // Each capital starts a new word, and the prefix goes in front: tlsCaFile becomes TLS_CA_FILE.
  EXPECT_EQ(ServiceSettings::EnvironmentName("remoteLogUrl"), "VORLANE_REMOTE_LOG_URL");
  EXPECT_EQ(ServiceSettings::EnvironmentName("appId"), "VORLANE_APP_ID");
  EXPECT_EQ(ServiceSettings::EnvironmentName("tlsCaFile"), "VORLANE_TLS_CA_FILE");
}

TEST_F(ServiceSettingsTest, the_file_gives_values_and_the_environment_wins) {
  environment_["VORLANE_GAME_SERVER_HOST"] = "env.test";
  // This key is absent from the file, so the environment can add a setting as well as replace one.
  environment_["VORLANE_SOCIAL_PAGE_FIRST"] = "https://page.test/a";
  const auto settings = Load(Write(R"({"gameServerHost":"file.test","remoteLogUrl":"https://log.test/x",
                                       "androidAppSecret":"s1","n":5})"));
  EXPECT_EQ(settings.Get("gameServerHost"), "env.test");
  EXPECT_EQ(settings.Get("socialPageFirst"), "https://page.test/a");
  EXPECT_EQ(settings.Get("remoteLogUrl"), "https://log.test/x");
  EXPECT_EQ(settings.Get("iosAppId"), "");
  EXPECT_TRUE(recorder_.Contains("n is not a text"));
  // Vectors compare in order: s1 comes first although the file names the address before it.
  EXPECT_EQ(settings.Secrets(), (std::vector<std::string>{"s1", "https://log.test/x"}));
}

TEST_F(ServiceSettingsTest, a_missing_file_is_no_error_and_a_malformed_one_gives_no_values) {
  auto missing = Load(folder_ / "none.json");
  EXPECT_TRUE(recorder_.Lines().empty());
  EXPECT_EQ(missing.Get("appId"), "");
  // An array, an object cut short, an empty file and a bare text: none is a JSON object. The log
  // is cleared each time so that the message must come from this very load.
  for (const std::string& text : std::vector<std::string>{"[1,2]", "{\"appId\":", "", "\"x\""}) {
    recorder_.Clear();
    auto bad = Load(Write(text));
    EXPECT_EQ(bad.Get("appId"), "") << text;
    EXPECT_TRUE(recorder_.Contains("is not a JSON object")) << text;
  }
}

}  // namespace
}  // namespace platform
