#pragma once
// The slots of a collection by what they hold: for each item id the slots holding it, in slot
// order, those of them whose stack has room, and which slots hold nothing. A collection keeps one
// over its real slots and the add planner one over each shadow, so finding the stacks of an item
// or a free slot costs what there is to find, not a walk over every slot (nor over every full
// stack of the item).
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Velkin::Pallimor {

class SlotIdIndex {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;

  // `count` slots, all holding nothing.
  void Reset(uint32_t count);
  // Keeps the first `count` slots; new ones hold nothing.
  void Resize(uint32_t count);
  // What a slot holds now (nothing for an empty slot) and whether its stack has room for more;
  // out-of-range slots are ignored.
  void Set(uint32_t slot, std::optional<uint32_t> id, bool room = false);

  uint32_t size() const { return static_cast<uint32_t>(ids_.size()); }
  std::optional<uint32_t> IdAt(uint32_t slot) const { return slot < ids_.size() ? ids_[slot] : std::nullopt; }
  // The slots holding `id`, in slot order.
  const std::vector<uint32_t>& SlotsOf(uint32_t id) const;
  // Those of them whose stack has room, in slot order.
  const std::vector<uint32_t>& SlotsWithRoom(uint32_t id) const;
  // The first slot at or after `from` that holds nothing, or kNone.
  uint32_t NextEmpty(uint32_t from) const { return Next(from, true); }
  // The first slot at or after `from` that holds something, or kNone.
  uint32_t NextHeld(uint32_t from) const { return Next(from, false); }
  uint32_t EmptyCount() const { return emptyCount_; }

 private:
  uint32_t Next(uint32_t from, bool empty) const;
  void MarkEmpty(uint32_t slot, bool empty);

  static void Insert(std::unordered_map<uint32_t, std::vector<uint32_t>>& lists, uint32_t id, uint32_t slot);
  static void Erase(std::unordered_map<uint32_t, std::vector<uint32_t>>& lists, uint32_t id, uint32_t slot);
  static const std::vector<uint32_t>& Find(const std::unordered_map<uint32_t, std::vector<uint32_t>>& lists,
                                           uint32_t id);

  std::vector<std::optional<uint32_t>> ids_;
  std::vector<bool> room_;
  std::unordered_map<uint32_t, std::vector<uint32_t>> slotsById_;
  std::unordered_map<uint32_t, std::vector<uint32_t>> roomById_;
  std::vector<uint64_t> empty_;  // one bit per slot
  uint32_t emptyCount_ = 0;
};

}  // namespace Velkin::Pallimor
