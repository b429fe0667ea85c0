#pragma once
// One saved item place: "ID=<id>&index=<i>&amount=<n>&durability=<wear>", numbers in plain
// decimal; entries of a value are joined by ";". A negative ID is an empty place. On reading,
// parts without "=" or with an empty name and unknown names are ignored, missing fields keep
// their defaults, and a known field whose number does not parse makes the entry unreadable.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tessaro::Inventory {

struct SavedItemEntry {
  std::int32_t ID = -1;
  std::int32_t index = 0;
  std::uint32_t amount = 0;
  std::int32_t durability = 0;

  bool IsEmpty() const { return ID < 0; }
  std::string ToString() const;

  // Nothing for an unreadable entry (also an empty one), with the reason in `why`.
  static std::optional<SavedItemEntry> Parse(std::string_view text, std::string* why = nullptr);
  // The entries of a value, the first `most` of them; the empty value has none.
  static std::vector<std::string_view> Split(std::string_view value, size_t most = SIZE_MAX);
  // How many entries a value holds, without splitting it.
  static size_t Count(std::string_view value);
  static constexpr std::string_view kEmptyEntry = "ID=-1&index=0&amount=0&durability=0";
};

}  // namespace Tessaro::Inventory
