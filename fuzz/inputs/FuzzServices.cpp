/*
 * Builds and installs the services one input runs against, and takes them down when the input
 * ends. The data folder is made once per process and emptied by each constructor, while the
 * services themselves are new each time. Two inputs cannot overlap in one process, as they would
 * share both the folder and the installed services.
 */
#include "FuzzServices.h"

#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <system_error>

#include "platform/Services.h"
#include "platform/app/DesktopAppInfo.h"
#include "platform/net/Http.h"
#include "platform/net/NetworkReachability.h"
#include "platform/random/SeededRandom.h"
#include "platform/time/SystemDeviceClock.h"

namespace fuzz {
namespace {

// Every request fails at once: fuzzed scenes and replies must never reach a network.
class RefusingHttp final : public platform::Http {
 public:
  std::shared_ptr<platform::HttpRequest> GetText(std::string_view, const platform::HttpOptions&) override {
    return Refused();
  }
  std::shared_ptr<platform::HttpRequest> GetFile(std::string_view, const std::filesystem::path&,
                                                 const platform::HttpOptions&) override {
    return Refused();
  }
  void Poll() override {}

 private:
  // The request is finished before the caller gets it, which is why Poll has nothing to do.
  static std::shared_ptr<platform::HttpRequest> Refused() {
    auto request = std::make_shared<platform::HttpRequest>();
    request->Finish("no network while fuzzing");
    return request;
  }
};

// mkdtemp fills in the X's inside the string itself, so the path is taken from it afterwards.
// Removal comes with the static destructors of a normal exit; an abort does not run them.
struct Folder {
  std::filesystem::path path;
  Folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vorlane-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path = pattern;
  }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

}  // namespace

const std::filesystem::path& FuzzServices::DataFolder() {
  static const Folder folder;
  return folder.path;
}

FuzzServices::FuzzServices() {
  std::error_code ec;
  // Clears the contents and keeps the folder, because DataFolder makes it only once.
  for (const auto& entry : std::filesystem::directory_iterator(DataFolder(), ec))
    std::filesystem::remove_all(entry.path(), ec);

  platform::Services::Parts parts;
  // Made first, since localisation, files and app info below are given a reference to it.
  parts.log = std::make_unique<platform::Log>([](platform::LogLevel, std::string_view) {});
  auto store = std::make_unique<platform::MemoryPreferenceStore>();
  // The pointer is taken before ownership moves into the parts; it is for use only while the
  // services are installed.
  store_ = store.get();
  parts.store = std::move(store);
  parts.deviceClock = std::make_unique<platform::SystemDeviceClock>();
  // A fixed seed, so the same bytes draw the same numbers and a finding can be repeated.
  parts.random = std::make_unique<platform::SeededRandom>(1);
  parts.http = std::make_unique<RefusingHttp>();
  // Reports online although requests fail, so code that asks first can still go on to the refusing
  // HTTP.
  parts.reachability =
      std::make_unique<platform::NetworkReachability>(platform::NetworkReachability::Mode::Online);
  parts.localisation = std::make_unique<platform::Localisation>(*parts.log, "English");
  parts.files = std::make_unique<platform::Files>(DataFolder(), *parts.log);
  parts.appInfo = std::make_unique<platform::DesktopAppInfo>(
      "1.0.0", *parts.log, [](const std::vector<std::string>&) { return true; });
  platform::Install(std::make_unique<platform::Services>(std::move(parts)));
}

FuzzServices::~FuzzServices() { platform::Uninstall(); }

}  // namespace fuzz
