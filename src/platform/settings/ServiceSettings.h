#pragma once
// Settings of the outside services: credentials, the game server, the log endpoint, the page
// addresses and the desktop's stand-in files. Read from a flat JSON object of texts (the file
// "services.json" of the data folder, or one named on the command line); each key may also come
// from the environment as VORLANE_ plus the key in upper snake case (`remoteLogUrl`:
// VORLANE_REMOTE_LOG_URL), which wins over the file. No value lives in the repository.
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Log;

class ServiceSettings {
 public:
  // Every key the game reads, in the order the README lists them.
  static std::span<const std::string_view> Keys();
  // The keys whose values are secrets: masked in the log, never written anywhere.
  static std::span<const std::string_view> SecretKeys();
  // "VORLANE_" + the key in upper snake case.
  static std::string EnvironmentName(std::string_view key);

  ServiceSettings() = default;
  // Reads `file` (a missing file is no error; an unreadable or malformed one is a log line and
  // no values), then the environment through `getenv`.
  static ServiceSettings Load(const std::filesystem::path& file, Log& log,
                              const std::function<const char*(const char*)>& getenv);
  // Parses the JSON text; false, with `error`, when it is no object. Members that are no text
  // are skipped and named in `skipped`.
  bool ReadJson(std::string_view text, std::string& error, std::vector<std::string>& skipped);

  // The value, or an empty text.
  const std::string& Get(std::string_view key) const;
  void Set(std::string_view key, std::string value);
  // The non-empty values of the secret keys.
  std::vector<std::string> Secrets() const;

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace platform
