/*
 * Turns lists of numbers into single texts and back. Entries are joined by ";" and each is
 * "name=value", or for loot several such fields joined by "&". Both pair formats share one writer
 * and one reader, which differ just in how a key is formatted or parsed. Keys are written
 * unescaped, so a text key must contain neither ";" nor "=". Readers skip entries they cannot
 * parse and keep the rest in order, duplicates included.
 */
#include "startup/state/JoinedText.h"

#include <optional>

#include "platform/culture/IntegerText.h"

namespace {

using platform::culture::FormatInt;
using platform::culture::ParseInt32;

// Splits "name=value"; nothing for fewer than two parts or an empty name.
std::optional<std::pair<std::string_view, std::string_view>> Pair(std::string_view entry) {
  // "7=3" gives "7" and "3", while "=3" and "7" give nothing. Parts after a second "=" are
  // ignored, so "7=3=9" reads like "7=3".
  const auto parts = JoinedText::Split(entry, '=');
  if (parts.size() < 2 || parts[0].empty()) return std::nullopt;
  return std::make_pair(parts[0], parts[1]);
}

template <class Pairs, class Format>
std::string Join(const Pairs& pairs, Format format) {
  std::string out;
  for (const auto& [key, value] : pairs) {
    // Every entry adds at least its "=", so an empty text means the first entry. The pairs 3, 10
    // and 7, 2 become "3=10;7=2".
    if (!out.empty()) out += ';';
    out += format(key) + "=" + FormatInt(value);
  }
  return out;
}

// Entries "key=value" joined by ";"; those whose key or value does not parse are skipped.
template <class Key, class ParseKey>
std::vector<std::pair<Key, std::int32_t>> ReadPairs(std::string_view text, ParseKey parseKey) {
  std::vector<std::pair<Key, std::int32_t>> out;
  // An empty text splits into one empty entry, which Pair refuses, so the result is an empty list.
  for (const std::string_view entry : JoinedText::Split(text, ';')) {
    const auto pair = Pair(entry);
    if (!pair) continue;
    auto key = parseKey(pair->first);
    const auto value = ParseInt32(pair->second);
    if (key && value) out.emplace_back(std::move(*key), *value);
  }
  return out;
}

}  // namespace

// Returns one part more than there are separators, empty ones included: "a;;b" gives "a", "" and
// "b". The parts are views into the given text, which must outlive them.
std::vector<std::string_view> JoinedText::Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::string JoinedText::WriteTextIntPairs(const TextIntPairs& pairs) {
  return Join(pairs, [](const std::string& key) { return key; });
}

JoinedText::TextIntPairs JoinedText::ReadTextIntPairs(std::string_view text) {
  // The optional is there to fit ReadPairs; a text key is accepted as it stands, empty ones having
  // been refused by Pair.
  return ReadPairs<std::string>(text, [](std::string_view key) { return std::optional<std::string>(key); });
}

std::string JoinedText::WriteIntPairs(const IntPairs& pairs) {
  return Join(pairs, [](std::int32_t key) { return FormatInt(key); });
}

JoinedText::IntPairs JoinedText::ReadIntPairs(std::string_view text) {
  return ReadPairs<std::int32_t>(text, [](std::string_view key) { return ParseInt32(key); });
}

std::string JoinedText::WriteLootEntries(const std::vector<Tessaro::Inventory::ItemsLooting>& items) {
  std::string out;
  for (const auto& item : items) {
    if (!out.empty()) out += ';';
    out += "ID=" + FormatInt(item.ID) + "&amount=" + FormatInt(item.amount) +
           "&durability=" + FormatInt(item.durability);
  }
  return out;
}

std::vector<Tessaro::Inventory::ItemsLooting> JoinedText::ReadLootEntries(std::string_view text) {
  std::vector<Tessaro::Inventory::ItemsLooting> out;
  if (text.empty()) return out;
  for (const std::string_view entry : Split(text, ';')) {
    // Fields may come in any order. A missing or unreadable amount or durability leaves the value
    // a new item starts with.
    Tessaro::Inventory::ItemsLooting item;
    bool hasId = false;
    for (const std::string_view field : Split(entry, '&')) {
      const auto pair = Pair(field);
      if (!pair) continue;
      if (pair->first == "ID") {
        if (const auto id = ParseInt32(pair->second)) item.ID = *id, hasId = true;
      } else if (pair->first == "amount") {
        // Parsed in 64 bits because the amount is unsigned 32-bit: 4294967295 is accepted, while
        // -1 and 4294967296 are ignored rather than wrapped.
        const auto amount = platform::culture::ParseInt64(pair->second);
        if (amount && *amount >= 0 && *amount <= 0xFFFFFFFFll)
          item.amount = static_cast<std::uint32_t>(*amount);
      } else if (pair->first == "durability") {
        if (const auto wear = ParseInt32(pair->second)) item.durability = *wear;
      }
    }
    // An entry without a readable ID is dropped, whatever else it holds.
    if (hasId) out.push_back(std::move(item));
  }
  return out;
}
