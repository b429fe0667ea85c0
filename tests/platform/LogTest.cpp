/*
 * Follows a line through the log to its two ends, the writer the log was built with and the hook
 * subscribed to it. Most tests build a log of their own over a recorder and compare what arrives
 * at each end, with the level, the on/off switch and the masking applied on the way. One test goes
 * through the installed services instead, where the engine's reports end up in the log.
 */
#include <gtest/gtest.h>

#include "engine/Diagnostics.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "support/PlatformLogRecorder.h"
#include "support/PlatformTestServices.h"

namespace platform {
namespace {

TEST(LogTest, lines_reach_the_writer_and_the_hook_with_their_level) {
  fakes::PlatformLogRecorder recorder;
  Log log{recorder.Writer()};
  std::vector<std::string> hooked;
  auto subscription = log.Subscribe([&](LogLevel level, std::string_view line) {
    hooked.push_back(std::string(LogLevelName(level)) + ":" + std::string(line));
  });
  // Text outside ASCII has to come through both ends unchanged.
  log.Warning("Не удалось загрузить");
  log.Verbose("detail");
  ASSERT_EQ(recorder.Lines().size(), 2u);
  EXPECT_EQ(recorder.Lines()[0].first, LogLevel::Warning);
  EXPECT_EQ(hooked, (std::vector<std::string>{"warning:Не удалось загрузить", "verbose:detail"}));
}

TEST(LogTest, switched_off_it_writes_nothing_and_the_hook_hears_nothing) {
  fakes::PlatformLogRecorder recorder;
  Log log{recorder.Writer()};
  int hooked = 0;
  auto subscription = log.Subscribe([&](LogLevel, std::string_view) { ++hooked; });
  log.Enabled(false);
  log.Error("silenced");
  EXPECT_TRUE(recorder.Lines().empty());
  EXPECT_EQ(hooked, 0);
  log.Enabled(true);
  log.Error("heard");
  // One and not two: the line logged while the log was off is dropped, not kept for later.
  EXPECT_EQ(hooked, 1);
}

TEST(LogTest, engine_diagnostics_reach_the_installed_log_and_stop_with_it) {
  {
    // Installs its services for this block only. The engine's level is a type of its own and must
    // arrive as the platform's level of the same name.
    fakes::PlatformTestServices services;
    engine::Report(engine::LogLevel::Warning, "routine threw");
    ASSERT_EQ(services.LogLines().Lines().size(), 1u);
    EXPECT_EQ(services.LogLines().Lines()[0].first, LogLevel::Warning);
    EXPECT_EQ(services.LogLines().Lines()[0].second, "routine threw");
  }
  // The end of the block has destroyed the services, and that alone must have uninstalled them.
  EXPECT_FALSE(Installed());
}

TEST(LogTest, registered_secrets_are_masked_before_the_writer_and_the_hook) {
  fakes::PlatformLogRecorder recorder;
  Log log{recorder.Writer()};
  std::vector<std::string> hooked;
  auto subscription = log.Subscribe([&](LogLevel, std::string_view line) { hooked.emplace_back(line); });
  log.AddSecret("k3y");
  log.AddSecret("k3y-long");  // holds the other: masked whole
  log.AddSecret("");
  // The shorter secret was added first, yet "k3y-long" must become "***" and not "***-long". Two
  // secrets in a row are masked one by one, which gives six stars.
  log.Info("key k3y, then k3y-long and k3yk3y");
  log.Info("nothing secret");
  const std::vector<std::string> expected{"key ***, then *** and ******", "nothing secret"};
  EXPECT_EQ(hooked, expected);
  ASSERT_EQ(recorder.Lines().size(), 2u);
  EXPECT_EQ(recorder.Lines()[0].second, expected[0]);
}

}  // namespace
}  // namespace platform
