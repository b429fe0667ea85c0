#pragma once
// The collection JSON saver on the preference store.
#include "inventory/saving/CollectionSaverLoaderBase.h"
#include "inventory/saving/PlayerPrefsItemsStore.h"

namespace Velkin::Pallimor {

class PlayerPrefsCollectionSaverLoader : public CollectionSaverLoaderBase {
 public:
  void SaveItems(const std::string& serializedData) override {
    PlayerPrefsItemsStore::Write(saveName(), serializedData);
  }
  std::optional<std::string> LoadItems() override { return PlayerPrefsItemsStore::Read(saveName()); }
};

}  // namespace Velkin::Pallimor
