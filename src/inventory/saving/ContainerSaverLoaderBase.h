#pragma once
// Saves the item container on the same object as JSON under "Pallimor_Container_" + its unique
// name in lower case with blanks as "_".
#include "inventory/saving/SaverLoaderBase.h"

namespace Velkin::Pallimor {

class IInventoryItemContainer;

class ContainerSaverLoaderBase : public SaverLoaderBase {
 public:
  std::string saveName() const override;
  void Save() override;
  void Load() override;

 protected:
  IInventoryItemContainer* container() const;
};

}  // namespace Velkin::Pallimor
