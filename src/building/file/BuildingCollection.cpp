#include "building/file/BuildingCollection.h"

#include <string>

#include "platform/Services.h"
#include "platform/codec/Xml.h"
#include "platform/culture/FloatText.h"
#include "platform/culture/IntegerText.h"

namespace {

// A number member the file lacks or holds badly reads as zero.
int32_t IntOf(const pugi::xml_node& node) {
  return platform::culture::ParseInt32(node.text().get()).value_or(0);
}

float FloatOf(const pugi::xml_node& node) {
  return platform::culture::ParseFloat(node.text().get()).value_or(0.0f);
}

}  // namespace

std::filesystem::path BuildingCollection::FilePath() {
  return platform::Current().Files().DataFolder() / kFileName;
}

BuildingCollection BuildingCollection::Load() {
  BuildingCollection collection;
  if (!platform::Installed()) return collection;
  std::optional<std::string> text = platform::Current().Files().ReadText(kFileName);
  if (!text || text->empty()) return collection;
  pugi::xml_document document;
  if (!platform::codec::ParseXml(document, *text).ok) return collection;
  pugi::xml_node root = document.child("BuildingCollection");
  if (!root) return collection;
  for (pugi::xml_node entry : root.child("BuildingItems").children("BuildingItem")) {
    BuildingItem item;
    item.blueprintName = entry.child("blueprintName").text().get();
    item.uniqueName = entry.child("uniqueName").text().get();
    item.cellI = IntOf(entry.child("cellI"));
    item.cellJ = IntOf(entry.child("cellJ"));
    item.rotateAngle = FloatOf(entry.child("rotateAngle"));
    item.position = entry.child("position").text().get();
    item.durability = FloatOf(entry.child("durability"));
    collection.buildingItems.push_back(std::move(item));
  }
  return collection;
}

bool BuildingCollection::SaveDurability(const BuildingItem& item) {
  if (!platform::Installed()) return false;
  const auto& files = platform::Current().Files();
  std::optional<std::string> text = files.ReadText(kFileName);
  if (!text || text->empty()) return false;
  pugi::xml_document document;
  if (!platform::codec::ParseXml(document, *text).ok) return false;
  for (pugi::xml_node entry :
       document.child("BuildingCollection").child("BuildingItems").children("BuildingItem")) {
    BuildingItem stored;
    stored.blueprintName = entry.child("blueprintName").text().get();
    stored.cellI = IntOf(entry.child("cellI"));
    stored.cellJ = IntOf(entry.child("cellJ"));
    stored.position = entry.child("position").text().get();
    if (stored.Key() != item.Key()) continue;
    pugi::xml_node durability = entry.child("durability");
    if (!durability) durability = entry.append_child("durability");
    durability.text().set(platform::culture::FormatFloatRoundTrip(item.durability).c_str());
    return files.WriteText(kFileName, platform::codec::WriteXml(document, false));
  }
  return false;
}
