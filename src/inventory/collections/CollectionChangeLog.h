#pragma once
// Which slots of a collection changed, so an add planner that shadows the collection can bring
// its copy up to date by reading only those slots. A reader keeps the mark it has read up to;
// when the log no longer reaches back that far, or the slots themselves were added, removed or
// replaced since, the reader loads the whole collection again.
#include <cstdint>
#include <vector>

namespace Velkin::Pallimor {

class CollectionChangeLog {
 public:
  uint64_t Mark() const { return base_ + slots_.size(); }
  // A slot's item, or what the planner sees of it (id, stack), changed.
  void Slot(uint32_t slot);
  // The slots were added, removed or replaced.
  void Everything();
  // Appends the slots changed since `mark` (repeats possible); false when only a whole load
  // can tell.
  bool Since(uint64_t mark, std::vector<uint32_t>& changed) const;

 private:
  std::vector<uint32_t> slots_;
  uint64_t base_ = 0;      // the mark of slots_[0]
  uint64_t replaced_ = 0;  // the mark of the last Everything
};

}  // namespace Velkin::Pallimor
