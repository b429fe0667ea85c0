/*
 * Converts the stored item, currency, collection and container records to JSON and back,
 * tolerating damage record by record. Read fills one member and throws UnreadableMember when the
 * value does not fit; ReadRecords catches that around each record, so one bad entry does not cost
 * the rest of the list. The to_json and from_json functions are the hooks nlohmann finds by
 * argument type, and the key strings in each pair must stay equal for stored data to remain
 * readable.
 */
#include "inventory/saving/ItemsSerializationModels.h"

#include <stdexcept>
#include <type_traits>

#include "engine/resources/JsonMember.h"
#include "inventory/framework/VelkinLogger.h"

namespace Velkin::Pallimor {

namespace {

// A member of a stored record that its field cannot hold (a fraction or an out-of-range number
// for a whole number, text for a number, ...): the record is skipped, never converted.
struct UnreadableMember : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The replace handler matters: with the default one, dump throws on text that is not valid UTF-8,
// and that other exception type would slip past the catch in ReadRecords.
[[noreturn]] void Refuse(const char* key, const engine::Json& value) {
  throw UnreadableMember(std::string("\"") + key + "\" cannot be " +
                         value.dump(-1, ' ', false, engine::Json::error_handler_t::replace));
}

template <class T>
void Read(const engine::Json& j, const char* key, T& out) {
  // An absent or null member leaves the field at the default it already has.
  const auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  // Tested before the arithmetic branch because bool counts as arithmetic too and would otherwise
  // be read as a number.
  if constexpr (std::is_same_v<T, bool>) {
    if (!it->is_boolean()) Refuse(key, *it);
    out = it->template get<bool>();
  } else if constexpr (std::is_arithmetic_v<T>) {
    const auto number = engine::JsonNumber<T>(*it);
    if (!number) Refuse(key, *it);
    out = *number;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!it->is_string()) Refuse(key, *it);
    out = it->template get<std::string>();
  } else {
    // Used for an item's stats. Elements are not caught singly here, so one unreadable stat
    // refuses the whole item record.
    if (!it->is_array()) Refuse(key, *it);
    out.clear();
    for (const auto& entry : *it) {
      if (!entry.is_object()) Refuse(key, entry);
      typename T::value_type element;
      from_json(entry, element);
      out.push_back(std::move(element));
    }
  }
}

// How a list treats a record it cannot read (after a log line): item lists keep an empty place
// there, so every other item keeps its slot; other lists leave it out.
enum class Unreadable { EmptyPlace, LeftOut };

// The records of a list, each read on its own.
template <class Record>
void ReadRecords(const engine::Json& j, const char* key, std::vector<Record>& out, const char* owner,
                 Unreadable unreadable) {
  const auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  // Thrown outside the try below, so a list of the wrong kind fails the entire conversion and
  // JsonSerializer::DeserializeTo keeps its object unchanged.
  if (!it->is_array()) Refuse(key, *it);
  out.clear();
  for (std::size_t i = 0; i < it->size(); ++i) {
    const engine::Json& entry = (*it)[i];
    Record record;
    try {
      if (!entry.is_object()) Refuse(key, entry);
      from_json(entry, record);
    } catch (const UnreadableMember& e) {
      General::VelkinLogger::LogWarning(std::string("Skipped saved ") + owner + " record " +
                                        std::to_string(i) + ": " + e.what());
      if (unreadable == Unreadable::LeftOut) continue;
      // from_json may have filled some members before it threw. With itemID 5 read and amount 2.5
      // refused, the reset brings itemID back to -1, which marks an empty place.
      record = Record{};
    }
    out.push_back(std::move(record));
  }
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
  ReadRecords(j, "items", m.items, "item", Unreadable::EmptyPlace);
  ReadRecords(j, "currencies", m.currencies, "currency", Unreadable::LeftOut);
}

void to_json(engine::Json& j, const ItemContainerSerializationModel& m) { j = {{"items", m.items}}; }
void from_json(const engine::Json& j, ItemContainerSerializationModel& m) {
  ReadRecords(j, "items", m.items, "item", Unreadable::EmptyPlace);
}

}  // namespace Velkin::Pallimor
