// A kit character's equipment text from a peer ("4,0,0,|True,False,False,"), read onto the
// shipped hero with the shipped item table; what it takes reads back as it writes.
#include <filesystem>

#include "FuzzInputs.h"
#include "FuzzServices.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/resources/Resources.h"
#include "starterkit/character/inventory/CharacterInventory.h"

namespace fuzz {

void EquipmentText(std::string_view bytes) {
  FuzzServices services;
  engine::Engine engine;
  const auto content = std::filesystem::path(VORLANE_SOURCE_DIR) / "content";
  engine.Module<engine::Resources>().ContentRoot(content);
  engine.Scenes().ContentRoot(content);
  engine.Templates().Instantiate("Kit/ItemManager");
  auto* hero = engine.Templates().Instantiate("Kit/Hero");
  if (hero == nullptr) return;
  auto* bag = hero->GetComponent<CharacterInventory>();
  engine.Step(0.02f);
  if (!bag->ReadItemEquipCharData(std::string(bytes))) return;
  engine.Step(0.02f);
  const std::string written = bag->GetItemEquipCharData();
  Check(bag->ReadItemEquipCharData(written), "the written equipment text is refused");
  Check(bag->GetItemEquipCharData() == written, "the equipment text changes when read again");
}

}  // namespace fuzz
