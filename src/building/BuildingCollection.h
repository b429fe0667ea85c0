#pragma once
// The saved building of the home base, kept as a file in the persistent data folder. So far the
// file's place; the building itself comes with base building.
#include <filesystem>
#include <string_view>

class BuildingCollection {
 public:
  // The file's name inside the persistent data folder.
  static constexpr std::string_view kFileName = "BuildingCollection.xml";
  // The persistent data folder + "BuildingCollection.xml".
  static std::filesystem::path FilePath();
};
