#pragma once
// Marks a component that fills the item container on its object; the container then leaves
// the items it finds to the generator instead of copying its scene presets itself.
namespace Velkin::Pallimor {

class IInventoryItemContainerGenerator {
 public:
  virtual ~IInventoryItemContainerGenerator() = default;
};

}  // namespace Velkin::Pallimor
