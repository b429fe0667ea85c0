#pragma once
// Saves the collection on the same object as JSON under "Pallimor_Collection_" + its name in
// lower case with blanks as "_" (names are lowered letter by letter in ASCII).
#include "inventory/saving/SaverLoaderBase.h"

namespace Velkin::Pallimor {

class ItemCollectionBase;

class CollectionSaverLoaderBase : public SaverLoaderBase {
 public:
  std::string saveName() const override;
  void Save() override;
  void Load() override;

 protected:
  ItemCollectionBase* collection() const;
};

}  // namespace Velkin::Pallimor
