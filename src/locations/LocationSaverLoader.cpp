#include "locations/LocationSaverLoader.h"

#include <string>

#include "engine/GameObject.h"
#include "inventory/saving/CollectionSaverLoaderBase.h"
#include "inventory/saving/ObjectSaverLoader.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"
#include "startup/state/GameManager.h"

ENGINE_REGISTER(LocationSaverLoader);

void LocationSaverLoader::OnCreate() {
  ClaimInstance(false);
  if (PlayerPrefsX::GetBool("Die")) {
    DeleteInventory();
    PlayerPrefsX::SetBool("Die", false);
  }
}

void LocationSaverLoader::DeleteInventory() {
  if (engine::GameObject::Find("InventoryMain") == nullptr) return;
  for (const char* name : {"InventoryWindow", "CharacterWindow", "Skillbar"}) {
    engine::GameObject* holder = engine::GameObject::Find(name);
    if (holder == nullptr) continue;
    if (auto* framework = holder->GetComponent<Velkin::Pallimor::CollectionSaverLoaderBase>()) {
      GP_PlayerPrefs::DeleteKey(framework->saveName());
    }
    if (auto* saver = holder->GetComponent<Tessaro::Inventory::ObjectSaverLoader>()) {
      GP_PlayerPrefs::DeleteKey(saver->saveName());
    }
  }
}

bool LocationSaverLoader::Loaded() const {
  GameManager* game = GameManager::Instance();
  if (game == nullptr || game->CurrentLocation.empty()) return false;
  return !GP_PlayerPrefs::GetString("LocationSave" + game->CurrentLocation).empty();
}
