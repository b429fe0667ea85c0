#pragma once
// Saves the items of one object as a text value in the preference store and rebuilds them:
// a collection under "Collection_" + its name, a placed box under "Container_" + its unique
// name, a crafting station's two grids under its unique name + " ItemsCollection" and
// " RewardItemsCollection" (blanks stored as "_"), and the start of its running craft under
// the unique name + "_Dat".
//
// A value is entries joined by ";", each "ID=<id>&index=<i>&amount=<n>&durability=<wear>"
// (see SavedItemEntry). Entries that cannot be read (an unknown id, a place past the end, a
// number that does not parse, an empty entry) are skipped with a log line; the rest load. A
// value is read up to the places a collection may have (ItemCollectionBase::kMaxSize), the rest
// skipped with one line, and a stack above its item's stack size is cut to it (StoredLimits).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "crafting/CraftingLayoutTrigger.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "inventory/collections/ItemCollectionBase.h"
#include "inventory/loot/ItemsLooting.h"

namespace Velkin::Pallimor {
class IInventoryItemContainer;
}  // namespace Velkin::Pallimor

namespace Tessaro::Inventory {

class ObjectSaverLoader : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnBegin() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  // The collection value of this object, called at the object's begin step.
  void Load();
  // Writes every value this object owns (collection, container, station grids).
  void Save();
  // Names a box or station placed at run time once: its name gets the date-and-random suffix.
  void SetUniqueName();
  // Names and loads a placed box or station with its stored unique name.
  void LoadBuiltObject(const std::string& uniqueName);
  void SaveCraftingProgress(std::int32_t dat);
  std::int32_t LoadCraftingProgress() const;

  // The saved items of a placed box (box true) or station, in key and entry order.
  static std::vector<ItemsLooting> GetSaved(const std::string& uniqueName, bool box);
  // Removes the first saved item of that ID; true when one was removed.
  static bool CutItemFromSaved(const std::string& uniqueName, std::int32_t itemID, bool box);
  // The name with every blank as "_".
  static std::string GetNameItemsCollection(std::string_view uName);

  // Keys.
  std::string saveName() const { return GetNameItemsCollection(_saveName); }
  std::string saveNameItemsCollection() const;
  std::string saveNameRewardItemsCollection() const;
  std::string saveNameCraftingDat() const;

  // The parts on the same object: the collection looked up by Load, the box and station by
  // SetUniqueName. The box is the world container itself, which is the object's item container.
  engine::Ref<Velkin::Pallimor::ItemCollectionBase> collection;
  Velkin::Pallimor::IInventoryItemContainer* container() const;
  Velkin::Pallimor::IInventoryItemContainer* box() const { return container(); }
  engine::Ref<Velkin::Pallimor::CraftingLayoutTrigger> craftingLayout;
  std::string _saveName;

 private:
  void LoadCollection();
  void LoadContainer();
  void LoadCollectionCrafting(const std::string& saveNameCollection,
                              Velkin::Pallimor::ItemCollectionBase* grid, bool resize);
  void LookUpParts();

  engine::Ref<engine::Component> container_;
};

}  // namespace Tessaro::Inventory
