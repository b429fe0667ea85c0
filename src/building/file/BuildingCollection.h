#pragma once
// The saved building of the home base: "BuildingCollection.xml" in the persistent data folder,
// rewritten whole after every change.
//
//   <?xml version="1.0" encoding="utf-8"?>
//   <BuildingCollection xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
//   xmlns:xsd="http://www.w3.org/2001/XMLSchema">
//     <BuildingItems>
//       <BuildingItem>
//         <blueprintName>Wall1</blueprintName>
//         <uniqueName>Wall1</uniqueName>
//         <cellI>9</cellI>
//         <cellJ>4</cellJ>
//         <rotateAngle>90</rotateAngle>
//         <position>Left</position>
//         <durability>37.5</durability>
//       </BuildingItem>
//     </BuildingItems>
//     <RoofBranches>
//       <RoofBranch>
//         <key>4_9_Left</key>
//         <BranchCells>
//           <BranchCells>
//             <mapI>9</mapI>
//             <mapJ>4</mapJ>
//             <position>Left</position>
//           </BranchCells>
//         </BranchCells>
//       </RoofBranch>
//     </RoofBranches>
//   </BuildingCollection>
//
// Empty lists are written "<BuildingItems />". Floats are the shortest
// round-trip text ("INF", "NaN" included), sides by name. Readers ignore namespace
// declarations; a missing member reads as empty or zero, a number or side that does not read
// as zero or Left.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "building/file/BuildingItem.h"
#include "building/file/RoofBranch.h"

class BuildingCollection {
 public:
  // The file's name inside the persistent data folder.
  static constexpr std::string_view kFileName = "BuildingCollection.xml";
  static std::string_view FileName() { return kFileName; }
  // The persistent data folder + "BuildingCollection.xml".
  static std::filesystem::path FilePath();

  // Reads the file anew into an independent collection. A missing or empty file gives an empty
  // one; so does a file that cannot be read or parsed, which is first moved aside (see
  // MoveAside) so that the next save cannot overwrite the base it may still hold.
  static BuildingCollection Load();
  // Moves the file to "BuildingCollection.xml.damaged" (then ".damaged-2", ...) with a log line;
  // false when it cannot be moved.
  static bool MoveAside(std::string_view reason);
  // Rewrites the whole file (written beside it and renamed over it); false, with a log line,
  // when the write fails, the collection in memory then being the one to keep.
  bool Save() const;
  // The file's text for this collection.
  std::string ToXml() const;
  // Nothing for a text that is not a building file.
  static std::optional<BuildingCollection> FromXml(std::string_view text);

  // Writes the item's durability into its entry of the file (matched by key), leaving the rest
  // of the file as it is: for scenes that have no building service holding the collection.
  // False when the file or the entry is missing or the write fails.
  static bool SaveDurability(const BuildingItem& item);

  // Every built item, in the order of building (a moved item goes to the end).
  std::vector<std::shared_ptr<BuildingItem>> buildingItems;
  std::vector<RoofBranch> roofBranches;
};
