#include "inventory/collections/SlotIdIndex.h"

#include <algorithm>
#include <bit>

namespace Velkin::Pallimor {

void SlotIdIndex::Reset(uint32_t count) {
  ids_.assign(count, std::nullopt);
  slotsById_.clear();
  empty_.assign((static_cast<size_t>(count) + 63) / 64, ~uint64_t{0});
  if (count % 64 != 0) empty_.back() = (uint64_t{1} << (count % 64)) - 1;
  emptyCount_ = count;
}

void SlotIdIndex::Resize(uint32_t count) {
  const auto before = static_cast<uint32_t>(ids_.size());
  if (count < before) {
    for (uint32_t slot = count; slot < before; ++slot) {
      Set(slot, std::nullopt);
      MarkEmpty(slot, false);  // no bit stays set past the end
    }
    ids_.resize(count);
    empty_.resize((static_cast<size_t>(count) + 63) / 64);
  } else {
    ids_.resize(count);
    empty_.resize((static_cast<size_t>(count) + 63) / 64, 0);
    for (uint32_t slot = before; slot < count; ++slot) MarkEmpty(slot, true);
  }
}

void SlotIdIndex::Set(uint32_t slot, std::optional<uint32_t> id) {
  if (slot >= ids_.size() || ids_[slot] == id) return;
  if (const auto before = ids_[slot]) {
    auto found = slotsById_.find(*before);
    if (found != slotsById_.end()) {
      auto& slots = found->second;
      auto at = std::lower_bound(slots.begin(), slots.end(), slot);
      if (at != slots.end() && *at == slot) slots.erase(at);
      if (slots.empty()) slotsById_.erase(found);
    }
  }
  if (id) {
    auto& slots = slotsById_[*id];
    slots.insert(std::lower_bound(slots.begin(), slots.end(), slot), slot);
  }
  MarkEmpty(slot, !id);
  ids_[slot] = id;
}

void SlotIdIndex::MarkEmpty(uint32_t slot, bool empty) {
  uint64_t& word = empty_[slot / 64];
  const uint64_t bit = uint64_t{1} << (slot % 64);
  if (((word & bit) != 0) == empty) return;
  word ^= bit;
  if (empty) ++emptyCount_;
  else --emptyCount_;
}

const std::vector<uint32_t>& SlotIdIndex::SlotsOf(uint32_t id) const {
  static const std::vector<uint32_t> kNoSlots;
  auto found = slotsById_.find(id);
  return found == slotsById_.end() ? kNoSlots : found->second;
}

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
  return slot < count ? slot : kNone;
}

}  // namespace Velkin::Pallimor
