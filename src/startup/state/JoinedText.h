#pragma once
// The joined-text values of the game state: entries joined by ";", pairs by "=", record
// fields by "&". Readers skip entries that do not parse (the game never writes them):
//   "12=3;40=1"                                  blueprint id text → points
//   "0=14;1=2"                                   reputation-shop slot → item id
//   "ID=14&amount=3&durability=0;ID=2&amount=1&durability=57"   pending raider loot
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "inventory/loot/ItemsLooting.h"

class JoinedText {
 public:
  using TextIntPairs = std::vector<std::pair<std::string, std::int32_t>>;
  using IntPairs = std::vector<std::pair<std::int32_t, std::int32_t>>;

  static std::string WriteTextIntPairs(const TextIntPairs& pairs);
  static TextIntPairs ReadTextIntPairs(std::string_view text);
  static std::string WriteIntPairs(const IntPairs& pairs);
  static IntPairs ReadIntPairs(std::string_view text);
  // ID, amount and durability of each entry; name and coins are not part of the text.
  static std::string WriteLootEntries(const std::vector<Tessaro::Inventory::ItemsLooting>& items);
  static std::vector<Tessaro::Inventory::ItemsLooting> ReadLootEntries(std::string_view text);

  // The parts of `text` between the separators, empty parts included.
  static std::vector<std::string_view> Split(std::string_view text, char separator);
};
