#pragma once
// The records of the framework's JSON savers, members in the stored order:
//   collection {"items":[item...],"currencies":[{"currencyID","amount"}...]}
//   container  {"items":[item...]}
//   item       {"itemID","amount","durability","stats":[{"statID","value","actionEffect","isFactor"}...],
//               "collectionName"}
// An empty place is the item record with itemID -1, amount 0, durability 0, no stats and no
// collection name. Missing members read as their defaults. A record holding a member its field
// cannot hold (a fraction or an out-of-range number for a whole number, the wrong kind of value)
// is skipped with a log line: an item record becomes an empty place, a currency record is left
// out.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/codec/Json.h"

namespace Velkin::Pallimor {

struct StatDecoratorSerializationModel {
  int32_t statID = 0;
  std::string value;
  int32_t actionEffect = 0;
  bool isFactor = false;
};

struct InventoryItemSerializationModel {
  int32_t itemID = -1;
  uint32_t amount = 0;
  int32_t durability = 0;
  std::vector<StatDecoratorSerializationModel> stats;
  std::string collectionName;
};

struct CurrencyDecoratorSerializationModel {
  uint32_t currencyID = 0;
  float amount = 0;
};

struct ItemCollectionSerializationModel {
  std::vector<InventoryItemSerializationModel> items;
  std::vector<CurrencyDecoratorSerializationModel> currencies;
};

struct ItemContainerSerializationModel {
  std::vector<InventoryItemSerializationModel> items;
};

void to_json(engine::Json& j, const StatDecoratorSerializationModel& m);
void from_json(const engine::Json& j, StatDecoratorSerializationModel& m);
void to_json(engine::Json& j, const InventoryItemSerializationModel& m);
void from_json(const engine::Json& j, InventoryItemSerializationModel& m);
void to_json(engine::Json& j, const CurrencyDecoratorSerializationModel& m);
void from_json(const engine::Json& j, CurrencyDecoratorSerializationModel& m);
void to_json(engine::Json& j, const ItemCollectionSerializationModel& m);
void from_json(const engine::Json& j, ItemCollectionSerializationModel& m);
void to_json(engine::Json& j, const ItemContainerSerializationModel& m);
void from_json(const engine::Json& j, ItemContainerSerializationModel& m);

}  // namespace Velkin::Pallimor
