#pragma once
// The preference store behind the JSON savers: a string value under the saver's key.
#include <optional>
#include <string>

namespace Velkin::Pallimor {

class PlayerPrefsItemsStore {
 public:
  static void Write(const std::string& key, const std::string& serializedData);
  // Nothing, with "No serialized data found with key " + key logged, when the key is missing.
  static std::optional<std::string> Read(const std::string& key);
};

}  // namespace Velkin::Pallimor
