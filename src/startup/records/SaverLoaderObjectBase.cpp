/*
 * Provides the shared text form of object savers: an ordered list of key and value strings under
 * "items". Savers build it with ToJson; their loaders go through ParseForLoad, then pick entries
 * with Find or ReadPosition. Unusable input comes back as an empty optional, so a loader can leave
 * its object alone.
 */
#include "startup/records/SaverLoaderObjectBase.h"

#include <cmath>

#include "engine/math/Math.h"
#include "platform/codec/Json.h"
#include "platform/culture/FloatText.h"

std::string SaverLoaderObjectBase::ToJson(const Dictionary& dictionary) {
  engine::Json items = engine::Json::array();
  for (const auto& [key, value] : dictionary) items.push_back({{"key", key}, {"value", value}});
  engine::Json root;
  root["items"] = std::move(items);
  return platform::codec::WriteJson(root);
}

SaverLoaderObjectBase::Dictionary SaverLoaderObjectBase::FromJson(std::string_view text) {
  Dictionary dictionary;
  auto parsed = platform::codec::ParseJson(text);
  if (!parsed || !parsed->is_object()) return dictionary;
  auto items = parsed->find("items");
  if (items == parsed->end() || !items->is_array()) return dictionary;
  for (const auto& entry : *items) {
    if (!entry.is_object()) continue;
    auto key = entry.find("key");
    auto value = entry.find("value");
    if (key == entry.end() || !key->is_string()) continue;
    std::string key_text = key->get<std::string>();
    // The first entry with a key wins: "a" stored as "1" and then "2" reads as "1".
    if (Find(dictionary, key_text)) continue;
    // A missing or non-string value becomes empty text, so the key still counts as present.
    dictionary.emplace_back(std::move(key_text), value != entry.end() && value->is_string()
                                                     ? value->get<std::string>()
                                                     : std::string());
  }
  return dictionary;
}

std::optional<std::string> SaverLoaderObjectBase::Find(const Dictionary& dictionary, std::string_view key) {
  for (const auto& [k, v] : dictionary) {
    if (k == key) return v;
  }
  return std::nullopt;
}

std::optional<SaverLoaderObjectBase::Dictionary> SaverLoaderObjectBase::ParseForLoad(
    const std::string& data) {
  if (data.empty() || data == "{}") return std::nullopt;
  Dictionary dictionary = FromJson(data);
  // Broken JSON and an empty "items" array both end here, so callers need no separate checks.
  if (dictionary.empty()) return std::nullopt;
  return dictionary;
}

ENGINE_REGISTER(SaverLoaderObjectBase);

std::optional<glm::vec3> SaverLoaderObjectBase::ReadPosition(const Dictionary& dictionary,
                                                             const std::string& prefix) {
  glm::vec3 result{0};
  const char* axes[] = {"_x", "_y", "_z"};
  for (int i = 0; i < 3; ++i) {
    // With the prefix "pos" the keys are "pos_x", "pos_y" and "pos_z". One missing or unreadable
    // axis refuses the whole position, so no half-read place is returned.
    auto text = Find(dictionary, prefix + axes[i]);
    if (!text) return std::nullopt;
    auto value = platform::culture::ParseFloat(*text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    result[i] = *value;
  }
  // A place outside the world is refused like a non-finite one.
  if (!engine::math::InWorld(result)) return std::nullopt;
  return result;
}
