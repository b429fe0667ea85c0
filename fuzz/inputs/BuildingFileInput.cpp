// The building file of the home base: the bytes are the file's text. Reading it never changes
// the file, and reading it twice gives the same items.
#include "FuzzInputs.h"
#include "FuzzServices.h"
#include "building/file/BuildingCollection.h"
#include "platform/Services.h"

namespace fuzz {

void BuildingFile(std::string_view bytes) {
  FuzzServices services;
  const auto& files = platform::Current().Files();
  if (!files.WriteText(BuildingCollection::kFileName, bytes)) return;
  BuildingCollection first = BuildingCollection::Load();
  BuildingCollection second = BuildingCollection::Load();
  Check(first.buildingItems.size() == second.buildingItems.size(),
        "the building file reads differently twice");
  Check(files.ReadText(BuildingCollection::kFileName).value_or("") == bytes,
        "reading the building file changed it");
}

}  // namespace fuzz
