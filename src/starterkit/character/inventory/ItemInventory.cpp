/*
 * Registers the wearable item component and describes each field under its member's name; Missle
 * is also named as a template resource, because its string is a template path and not free text.
 */
#include "starterkit/character/inventory/ItemInventory.h"

ENGINE_REGISTER(ItemInventory);

void ItemInventory::Describe(engine::TypeDescription& t) {
  t.Field("Damage", &ItemInventory::Damage);
  t.Field("Defend", &ItemInventory::Defend);
  t.Field("Distance", &ItemInventory::Distance);
  t.Field("Type", &ItemInventory::Type);
  t.Field("Missle", &ItemInventory::Missle);
  t.Names("Missle", engine::ResourceKind::Template);
  t.Field("ItemEmbedSlotIndex", &ItemInventory::ItemEmbedSlotIndex);
  t.Field("SoundHit", &ItemInventory::SoundHit);
  t.Field("SoundLaunch", &ItemInventory::SoundLaunch);
  t.Field("SpeedAttack", &ItemInventory::SpeedAttack);
  t.Field("PrimaryWeapon", &ItemInventory::PrimaryWeapon);
}
