/*
 * Checks how start-up addresses are judged and built: LocalOnly must hold only when the parameter
 * and bundle addresses are both local, and FileUrl must turn a path into a well-formed file
 * address.
 */
#include <gtest/gtest.h>

#include "StartSettings.h"
#include "support/CaseName.h"

namespace {

struct Addresses {
  const char* params;
  const char* bundles;
  bool local;
};

class StartSettingsLocalTest : public ::testing::TestWithParam<Addresses> {};

TEST_P(StartSettingsLocalTest, only_files_and_servers_on_this_machine_count_as_local) {
  app::StartSettings settings{GetParam().params, GetParam().bundles};
  EXPECT_EQ(settings.LocalOnly(), GetParam().local) << GetParam().params << " " << GetParam().bundles;
}

// One outside address is enough to make the pair not local, whichever side it is on, and so is an
// empty one. Scheme and port don't matter, but the host is compared whole: one that merely begins
// with "localhost" is refused.
INSTANTIATE_TEST_SUITE_P(Addresses, StartSettingsLocalTest,
                         ::testing::ValuesIn(std::vector<Addresses>{
                             {"file:///c/params.json", "file:///b/", true},
                             {"file:///c/params.json", "http://127.0.0.1:8000/", true},
                             {"http://localhost/params.json", "https://localhost:9/b/", true},
                             {"file:///c/params.json", "http://localhost.example.com/b/", false},
                             {"https://game.example.com/params.json", "file:///b/", false},
                             {"file:///c/params.json", "", false},
                         }),
                         ::vorlane::testing::CaseNames([](const Addresses& c) {
                           // Joins both addresses because four rows share the same parameter
                           // address, and gtest needs distinct case names.
                           return std::string(c.params) + " " + c.bundles;
                         }));

TEST(FileUrlTest, paths_become_percent_encoded_file_addresses_and_folders_end_with_a_slash) {
  EXPECT_EQ(app::FileUrl("/srv/my bundles", true), "file:///srv/my%20bundles/");
  EXPECT_EQ(app::FileUrl("/srv/a/../params.json", false), "file:///srv/params.json");
  // A bare % would read as the start of an escape, and ? or # would cut the path short as a query
  // or fragment.
  EXPECT_EQ(app::FileUrl("/srv/b%?#", false), "file:///srv/b%25%3F%23");
}

}  // namespace
