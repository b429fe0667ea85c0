/*
 * Keeps an item container's contents as a stored JSON text and puts them back. container()
 * searches the object's components on each call, and Save and Load do nothing when it finds none.
 * Where HasObjectSaver() holds, Save writes nothing and Load gives way once that saver has a value
 * of its own. Load turns records into items one by one, so a record without an item leaves a null
 * place.
 */
#include "inventory/saving/ContainerSaverLoaderBase.h"

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "inventory/collections/IInventoryItemContainer.h"
#include "inventory/framework/VelkinLogger.h"
#include "inventory/saving/JsonSaverKeys.h"
#include "inventory/saving/PlayerPrefsContainerSaverLoader.h"
#include "inventory/saving/StoredLimits.h"
#include "startup/prefs/GP_PlayerPrefs.h"

ENGINE_REGISTER_AS(Velkin::Pallimor::PlayerPrefsContainerSaverLoader,
                   "Velkin.Pallimor.PlayerPrefsContainerSaverLoader");

namespace Velkin::Pallimor {

IInventoryItemContainer* ContainerSaverLoaderBase::container() const {
  for (auto* component : gameObject().GetComponents<engine::Component>()) {
    if (auto* found = dynamic_cast<IInventoryItemContainer*>(component)) return found;
  }
  return nullptr;
}

std::string ContainerSaverLoaderBase::saveName() const {
  IInventoryItemContainer* c = container();
  return "Pallimor_Container_" + LowerWithUnderscores(c == nullptr ? std::string() : c->uniqueName());
}

void ContainerSaverLoaderBase::Save() {
  IInventoryItemContainer* c = container();
  if (c == nullptr || HasObjectSaver()) return;
  SaveItems(serializer.SerializeContainer(*c));
  General::VelkinLogger::Log("Saved container " + saveName());
}

void ContainerSaverLoaderBase::Load() {
  IInventoryItemContainer* c = container();
  if (c == nullptr) return;
  // Until a value exists under the object saver's key, the JSON text is still read, so contents
  // stored only as JSON are kept. A container named "Box 12" is checked under "Container_Box_12".
  if (HasObjectSaver() && GP_PlayerPrefs::HasKey("Container_" + BlanksAsUnderscores(c->uniqueName()))) return;
  const auto text = LoadItems();
  if (!text) return;
  const ItemContainerSerializationModel model = serializer.DeserializeContainer(*text);
  IInventoryItemContainer::Items places;
  const size_t records = StoredPlaces(model.items.size(), saveName());
  for (size_t i = 0; i < records; ++i) places.push_back(JsonItemsSerializer::ToItem(model.items[i]));
  c->items(std::move(places));
}

}  // namespace Velkin::Pallimor
