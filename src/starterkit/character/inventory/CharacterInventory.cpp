/*
 * Keeps a character's bag and the items it wears, and feeds the worn items' values into its combat
 * stats. ItemSlots is the bag; ItemsEquiped runs parallel to ItemEmbedSlot, the points where the
 * visible copies hang, so one index means the same place in both. Adding a new item tries to wear
 * it at once, and removing one takes it off. OnFrame recomputes the stats from the active worn
 * slots and, on the owning peer, sends the worn set as text, which InventoryUpdate applies on the
 * others.
 */
#include "starterkit/character/inventory/CharacterInventory.h"

#include <charconv>

#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/network/NetworkIdentity.h"
#include "engine/network/PeerNetwork.h"
#include "platform/Services.h"
#include "starterkit/character/attacks/CharacterAttack.h"
#include "starterkit/character/attacks/MissileBase.h"
#include "starterkit/character/core/CharacterSystem.h"
#include "starterkit/character/inventory/ItemInventory.h"
#include "starterkit/character/stats/CharacterStatus.h"

ENGINE_REGISTER(CharacterInventory);

namespace {

// Keeps empty parts: "4,7," gives "4", "7" and "", and an empty text gives one empty part. The
// views point into the caller's text, which must outlive them.
std::vector<std::string_view> SplitEquipment(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    parts.push_back(
        text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) return parts;
    start = comma + 1;
  }
}

// The whole text must be a number that fits: "12" gives 12, while "", "12x" and an overflowing
// value give none.
std::optional<int32_t> ParseEquipmentIndex(std::string_view text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

void CharacterInventory::Describe(engine::TypeDescription& t) {
  t.Field("ItemEmbedSlot", &CharacterInventory::ItemEmbedSlot);
  t.Field("Money", &CharacterInventory::Money);
  t.Remote("InventoryUpdate", &CharacterInventory::InventoryUpdate, engine::RemoteSender::Owner);
}

// Fills ItemsEquiped with one placeholder per embed point, so the later code can index both lists
// alike.
void CharacterInventory::OnCreate() {
  characterSystem = gameObject().GetComponent<CharacterSystem>();
  itemManager = engine().FindObjectOfType<::ItemManager>();
  ItemsEquiped.clear();
  for (size_t i = 0; i < ItemEmbedSlot.size(); ++i) ItemsEquiped.push_back(std::make_shared<ItemSlot>());
}

// Null means the item cannot be worn: there is no item manager, no prototype, or no ItemInventory
// on the prototype. Callers then skip the item.
const ItemInventory* CharacterInventory::WearableOf(int32_t itemIndex) const {
  ::ItemManager* items = itemManager.Get();
  if (items == nullptr) return nullptr;
  engine::GameObject* prototype = items->Prototype(itemIndex);
  return prototype != nullptr ? prototype->GetComponent<ItemInventory>() : nullptr;
}

ItemSlotPtr CharacterInventory::FirstOf(int32_t itemIndex) const {
  for (const auto& slot : ItemSlots) {
    if (slot->Index == itemIndex) return slot;
  }
  return nullptr;
}

// An item already in the bag only grows its stack and is not put on again. The sum is made in 64
// bits and clamped, so a large stack cannot wrap around.
void CharacterInventory::AddItem(int32_t itemIndex, int32_t num) {
  if (ItemSlotPtr slot = FirstOf(itemIndex)) {
    slot->Num = CharacterStatus::Clamped(int64_t{slot->Num} + num);
    return;
  }
  auto slot = std::make_shared<ItemSlot>(ItemSlot{itemIndex, num, true});
  ItemSlots.push_back(slot);
  // The bag and ItemsEquiped now share this slot object, so a change to Active or Num shows in
  // both.
  EquipItem(slot);
}

int32_t CharacterInventory::GetItemNum(int32_t itemIndex) const {
  const ItemSlotPtr slot = FirstOf(itemIndex);
  return slot ? slot->Num : 0;
}

// Puts the item on the embed point its own prototype names. Each check comes before any change, so
// an item that cannot be worn leaves the current one in place.
void CharacterInventory::EquipItem(const ItemSlotPtr& slot) {
  if (!slot) return;
  ::ItemManager* items = itemManager.Get();
  if (items == nullptr || items->Item(slot->Index) == nullptr) return;
  const ItemInventory* wearable = WearableOf(slot->Index);
  if (wearable == nullptr) return;
  const int32_t e = wearable->ItemEmbedSlotIndex;
  if (e < 0 || static_cast<size_t>(e) >= ItemEmbedSlot.size() ||
      static_cast<size_t>(e) >= ItemsEquiped.size())
    return;
  engine::GameObject* point = ItemEmbedSlot[static_cast<size_t>(e)].Get();
  if (point == nullptr) return;
  engine::GameObject* copy =
      engine().Templates().Instantiate(items->Item(slot->Index)->ItemPrefab, point->transform().Position(),
                                       point->transform().Rotation(), nullptr);
  if (copy == nullptr) return;
  // The old item goes only once the new copy exists, and before the copy is parented, or the copy
  // would be removed along with it.
  removeAllChild(point);
  // The local scale is read before parenting and written back after, so the item keeps its own
  // whatever the embed point's scale.
  const glm::vec3 scale = copy->transform().LocalScale();
  copy->SetParent(point, true);
  copy->transform().LocalScale(scale);
  ItemsEquiped[static_cast<size_t>(e)] = slot;
  slot->Active = true;
}

void CharacterInventory::EquipItem(int32_t slotIndex) {
  if (slotIndex < 1 || static_cast<size_t>(slotIndex) >= ItemSlots.size()) return;
  EquipItem(ItemSlots[static_cast<size_t>(slotIndex)]);
}

// Looks at what ItemsEquiped holds rather than at the given slot's Active, because EquipItem
// replaces an entry without clearing the old slot's flag. The match is by item index, so a
// separate slot object for the same item also counts as worn.
bool CharacterInventory::CheckEquiped(const ItemSlotPtr& slot) const {
  if (!slot || !itemManager || itemManager->Item(slot->Index) == nullptr) return false;
  const ItemInventory* wearable = WearableOf(slot->Index);
  if (wearable == nullptr) return false;
  const int32_t e = wearable->ItemEmbedSlotIndex;
  if (e < 0 || static_cast<size_t>(e) >= ItemsEquiped.size()) return false;
  const ItemSlotPtr& worn = ItemsEquiped[static_cast<size_t>(e)];
  return worn && worn->Active && worn->Index == slot->Index;
}

// Clears the embed point the item belongs to without asking whether this item is the one there.
// Callers check CheckEquiped first, or another item on that point would come off. The entry stays
// in ItemsEquiped with Active false.
void CharacterInventory::UnEquipItem(const ItemSlotPtr& slot) {
  if (!slot || !itemManager || itemManager->Item(slot->Index) == nullptr) return;
  const ItemInventory* wearable = WearableOf(slot->Index);
  if (wearable == nullptr) return;
  const int32_t e = wearable->ItemEmbedSlotIndex;
  if (e < 0 || static_cast<size_t>(e) >= ItemEmbedSlot.size() ||
      static_cast<size_t>(e) >= ItemsEquiped.size())
    return;
  removeAllChild(ItemEmbedSlot[static_cast<size_t>(e)].Get());
  if (ItemsEquiped[static_cast<size_t>(e)]) ItemsEquiped[static_cast<size_t>(e)]->Active = false;
}

void CharacterInventory::UnEquipAll() {
  for (size_t i = 0; i < ItemEmbedSlot.size(); ++i) {
    removeAllChild(ItemEmbedSlot[i].Get());
    if (i < ItemsEquiped.size() && ItemsEquiped[i]) ItemsEquiped[i]->Active = false;
  }
}

// Takes the slot out of the bag by pointer identity and leaves any worn copy alone; taking that
// off is up to the caller.
void CharacterInventory::Drop(const ItemSlotPtr& slot) { std::erase(ItemSlots, slot); }

void CharacterInventory::RemoveItem(int32_t itemIndex, int32_t num) {
  platform::DevLog("Remove");
  // A pointer of its own keeps the slot alive after Drop, for the worn check below.
  const ItemSlotPtr slot = FirstOf(itemIndex);
  if (!slot) return;
  if (slot->Num > 0) {
    // Removing more than is held empties the slot: 3 less 5 is below zero, so it is dropped.
    slot->Num = CharacterStatus::Clamped(int64_t{slot->Num} - num);
    if (slot->Num <= 0) Drop(slot);
  }
  if (CheckEquiped(slot)) UnEquipItem(slot);
}

void CharacterInventory::RemoveItem(const ItemSlotPtr& slot, int32_t num) {
  if (!slot) return;
  // Unlike the overload by item index, asking for more than is held takes nothing: 3 with num 5
  // stays 3.
  if (slot->Num >= num) {
    slot->Num = CharacterStatus::Clamped(int64_t{slot->Num} - num);
    if (slot->Num <= 0) Drop(slot);
  }
  if (CheckEquiped(slot)) UnEquipItem(slot);
}

// Worn items come off while their slots are still at hand; clearing the bag alone would leave
// their copies on the embed points. Worn items with no matching bag slot stay on.
void CharacterInventory::RemoveAllItem() {
  const auto bag = ItemSlots;
  for (const auto& slot : bag) {
    if (CheckEquiped(slot)) UnEquipItem(slot);
  }
  ItemSlots.clear();
}

void CharacterInventory::UseItem(const ItemSlotPtr& slot) {
  if (!slot || !itemManager) return;
  const ItemCollector* item = itemManager->Item(slot->Index);
  // An item without stock or without a prefab is refused here, before anything is created or
  // spent.
  if (item == nullptr || slot->Num <= 0 || item->ItemPrefab.empty()) return;
  engine().Templates().Instantiate(item->ItemPrefab, transform().Position(), transform().Rotation(),
                                   &gameObject());
  RemoveItem(slot, 1);
}

// Looking at the first match is enough because AddItem keeps one slot per item. An empty slot
// counts as not found.
int32_t CharacterInventory::FindSlotIndexFromItem(int32_t itemIndex) const {
  for (size_t i = 0; i < ItemSlots.size(); ++i) {
    if (ItemSlots[i]->Index == itemIndex) return ItemSlots[i]->Num > 0 ? static_cast<int32_t>(i) : -1;
  }
  return -1;
}

bool CharacterInventory::IsExist(int32_t itemIndex) const { return GetItemNum(itemIndex) > 0; }

int32_t CharacterInventory::FindNumberFromItem(int32_t itemIndex) const { return GetItemNum(itemIndex); }

const ItemCollector* CharacterInventory::GetItemFromSlot(int32_t slotIndex) const {
  if (slotIndex < 0 || static_cast<size_t>(slotIndex) >= ItemSlots.size() || !itemManager) return nullptr;
  const ItemSlotPtr& slot = ItemSlots[static_cast<size_t>(slotIndex)];
  return slot->Num < 1 ? nullptr : itemManager->Item(slot->Index);
}

// Accepts null, so callers can pass an embed point unchecked. The child list is copied first, so
// removals cannot disturb the loop.
void CharacterInventory::removeAllChild(engine::GameObject* parent) {
  if (parent == nullptr) return;
  const auto children = parent->Children();
  for (engine::GameObject* child : children) parent->engine().Remove(child);
}

// Writes all indices, then all flags, each followed by a comma: item 4 worn and item 7 taken off
// give "4,7,|True,False,". ReadItemEquipCharData expects this form.
std::string CharacterInventory::GetItemEquipCharData() const {
  std::string indices;
  std::string flags;
  for (const auto& slot : ItemsEquiped) {
    indices += std::to_string(slot ? slot->Index : 0) + ",";
    flags += (slot && slot->Active) ? "True," : "False,";
  }
  return indices + "|" + flags;
}

// Checks the whole text before changing anything, so a refused message leaves the equipment as it
// was. It needs exactly one "|", equally many parts on both sides, and indices the item manager
// knows.
bool CharacterInventory::ReadItemEquipCharData(const std::string& data) {
  const size_t bar = data.find('|');
  if (bar == std::string::npos || data.find('|', bar + 1) != std::string::npos) return false;
  const auto indices = SplitEquipment(std::string_view(data).substr(0, bar));
  const auto flags = SplitEquipment(std::string_view(data).substr(bar + 1));
  if (indices.size() != flags.size()) return false;
  std::vector<std::optional<int32_t>> parsed(indices.size());
  for (size_t k = 0; k < indices.size(); ++k) {
    if (indices[k].empty() || flags[k].empty()) continue;  // the trailing "," gives one
    parsed[k] = ParseEquipmentIndex(indices[k]);
    if (!parsed[k] || !itemManager || itemManager->Item(*parsed[k]) == nullptr) return false;
  }
  // Entries beyond the local embed points are ignored, and blank ones leave their place unchanged.
  for (size_t k = 0; k < indices.size() && k < ItemsEquiped.size() && k < ItemEmbedSlot.size(); ++k) {
    if (!parsed[k]) continue;
    // A new slot, separate from the bag, so applying the received set does not alter bag slots or
    // their counts.
    auto slot = std::make_shared<ItemSlot>();
    ItemsEquiped[k] = slot;
    if (flags[k] == "True") {
      *slot = ItemSlot{*parsed[k], 1, true};
      EquipItem(slot);
    } else if (flags[k] == "False") {
      *slot = ItemSlot{*parsed[k], 1, false};
      removeAllChild(ItemEmbedSlot[k].Get());
    }
  }
  return true;
}

// The owner sends its set every frame; comparing first avoids destroying and rebuilding the
// visible items when nothing has changed.
void CharacterInventory::InventoryUpdate(const std::string& data) {
  if (data != GetItemEquipCharData()) ReadItemEquipCharData(data);
}

// Fires one missile from each active ranged weapon that has one. It starts at the weapon's embed
// point but flies along the character's facing, and carries the owner and the weapon's own damage.
void CharacterInventory::InventoryRangeOption() {
  if (!itemManager) return;
  for (size_t i = 0; i < ItemsEquiped.size() && i < ItemEmbedSlot.size(); ++i) {
    const ItemSlotPtr& slot = ItemsEquiped[i];
    engine::GameObject* point = ItemEmbedSlot[i].Get();
    if (!slot || !slot->Active || point == nullptr) continue;
    const ItemInventory* weapon = WearableOf(slot->Index);
    if (weapon == nullptr || weapon->Type != WeaponType::Ranged || weapon->Missle.empty()) continue;
    auto* copy = engine().Templates().Instantiate(weapon->Missle, point->transform().Position(),
                                                  glm::quat(1, 0, 0, 0), nullptr);
    if (copy == nullptr) continue;
    copy->transform().Forward(transform().Forward());
    if (auto* missile = copy->GetComponent<MissileBase>()) {
      missile->Owner = &gameObject();
      missile->Damage = weapon->Damage;
    }
  }
}

// Rebuilds the totals from zero each frame, so an item taken off stops counting without any undo
// step. Worn items with damage 5 and 3 give DamageInventory 8.
void CharacterInventory::OnFrame() {
  IsArmed = false;
  if (ItemEmbedSlot.empty() || !itemManager || !characterSystem) return;
  ItemCount = static_cast<int32_t>(ItemSlots.size());
  auto* stats = gameObject().GetComponent<CharacterStatus>();
  auto* attack = gameObject().GetComponent<CharacterAttack>();
  // Back to 1 before the loop, so the speed of a weapon no longer worn does not linger.
  if (stats != nullptr) stats->AttackSpeedInventory = 1;
  int64_t damage = 0;
  int64_t defend = 0;
  for (size_t i = 0; i < ItemEmbedSlot.size() && i < ItemsEquiped.size(); ++i) {
    const ItemSlotPtr& slot = ItemsEquiped[i];
    if (!slot || !slot->Active) continue;
    const ItemInventory* item = WearableOf(slot->Index);
    if (item == nullptr) continue;
    damage += item->Damage;
    defend += item->Defend;
    // Every worn item adds to the totals, but only a primary weapon arms the character and sets
    // weapon type, speed, distance and sounds. With several, the last in embed order wins.
    if (!item->PrimaryWeapon) continue;
    IsArmed = true;
    if (stats != nullptr) {
      stats->PrimaryWeaponType = item->Type;
      stats->AttackSpeedInventory = item->SpeedAttack;
      stats->PrimaryWeaponDistance = item->Distance;
      stats->SoundLaunch = item->SoundLaunch;
    }
    if (attack != nullptr) attack->SoundHit = item->SoundHit;
  }
  if (stats != nullptr) {
    // Summed in 64 bits and clamped once at the end, so the additions cannot overflow on the way.
    stats->DamageInventory = CharacterStatus::Clamped(damage);
    stats->DefendInventory = CharacterStatus::Clamped(defend);
  }
  auto* net = engine().FindModule<engine::PeerNetwork>();
  if (net == nullptr || net->Offline()) return;
  auto* identity = gameObject().GetComponent<engine::NetworkIdentity>();
  // Just the owning peer sends, so the copies elsewhere follow it and do not send sets of their
  // own.
  if (identity != nullptr && identity->IsMine())
    net->Call(*identity, "InventoryUpdate", engine::CallTarget::Others, {GetItemEquipCharData()});
}
