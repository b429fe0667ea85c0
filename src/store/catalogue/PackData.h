#pragma once
// One pack of the store's catalogue: its rows, picture, name and description terms, and two
// numbers read by kind: a count pack has `number` (fuel units or booster days) and `gold` (its
// price); a gold pack only `gold` (the gold it grants); a contents pack only rows.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/resources/Sprite.h"
#include "store/catalogue/StoreItem.h"

class PackData {
 public:
  PackData() = default;
  // A copy holds the same rows list as the original.
  PackData(const PackData&) = default;
  PackData& operator=(const PackData&) = default;

  // The name and description in the current language, or the terms themselves.
  std::string namePackLocalize() const;
  std::string descriptionLocalize() const;
  // The English name, for analytics labels.
  std::string namePackEnglish() const;
  // A count pack, sold for gold. A zero price gets a developer line and still answers true.
  bool IsPriceInGold() const;

  StoreRowsPtr pack = std::make_shared<StoreRows>();
  engine::SpritePtr icon;
  std::string namePack;
  std::string description;
  std::int32_t number = 0;
  std::int32_t gold = 0;
};
