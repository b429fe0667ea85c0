#pragma once
// The container JSON saver on the preference store.
#include "inventory/saving/ContainerSaverLoaderBase.h"
#include "inventory/saving/PlayerPrefsItemsStore.h"

namespace Velkin::Pallimor {

class PlayerPrefsContainerSaverLoader : public ContainerSaverLoaderBase {
 public:
  void SaveItems(const std::string& serializedData) override {
    PlayerPrefsItemsStore::Write(saveName(), serializedData);
  }
  std::optional<std::string> LoadItems() override { return PlayerPrefsItemsStore::Read(saveName()); }
};

}  // namespace Velkin::Pallimor
