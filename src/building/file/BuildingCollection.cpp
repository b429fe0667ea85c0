/*
 * Turns the home base into XML text and back, and keeps that text in one file of the data folder.
 * Load passes the file's text to FromXml, and Save writes what ToXml gives. A file that exists but
 * cannot be read or parsed goes through MoveAside before Load returns an empty collection.
 * SaveDurability works without a collection: it parses the file, changes one entry and writes the
 * document back.
 */
#include "building/file/BuildingCollection.h"

#include <cstring>
#include <string>

#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/codec/Xml.h"
#include "platform/culture/FloatText.h"
#include "platform/culture/IntegerText.h"
#include "platform/culture/TextTrim.h"

namespace {

// Shared by the writer, the root check in FromXml and the lookup in SaveDurability, so the three
// must change together.
constexpr const char* kRoot = "BuildingCollection";
// Enough for any number of earlier damaged files a player could gather; the loop stays bounded.
constexpr int kMaxDamagedCopies = 1000;

// A null node gives an empty child value, so a missing member and an empty one take the same path.
// Trimming lets numbers and sides be read from indented text.
std::string_view TextOf(const pugi::xml_node& node) { return platform::culture::Trim(node.child_value()); }

// A number member the file lacks or holds badly reads as zero.
int32_t IntOf(const pugi::xml_node& node) { return platform::culture::ParseInt32(TextOf(node)).value_or(0); }

float FloatOf(const pugi::xml_node& node) {
  return platform::culture::ParseFloat(TextOf(node)).value_or(0.0f);
}

// The match is exact after trimming: " Top " gives Top, while "top" names no side and falls back
// to Left.
Cell::Positions PositionOf(const pugi::xml_node& node) {
  return Cell::ParsePosition(TextOf(node)).value_or(Cell::Positions::Left);
}

// An empty text adds no child node, which leaves the element itself empty instead of dropping it.
void Append(pugi::xml_node parent, const char* name, const std::string& text) {
  pugi::xml_node element = parent.append_child(name);
  if (!text.empty()) element.append_child(pugi::node_pcdata).set_value(text.c_str());
}

// A view need not end in a null character, so it is copied into a string before c_str() is taken
// from it.
void Append(pugi::xml_node parent, const char* name, std::string_view text) {
  Append(parent, name, std::string(text));
}

// Names are taken as they stand, untrimmed, because they are compared exactly in Key(). The half
// cell sizes are not in the file and stay 0 until the base is drawn. SaveDurability reads entries
// through here too, so its keys follow the same fallbacks as a loaded item's.
BuildingItem ReadItem(const pugi::xml_node& entry) {
  BuildingItem item;
  item.blueprintName = entry.child("blueprintName").child_value();
  item.uniqueName = entry.child("uniqueName").child_value();
  item.cellI = IntOf(entry.child("cellI"));
  item.cellJ = IntOf(entry.child("cellJ"));
  item.rotateAngle = FloatOf(entry.child("rotateAngle"));
  item.position = PositionOf(entry.child("position"));
  item.durability = FloatOf(entry.child("durability"));
  return item;
}

void Log(platform::LogLevel level, const std::string& line) {
  if (platform::Installed()) platform::Current().Log().Write(level, line);
}

}  // namespace

std::filesystem::path BuildingCollection::FilePath() {
  return platform::Current().Files().DataFolder() / kFileName;
}

std::optional<BuildingCollection> BuildingCollection::FromXml(std::string_view text) {
  pugi::xml_document document;
  if (!platform::codec::ParseXml(document, text).ok) return std::nullopt;
  const pugi::xml_node root = document.document_element();
  // Well-formed XML with another root is refused here. Past this point a missing list is no error:
  // a null node has no children, so the loops run zero times.
  if (std::strcmp(root.name(), kRoot) != 0) return std::nullopt;
  BuildingCollection collection;
  for (const pugi::xml_node entry : root.child("BuildingItems").children("BuildingItem"))
    collection.buildingItems.push_back(std::make_shared<BuildingItem>(ReadItem(entry)));
  for (const pugi::xml_node entry : root.child("RoofBranches").children("RoofBranch")) {
    RoofBranch branch;
    branch.key = entry.child("key").child_value();
    // The list and each wall inside it carry the same element name, hence BranchCells within
    // BranchCells.
    for (const pugi::xml_node wall : entry.child("BranchCells").children("BranchCells")) {
      branch.branchCells.push_back(std::make_shared<Cell>(
          IntOf(wall.child("mapI")), IntOf(wall.child("mapJ")), PositionOf(wall.child("position"))));
    }
    collection.roofBranches.push_back(std::move(branch));
  }
  return collection;
}

std::string BuildingCollection::ToXml() const {
  using platform::culture::FormatFloatRoundTrip;
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  pugi::xml_node root = document.append_child(kRoot);
  root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
  pugi::xml_node items = root.append_child("BuildingItems");
  for (const auto& item : buildingItems) {
    // A null entry has nothing to write and is skipped, so the file can hold fewer items than the
    // list.
    if (!item) continue;
    pugi::xml_node entry = items.append_child("BuildingItem");
    Append(entry, "blueprintName", item->blueprintName);
    Append(entry, "uniqueName", item->uniqueName);
    Append(entry, "cellI", std::to_string(item->cellI));
    Append(entry, "cellJ", std::to_string(item->cellJ));
    Append(entry, "rotateAngle", FormatFloatRoundTrip(item->rotateAngle));
    // A value outside the four sides has an empty name; it is written as an empty element and
    // reads back as Left.
    Append(entry, "position", Cell::PositionName(item->position));
    Append(entry, "durability", FormatFloatRoundTrip(item->durability));
  }
  pugi::xml_node branches = root.append_child("RoofBranches");
  for (const RoofBranch& branch : roofBranches) {
    pugi::xml_node entry = branches.append_child("RoofBranch");
    Append(entry, "key", branch.key);
    pugi::xml_node cells = entry.append_child("BranchCells");
    for (const auto& cell : branch.branchCells) {
      if (!cell) continue;
      pugi::xml_node wall = cells.append_child("BranchCells");
      Append(wall, "mapI", std::to_string(cell->mapI));
      Append(wall, "mapJ", std::to_string(cell->mapJ));
      Append(wall, "position", Cell::PositionName(cell->position));
    }
  }
  return platform::codec::WriteXml(document, true);
}

BuildingCollection BuildingCollection::Load() {
  BuildingCollection collection;
  if (!platform::Installed()) return collection;
  const auto& files = platform::Current().Files();
  // A missing file is the normal state before the first save, so it is neither logged nor moved.
  if (!files.Exists(kFileName)) return collection;
  std::optional<std::string> text = files.ReadText(kFileName);
  if (!text) {
    MoveAside("cannot be read");
    return collection;
  }
  // The cloud restore writes an empty text for a snapshot without a base: nothing to keep.
  if (platform::culture::Trim(*text).empty()) return collection;
  std::optional<BuildingCollection> read = FromXml(*text);
  if (!read) {
    MoveAside("is not a building file");
    return collection;
  }
  // Moves the lists out of the optional instead of copying them.
  return std::move(*read);
}

bool BuildingCollection::MoveAside(std::string_view reason) {
  if (!platform::Installed()) return false;
  const auto& files = platform::Current().Files();
  std::string target;
  // Takes the first free name: n = 1 tries ".damaged", n = 2 tries ".damaged-2". Earlier copies
  // are therefore not overwritten. When all names up to the limit are taken, target stays empty.
  for (int n = 1; n <= kMaxDamagedCopies; ++n) {
    std::string candidate = std::string(kFileName) + ".damaged" + (n == 1 ? "" : "-" + std::to_string(n));
    if (!files.Exists(candidate)) {
      target = std::move(candidate);
      break;
    }
  }
  // The empty check comes first, so Move is not called without a target.
  if (target.empty() || !files.Move(kFileName, target)) {
    Log(platform::LogLevel::Error, std::string("Building file ") + std::string(reason) +
                                       " and cannot be moved aside; it is left as it is");
    return false;
  }
  Log(platform::LogLevel::Error,
      std::string("Building file ") + std::string(reason) + "; moved to " + target);
  return true;
}

bool BuildingCollection::Save() const {
  if (!platform::Installed()) return false;
  if (platform::Current().Files().WriteText(kFileName, ToXml())) return true;
  Log(platform::LogLevel::Error,
      "Building file cannot be written; the base is kept in memory until the next save");
  return false;
}

bool BuildingCollection::SaveDurability(const BuildingItem& item) {
  if (!platform::Installed()) return false;
  const auto& files = platform::Current().Files();
  std::optional<std::string> text = files.ReadText(kFileName);
  // An empty file has no entry to change, so it counts as a failure and is not rewritten.
  if (!text || text->empty()) return false;
  pugi::xml_document document;
  if (!platform::codec::ParseXml(document, *text).ok) return false;
  // With another root these lookups give null nodes, the loop does not run and the method returns
  // false.
  for (pugi::xml_node entry : document.child(kRoot).child("BuildingItems").children("BuildingItem")) {
    // Compares keys, not objects, because the entry has just been read from the file and shares
    // nothing with the caller's item.
    if (ReadItem(entry).Key() != item.Key()) continue;
    pugi::xml_node durability = entry.child("durability");
    if (!durability) durability = entry.append_child("durability");
    durability.text().set(platform::culture::FormatFloatRoundTrip(item.durability).c_str());
    // Returns at the first matching entry; a later entry with an equal key keeps its old
    // durability.
    return files.WriteText(kFileName, platform::codec::WriteXml(document, false));
  }
  return false;
}
