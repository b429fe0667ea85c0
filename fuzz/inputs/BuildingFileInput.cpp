// The building file of the home base: the bytes are the file's text. A readable file is never
// changed by reading, reads the same twice, and saved and read again gives the same records; an
// unreadable one is moved aside with its bytes.
#include "FuzzInputs.h"
#include "FuzzServices.h"
#include "building/file/BuildingCollection.h"
#include "platform/Services.h"

namespace fuzz {

namespace {

// Compared through the text the records write: NaN reads back as NaN, and every saved member
// is in it.
bool SameRecords(const BuildingCollection& a, const BuildingCollection& b) {
  return a.buildingItems.size() == b.buildingItems.size() && a.roofBranches.size() == b.roofBranches.size() &&
         a.ToXml() == b.ToXml();
}

}  // namespace

void BuildingFile(std::string_view bytes) {
  FuzzServices services;
  const auto& files = platform::Current().Files();
  if (!files.WriteText(BuildingCollection::kFileName, bytes)) return;
  BuildingCollection first = BuildingCollection::Load();
  if (!files.Exists(BuildingCollection::kFileName)) {
    Check(first.buildingItems.empty() && first.roofBranches.empty(),
          "an unreadable building file gave items");
    Check(files.ReadText("BuildingCollection.xml.damaged").value_or("") == bytes,
          "a moved-aside building file lost its bytes");
    return;
  }
  Check(files.ReadText(BuildingCollection::kFileName).value_or("") == bytes,
        "reading the building file changed it");
  BuildingCollection second = BuildingCollection::Load();
  Check(SameRecords(first, second), "the building file reads differently twice");
  Check(first.Save(), "the building file cannot be saved");
  BuildingCollection again = BuildingCollection::Load();
  Check(SameRecords(first, again), "a saved building file reads back differently");
}

}  // namespace fuzz
