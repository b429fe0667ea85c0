#include "inventory/collections/CollectionChangeLog.h"

#include <cstddef>

namespace Velkin::Pallimor {
namespace {
// Readers further behind than this load the whole collection, which costs about as much.
constexpr size_t kKept = 4096;
}  // namespace

void CollectionChangeLog::Slot(uint32_t slot) {
  if (slots_.size() >= 2 * kKept) {
    slots_.erase(slots_.begin(), slots_.begin() + static_cast<std::ptrdiff_t>(kKept));
    base_ += kKept;
  }
  slots_.push_back(slot);
}

void CollectionChangeLog::Everything() {
  base_ = Mark() + 1;
  slots_.clear();
  replaced_ = base_;
}

bool CollectionChangeLog::Since(uint64_t mark, std::vector<uint32_t>& changed) const {
  if (mark < replaced_ || mark < base_ || mark > Mark()) return false;
  changed.insert(changed.end(), slots_.begin() + static_cast<std::ptrdiff_t>(mark - base_), slots_.end());
  return true;
}

}  // namespace Velkin::Pallimor
