/*
 * Registers the attachment point marker and describes its two fields by name.
 */
#include "starterkit/character/inventory/ItemEmbedSlot.h"

ENGINE_REGISTER(ItemEmbedSlot);

void ItemEmbedSlot::Describe(engine::TypeDescription& t) {
  t.Field("Item", &ItemEmbedSlot::Item);
  t.Field("Active", &ItemEmbedSlot::Active);
}
