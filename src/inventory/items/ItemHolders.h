#pragma once
// The collection slots that hold an item, so a change of the item that the add planners see
// (its id or stack size) reaches those collections. Never copied with the item: a copy is in no
// slot yet.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
struct ObjectControl;
}

namespace Velkin::Pallimor {

class ItemCollectionBase;

class ItemHolders {
 public:
  ItemHolders() = default;
  ItemHolders(const ItemHolders&) {}
  ItemHolders& operator=(const ItemHolders&) { return *this; }

  void Add(const ItemCollectionBase& collection, uint32_t slot);
  void Remove(const ItemCollectionBase& collection, uint32_t slot);
  // Tells each holding collection that its slot changed.
  void Notify() const;

 private:
  struct Holder {
    std::shared_ptr<engine::ObjectControl> collection;  // reads as gone once the collection is freed
    uint32_t slot = 0;
  };
  std::vector<Holder> holders_;
};

}  // namespace Velkin::Pallimor
