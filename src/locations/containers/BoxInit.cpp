/*
 * Fills the box trigger on the same object from a preset list at the begin step, unless the
 * location saver reports a stored state.
 */
#include "locations/containers/BoxInit.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "inventory/framework/VelkinLogger.h"
#include "inventory/items/InventoryItemBase.h"
#include "inventory/triggers/BoxTrigger.h"
#include "locations/LocationSaverLoader.h"
#include "locations/LootGiver.h"

ENGINE_REGISTER(BoxInit);

void BoxInit::Describe(engine::TypeDescription& t) { t.Field("itemsArray", &BoxInit::itemsArray); }

void BoxInit::OnBegin() {
  LocationSaverLoader* saver = LocationSaverLoader::Instance();
  // Without a saver the box is left alone too, because nothing can tell whether a saved state
  // exists.
  if (saver == nullptr || saver->Loaded()) return;
  if (auto* box = gameObject().GetComponent<Velkin::Pallimor::BoxTrigger>()) Fill(*box, itemsArray);
}

void BoxInit::Fill(Velkin::Pallimor::BoxTrigger& box, const std::vector<Velkin::Pallimor::ItemInit>& rows) {
  // A negative BoxSize counts as 0; cast directly to size_t it would become a huge length.
  const size_t places = static_cast<size_t>(std::max(box.BoxSize, 0));
  Velkin::Pallimor::BoxTrigger::Items items(places);
  if (rows.size() > places) {
    Velkin::General::VelkinLogger::LogWarning("Box " + box.uniqueName() +
                                              " has more preset rows than places");
  }
  for (size_t i = 0; i < rows.size() && i < places; ++i) {
    const Velkin::Pallimor::ItemInit& row = rows[i];
    auto copy = LootGiver::FreshCopy(row.item, row.amount == 0 ? 1 : row.amount);
    // A row without an item leaves its own place empty; later rows keep their index.
    if (!copy) continue;
    copy->durability(row.durability);
    items[i] = std::move(copy);
  }
  box.items(std::move(items));
}
