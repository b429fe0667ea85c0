/*
 * Keeps the item id of each slot and derives from it slot lists per id and a bitmap of empty
 * slots. After Reset, changes go through Set, which compares the slot's old state with the new one
 * and touches just the lookups that differ. Queries return a stored list or scan the bitmap a word
 * at a time.
 */
#include "inventory/collections/SlotIdIndex.h"

#include <algorithm>
#include <bit>

namespace Velkin::Pallimor {

void SlotIdIndex::Reset(uint32_t count) {
  ids_.assign(count, std::nullopt);
  room_.assign(count, false);
  slotsById_.clear();
  roomById_.clear();
  empty_.assign((static_cast<size_t>(count) + 63) / 64, ~uint64_t{0});
  // With 70 slots the second word gets (1 << 6) - 1, six set bits, so the bitmap agrees with
  // emptyCount_.
  if (count % 64 != 0) empty_.back() = (uint64_t{1} << (count % 64)) - 1;
  emptyCount_ = count;
}

void SlotIdIndex::Resize(uint32_t count) {
  const auto before = static_cast<uint32_t>(ids_.size());
  if (count < before) {
    for (uint32_t slot = count; slot < before; ++slot) {
      // Takes the slot out of the id lists and counts it as empty; the next call takes it off
      // emptyCount_ again.
      Set(slot, std::nullopt);
      MarkEmpty(slot, false);  // no bit stays set past the end
    }
    ids_.resize(count);
    room_.resize(count);
    empty_.resize((static_cast<size_t>(count) + 63) / 64);
  } else {
    ids_.resize(count);
    room_.resize(count, false);
    // New words start at 0 so that MarkEmpty sees each bit change and counts the slot.
    empty_.resize((static_cast<size_t>(count) + 63) / 64, 0);
    for (uint32_t slot = before; slot < count; ++slot) MarkEmpty(slot, true);
  }
}

void SlotIdIndex::Set(uint32_t slot, std::optional<uint32_t> id, bool room) {
  if (slot >= ids_.size()) return;
  room = room && id.has_value();
  const std::optional<uint32_t> before = ids_[slot];
  if (before == id && room_[slot] == room) return;
  // Runs while ids_ and room_ still hold the old state. A stack of the same id that fills up
  // leaves roomById_ here and keeps its place in slotsById_.
  if (before && room_[slot]) Erase(roomById_, *before, slot);
  if (before != id) {
    if (before) Erase(slotsById_, *before, slot);
    if (id) Insert(slotsById_, *id, slot);
  }
  if (room) Insert(roomById_, *id, slot);
  room_[slot] = room;
  MarkEmpty(slot, !id);
  ids_[slot] = id;
}

void SlotIdIndex::Insert(std::unordered_map<uint32_t, std::vector<uint32_t>>& lists, uint32_t id,
                         uint32_t slot) {
  auto& slots = lists[id];
  slots.insert(std::lower_bound(slots.begin(), slots.end(), slot), slot);
}

void SlotIdIndex::Erase(std::unordered_map<uint32_t, std::vector<uint32_t>>& lists, uint32_t id,
                        uint32_t slot) {
  auto found = lists.find(id);
  if (found == lists.end()) return;
  auto& slots = found->second;
  auto at = std::lower_bound(slots.begin(), slots.end(), slot);
  if (at != slots.end() && *at == slot) slots.erase(at);
  // Dropping the list ends the life of any reference SlotsOf or SlotsWithRoom gave out to it.
  if (slots.empty()) lists.erase(found);
}

void SlotIdIndex::MarkEmpty(uint32_t slot, bool empty) {
  uint64_t& word = empty_[slot / 64];
  const uint64_t bit = uint64_t{1} << (slot % 64);
  if (((word & bit) != 0) == empty) return;
  word ^= bit;
  if (empty) ++emptyCount_;
  else --emptyCount_;
}

const std::vector<uint32_t>& SlotIdIndex::Find(
    const std::unordered_map<uint32_t, std::vector<uint32_t>>& lists, uint32_t id) {
  static const std::vector<uint32_t> kNoSlots;
  auto found = lists.find(id);
  return found == lists.end() ? kNoSlots : found->second;
}

const std::vector<uint32_t>& SlotIdIndex::SlotsOf(uint32_t id) const { return Find(slotsById_, id); }

const std::vector<uint32_t>& SlotIdIndex::SlotsWithRoom(uint32_t id) const { return Find(roomById_, id); }

uint32_t SlotIdIndex::Next(uint32_t from, bool empty) const {
  const auto count = static_cast<uint32_t>(ids_.size());
  if (from >= count) return kNone;
  size_t word = from / 64;
  uint64_t bits = empty ? empty_[word] : ~empty_[word];
  bits &= ~uint64_t{0} << (from % 64);
  while (bits == 0) {
    if (++word == empty_.size()) return kNone;
    bits = empty ? empty_[word] : ~empty_[word];
  }
  const auto slot = static_cast<uint32_t>(word * 64 + static_cast<size_t>(std::countr_zero(bits)));
  // Inverted, the last word also has bits set past the end: with 70 empty slots NextHeld finds bit
  // 6 of word 1, slot 70, which becomes kNone here.
  return slot < count ? slot : kNone;
}

}  // namespace Velkin::Pallimor
