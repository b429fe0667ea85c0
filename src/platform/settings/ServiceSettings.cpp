/*
 * Fills one map of texts from two sources and answers lookups from it. Load applies the file first
 * and the environment second, both through Set, where a later write replaces an earlier one; that
 * order alone gives the environment its precedence. Get and Secrets read the same map and treat a
 * missing key like an empty value.
 */
#include "platform/settings/ServiceSettings.h"

#include <array>
#include <cctype>
#include <fstream>
#include <sstream>

#include "platform/Log.h"
#include "platform/codec/Json.h"

namespace platform {
namespace {
constexpr std::array<std::string_view, 16> kKeys = {
    "androidAppId",    "androidAppSecret", "iosAppId",      "iosAppSecret",   "attributionDevKey",
    "appId",           "adGameIdAndroid",  "adGameIdIos",   "gameServerHost", "remoteLogUrl",
    "socialPageFirst", "socialPageSecond", "analyticsSink", "socialProfile",  "tlsCaFile",
    "payments",
};
// Secrets looks up exactly these names, so a new credential has to be listed here as well as in
// kKeys to be returned there.
constexpr std::array<std::string_view, 4> kSecretKeys = {"androidAppSecret", "iosAppSecret",
                                                         "attributionDevKey", "remoteLogUrl"};
constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;
}  // namespace

std::span<const std::string_view> ServiceSettings::Keys() { return kKeys; }
std::span<const std::string_view> ServiceSettings::SecretKeys() { return kSecretKeys; }

std::string ServiceSettings::EnvironmentName(std::string_view key) {
  std::string name = "VORLANE_";
  for (std::size_t i = 0; i < key.size(); ++i) {
    // The cast matters because isupper and toupper are undefined for negative char values.
    const auto c = static_cast<unsigned char>(key[i]);
    // Each capital after the first character starts a new word: `tlsCaFile` gives
    // VORLANE_TLS_CA_FILE, while two capitals in a row would be split from each other too.
    if (std::isupper(c) && i > 0) name += '_';
    name += static_cast<char>(std::toupper(c));
  }
  return name;
}

ServiceSettings ServiceSettings::Load(const std::filesystem::path& file, Log& log,
                                      const std::function<const char*(const char*)>& getenv) {
  ServiceSettings settings;
  std::error_code ec;
  if (!file.empty() && std::filesystem::exists(file, ec)) {
    const auto size = std::filesystem::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    if (ec || !in || size > kMaxFileBytes) {
      log.Warning("Service settings: cannot read " + file.filename().string());
    } else {
      std::ostringstream text;
      text << in.rdbuf();
      std::string error;
      std::vector<std::string> skipped;
      // ReadJson stores nothing when it returns false, so after a malformed file the settings are
      // still empty and the environment is applied as usual.
      if (!settings.ReadJson(text.str(), error, skipped))
        log.Warning("Service settings: " + file.filename().string() + " " + error);
      for (const auto& key : skipped) log.Warning("Service settings: " + key + " is not a text; skipped");
    }
  }
  if (getenv) {
    for (const auto key : kKeys) {
      // Only a null result leaves the file's value in place; a variable that is set but empty
      // replaces it with an empty text.
      if (const char* value = getenv(EnvironmentName(key).c_str())) settings.Set(key, value);
    }
  }
  return settings;
}

bool ServiceSettings::ReadJson(std::string_view text, std::string& error, std::vector<std::string>& skipped) {
  const auto parsed = codec::ParseJson(text);
  if (!parsed || !parsed->is_object()) {
    error = "is not a JSON object";
    return false;
  }
  // Names are not checked against kKeys, so an unknown text member is stored too and can be read
  // with Get.
  for (const auto& [key, value] : parsed->items()) {
    if (!value.is_string()) {
      skipped.push_back(key);
      continue;
    }
    Set(key, value.get<std::string>());
  }
  return true;
}

const std::string& ServiceSettings::Get(std::string_view key) const {
  // Static, so that the reference returned for a missing key stays valid after the call.
  static const std::string empty;
  const auto found = values_.find(key);
  return found == values_.end() ? empty : found->second;
}

void ServiceSettings::Set(std::string_view key, std::string value) {
  values_[std::string(key)] = std::move(value);
}

std::vector<std::string> ServiceSettings::Secrets() const {
  std::vector<std::string> out;
  for (const auto key : kSecretKeys) {
    if (const auto& value = Get(key); !value.empty()) out.push_back(value);
  }
  return out;
}

}  // namespace platform
