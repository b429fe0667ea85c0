#pragma once
// The saved building of the home base, kept as an XML file in the persistent data folder. So
// far its place and its reading; the building itself comes with base building.
#include <filesystem>
#include <string_view>
#include <vector>

#include "building/file/BuildingItem.h"

class BuildingCollection {
 public:
  // The file's name inside the persistent data folder.
  static constexpr std::string_view kFileName = "BuildingCollection.xml";
  // The persistent data folder + "BuildingCollection.xml".
  static std::filesystem::path FilePath();
  // Reads the file anew; a missing, empty or unreadable file gives an empty collection and is
  // left untouched.
  static BuildingCollection Load();
  // Writes the item's durability into its entry of the file (matched by key), leaving the rest
  // of the file as it is; false when the file or the entry is missing or the write fails.
  static bool SaveDurability(const BuildingItem& item);

  // Every built item, in the order of building.
  std::vector<BuildingItem> buildingItems;
};
