#pragma once
// Arrays of records as stored JSON: an object whose only member "Items" holds the array.
// A record type R provides `ToJsonValue() const` and `static R FromJsonValue(const Json&)`.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codec/Json.h"

namespace JsonHelper {

template <class R>
std::string ToJson(const std::vector<R>& array, bool prettyPrint = false) {
  nlohmann::ordered_json items = nlohmann::ordered_json::array();
  for (const R& r : array) items.push_back(r.ToJsonValue());
  nlohmann::ordered_json wrapper;
  wrapper["Items"] = std::move(items);
  return platform::codec::WriteJson(wrapper, prettyPrint ? 4 : -1);
}

// The records of the "Items" array; nothing when the text is not JSON or has no "Items" array.
// Entries that are not objects are skipped.
template <class R>
std::optional<std::vector<R>> FromJson(std::string_view text) {
  auto parsed = platform::codec::ParseJson(text);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  auto it = parsed->find("Items");
  if (it == parsed->end() || !it->is_array()) return std::nullopt;
  std::vector<R> records;
  records.reserve(it->size());
  for (const auto& entry : *it) {
    if (entry.is_object()) records.push_back(R::FromJsonValue(entry));
  }
  return records;
}

}  // namespace JsonHelper
