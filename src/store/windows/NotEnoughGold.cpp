/*
 * Suggests a gold pack larger than a given price. The overloads taking a pack or a key both end in
 * the one taking a number, which searches the table.
 */
#include "store/windows/NotEnoughGold.h"

#include "engine/localisation/LocalisationParams.h"
#include "platform/culture/IntegerText.h"
#include "store/catalogue/StorePacks.h"

ENGINE_REGISTER(NotEnoughGold);

void NotEnoughGold::Describe(engine::TypeDescription& t) {
  t.Field("description", &NotEnoughGold::description);
}

void NotEnoughGold::OnCreate() { FillTable(); }

void NotEnoughGold::FillTable() {
  gold.clear();
  const StorePacks* packs = StorePacks::Instance();
  // This order decides the suggestion, since the search stops at the first match; keys missing
  // from the catalogue are left out.
  for (const char* key : {"pack_30", "pack_31", "pack_32", "pack_33"}) {
    const PackData* pack = packs ? packs->Find(key) : nullptr;
    if (pack != nullptr) gold.emplace_back(key, pack->gold);
  }
}

void NotEnoughGold::FillInfo(const PackData& pack) { FillInfo(pack.gold); }

void NotEnoughGold::FillInfo(std::string_view packID) {
  const StorePacks* packs = StorePacks::Instance();
  if (const PackData* pack = packs ? packs->Find(packID) : nullptr) FillInfo(*pack);
}

void NotEnoughGold::FillInfo(std::int32_t price) {
  // Filled before the notice was ever shown.
  if (gold.empty()) FillTable();
  for (const auto& [key, amount] : gold) {
    // An equal amount is passed over: with 100 and 500 in the table, a price of 100 names 500.
    if (amount <= price) continue;
    if (engine::LocalisationParams* params = description.Get())
      params->SetParameterValue("value", platform::culture::FormatInt(amount), false);
    return;
  }
}
