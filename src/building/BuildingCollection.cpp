/*
 * Joins the platform's data folder and the fixed file name into one path.
 */
#include "building/BuildingCollection.h"

#include "platform/Services.h"

std::filesystem::path BuildingCollection::FilePath() {
  return platform::Current().Files().DataFolder() / kFileName;
}
