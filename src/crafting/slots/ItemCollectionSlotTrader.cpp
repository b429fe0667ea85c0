/*
 * Draws a trade cell as the held amount over the asked amount, with the name and icon following
 * the held item. Repaint replaces the base slot's drawing and does not call it, so anything the
 * base paints has to be painted here too. The asked amount is text joined in as it stands, and a
 * change to it shows at the next Repaint.
 */
#include "crafting/slots/ItemCollectionSlotTrader.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inventory/items/InventoryItemBase.h"

namespace Tessaro::Inventory {

namespace {

void ShowTraderPart(engine::Component* part, bool shown) {
  if (part != nullptr && part->gameObject().ActiveSelf() != shown) part->gameObject().SetActive(shown);
}

}  // namespace

void ItemCollectionSlotTrader::Describe(engine::TypeDescription& t) {
  ItemCollectionSlot::Describe(t);
  t.Field("iconInfo", &ItemCollectionSlotTrader::iconInfo);
  t.Field("amountInfo", &ItemCollectionSlotTrader::amountInfo);
}

void ItemCollectionSlotTrader::Repaint() {
  const ItemPtr& held = item();
  if (engine::Text* amount = amountText.Get()) {
    amount->text = (held ? std::to_string(held->currentStackSize()) : std::string("0")) + "/" + amountInfo;
    ShowTraderPart(amount, true);
  }
  if (engine::Text* name = itemName.Get()) {
    if (held) name->text = held->name();
    ShowTraderPart(name, static_cast<bool>(held));
  }
  if (engine::Image* image = icon.Get()) {
    if (held) {
      image->sprite = held->icon();
      ShowTraderPart(image, true);
    } else if (disableIconWhenEmpty) {
      ShowTraderPart(image, false);
    } else {
      image->sprite = startIconSprite;
      ShowTraderPart(image, startIconSprite != nullptr);
    }
    // An assigned iconInfo overrides the choice above, so the icon's object stays active in an
    // empty cell too.
    if (iconInfo) ShowTraderPart(image, true);
  }
}

}  // namespace Tessaro::Inventory

ENGINE_REGISTER_AS(Tessaro::Inventory::ItemCollectionSlotTrader,
                   "Tessaro.Inventory.ItemCollectionSlotTrader");
