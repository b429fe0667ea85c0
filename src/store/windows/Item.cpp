/*
 * Paints one item slot of a store window. Show sets the picture and count but leaves the opacity
 * alone, so a slot blanked by Hide needs Reset before a new row becomes visible.
 */
#include "store/windows/Item.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/effects/InfoBox.h"
#include "inventory/database/ItemManager.h"
#include "platform/culture/IntegerText.h"

ENGINE_REGISTER(Item);

void Item::Describe(engine::TypeDescription& t) {
  t.Field("itemBG", &Item::itemBG);
  t.Field("itemIcon", &Item::itemIcon);
  t.Field("itemNumber", &Item::itemNumber);
  t.Field("infoBox", &Item::infoBox);
  t.Field("itemID", &Item::itemID);
}

void Item::Reset(const engine::SpritePtr& background) {
  if (engine::Image* icon = itemIcon.Get()) {
    icon->color.a = 1;
    icon->raycastTarget = true;
  }
  if (engine::Image* bg = itemBG.Get()) bg->sprite = background;
  if (engine::Text* count = itemNumber.Get()) count->text.clear();
}

void Item::Show(const StoreItem& row) {
  // Kept for the long press, which hands this number to the information box.
  itemID = static_cast<std::int32_t>(row.item);
  if (engine::Image* icon = itemIcon.Get()) {
    const auto* database = Velkin::Pallimor::ItemManager::Database();
    const auto& entry = database ? database->Item(row.item) : nullptr;
    // An unknown item, or no database, clears the picture rather than leaving the previous row's.
    icon->sprite = entry ? entry->icon() : nullptr;
  }
  if (engine::Text* count = itemNumber.Get())
    count->text = row.number > 1 ? platform::culture::FormatInt(row.number) : "";
}

void Item::Hide() {
  if (engine::Image* icon = itemIcon.Get()) {
    icon->color.a = 0;
    icon->raycastTarget = false;
  }
}
