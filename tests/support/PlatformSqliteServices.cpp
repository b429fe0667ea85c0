#include "support/PlatformSqliteServices.h"

#include "platform/store/SqlitePreferenceStore.h"
#include "support/PlatformTestParts.h"

namespace platform::fakes {

void PlatformSqliteServices::Reopen() {
  platform::Uninstall();  // closes the old store before the new one opens the file
  TestParts made = MakeTestParts(log_, folder_.Path(), NetworkReachability::Mode::Offline,
                                 [](const std::vector<std::string>&) { return true; });
  clock_ = made.clock;
  random_ = made.random;
  made.parts.store = std::make_unique<SqlitePreferenceStore>(File(), *made.parts.log);
  platform::Install(std::make_unique<Services>(std::move(made.parts)));
}

}  // namespace platform::fakes
