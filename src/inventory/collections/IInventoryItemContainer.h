#pragma once
// An object that holds a fixed array of item places (a world box): its places may be empty.
// Its unique name keys its saved contents.
#include <memory>
#include <string>
#include <vector>

namespace Velkin::Pallimor {

class InventoryItemBase;

class IInventoryItemContainer {
 public:
  using Items = std::vector<std::shared_ptr<InventoryItemBase>>;

  virtual ~IInventoryItemContainer() = default;

  virtual const std::string& uniqueName() const = 0;
  virtual void uniqueName(std::string value) = 0;
  // The places in order; a null entry is an empty place.
  virtual const Items& items() const = 0;
  virtual void items(Items value) = 0;
};

}  // namespace Velkin::Pallimor
