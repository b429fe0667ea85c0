/*
 * Turns item places into text and back. Split cuts a value at each ";" into pieces that Parse can
 * take; Parse cuts a piece at "&" and "=" and hands the digits to ReadNumber. ToString writes the
 * form that Parse reads. No state is kept between calls, so an unreadable piece has no effect on
 * its neighbours.
 */
#include "inventory/saving/SavedItemEntry.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace Tessaro::Inventory {

namespace {

// Reads through 64 bits so that one range check serves signed and unsigned 32-bit fields: "-1" is
// refused for an amount but accepted for an ID. The whole text must be the number, so "5x" and "
// 5" fail, and `out` changes only on success.
template <class T>
bool ReadNumber(std::string_view text, T& out) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return false;
  if (value < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
      value > static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
    return false;
  }
  out = static_cast<T>(value);
  return true;
}

}  // namespace

std::string SavedItemEntry::ToString() const {
  return "ID=" + std::to_string(ID) + "&index=" + std::to_string(index) +
         "&amount=" + std::to_string(amount) + "&durability=" + std::to_string(durability);
}

// Separators plus one, so "a;b;" gives 3, in step with Split, which returns an empty last piece
// after a trailing ";".
size_t SavedItemEntry::Count(std::string_view value) {
  return value.empty() ? 0 : static_cast<size_t>(std::count(value.begin(), value.end(), ';')) + 1;
}

// The pieces are views into the caller's text, which must outlive them. Reaching `most` ends the
// search, so the rest of a long value is not scanned.
std::vector<std::string_view> SavedItemEntry::Split(std::string_view value, size_t most) {
  std::vector<std::string_view> out;
  if (value.empty()) return out;
  size_t start = 0;
  while (out.size() < most) {
    const size_t end = value.find(';', start);
    out.push_back(value.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return out;
}

// Fields may come in any order, and a repeated field keeps its last number. `why` is written only
// on failure.
std::optional<SavedItemEntry> SavedItemEntry::Parse(std::string_view text, std::string* why) {
  auto fail = [&](std::string reason) -> std::optional<SavedItemEntry> {
    if (why != nullptr) *why = std::move(reason);
    return std::nullopt;
  };
  if (text.empty()) return fail("empty entry");
  SavedItemEntry entry;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find('&', start);
    const std::string_view part =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    const size_t eq = part.find('=');
    if (eq != std::string_view::npos && eq > 0) {
      const std::string_view name = part.substr(0, eq);
      std::string_view number = part.substr(eq + 1);
      // Text from a second "=" on is dropped, so "ID=5=9" reads as ID 5.
      if (const size_t more = number.find('='); more != std::string_view::npos)
        number = number.substr(0, more);
      bool ok = true;
      if (name == "ID") {
        ok = ReadNumber(number, entry.ID);
      } else if (name == "index") {
        ok = ReadNumber(number, entry.index);
      } else if (name == "amount") {
        ok = ReadNumber(number, entry.amount);
      } else if (name == "durability") {
        ok = ReadNumber(number, entry.durability);
      }
      if (!ok)
        return fail("field " + std::string(name) + " is not a number: \"" + std::string(number) + "\"");
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return entry;
}

}  // namespace Tessaro::Inventory
