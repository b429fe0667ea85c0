#include "inventory/saving/ItemsSerializationModels.h"

namespace Velkin::Pallimor {

namespace {
template <class T>
void Read(const engine::Json& j, const char* key, T& out) {
  if (auto it = j.find(key); it != j.end() && !it->is_null()) it->get_to(out);
}
}  // namespace

void to_json(engine::Json& j, const StatDecoratorSerializationModel& m) {
  j = {{"statID", m.statID}, {"value", m.value}, {"actionEffect", m.actionEffect}, {"isFactor", m.isFactor}};
}
void from_json(const engine::Json& j, StatDecoratorSerializationModel& m) {
  Read(j, "statID", m.statID);
  Read(j, "value", m.value);
  Read(j, "actionEffect", m.actionEffect);
  Read(j, "isFactor", m.isFactor);
}

void to_json(engine::Json& j, const InventoryItemSerializationModel& m) {
  j = {{"itemID", m.itemID},
       {"amount", m.amount},
       {"durability", m.durability},
       {"stats", m.stats},
       {"collectionName", m.collectionName}};
}
void from_json(const engine::Json& j, InventoryItemSerializationModel& m) {
  Read(j, "itemID", m.itemID);
  Read(j, "amount", m.amount);
  Read(j, "durability", m.durability);
  Read(j, "stats", m.stats);
  Read(j, "collectionName", m.collectionName);
}

void to_json(engine::Json& j, const CurrencyDecoratorSerializationModel& m) {
  j = {{"currencyID", m.currencyID}, {"amount", m.amount}};
}
void from_json(const engine::Json& j, CurrencyDecoratorSerializationModel& m) {
  Read(j, "currencyID", m.currencyID);
  Read(j, "amount", m.amount);
}

void to_json(engine::Json& j, const ItemCollectionSerializationModel& m) {
  j = {{"items", m.items}, {"currencies", m.currencies}};
}
void from_json(const engine::Json& j, ItemCollectionSerializationModel& m) {
  Read(j, "items", m.items);
  Read(j, "currencies", m.currencies);
}

void to_json(engine::Json& j, const ItemContainerSerializationModel& m) { j = {{"items", m.items}}; }
void from_json(const engine::Json& j, ItemContainerSerializationModel& m) { Read(j, "items", m.items); }

}  // namespace Velkin::Pallimor
