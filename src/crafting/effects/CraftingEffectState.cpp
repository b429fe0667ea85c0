/*
 * Converts a station's record to XML text and back with pugixml. ToXml builds the document from
 * the top down through AppendItems and AppendNumber, while FromXml looks the elements up by name
 * and checks each number through the culture parsers. Reading is all or nothing: one bad number
 * drops the whole record, whereas an absent element just leaves its default.
 */
#include "crafting/effects/CraftingEffectState.h"

#include <cstring>

#include "platform/codec/Xml.h"
#include "platform/culture/FloatText.h"
#include "platform/culture/IntegerText.h"
#include "platform/culture/TextTrim.h"

namespace {

constexpr const char* kRoot = "CraftingEffectState";
constexpr const char* kInstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";
constexpr const char* kSchemaNamespace = "http://www.w3.org/2001/XMLSchema";

void AppendNumber(pugi::xml_node parent, const char* name, const std::string& text) {
  parent.append_child(name).append_child(pugi::node_pcdata).set_value(text.c_str());
}

void AppendItems(pugi::xml_node parent, const char* name,
                 const std::vector<CraftingEffectState::Item>& items) {
  // The list element is written for an empty vector too, so both lists are present in the text of
  // every record.
  pugi::xml_node list = parent.append_child(name);
  for (const auto& item : items) {
    pugi::xml_node entry = list.append_child("Item");
    AppendNumber(entry, "id", std::to_string(item.id));
    AppendNumber(entry, "count", std::to_string(item.count));
    AppendNumber(entry, "countForOne", std::to_string(item.countForOne));
    AppendNumber(entry, "maxStackSize", std::to_string(item.maxStackSize));
  }
}

std::string_view TextOf(const pugi::xml_node& element) {
  return platform::culture::Trim(element.child_value());
}

// A missing element keeps the field's value; one that is there must read.
bool ReadUnsigned(const pugi::xml_node& parent, const char* name, uint32_t& field) {
  const pugi::xml_node element = parent.child(name);
  if (!element) return true;
  std::string_view text = TextOf(element);
  // One leading plus sign is taken off before parsing, so "+5" is handed on as "5".
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  // Parsing in 64 bits leaves room to test the range: 4294967295 still fits the field, while
  // 4294967296 and -1 are refused instead of wrapping in the cast.
  const auto value = platform::culture::ParseInt64(text);
  if (!value || *value < 0 || *value > UINT32_MAX) return false;
  field = static_cast<uint32_t>(*value);
  return true;
}

bool ReadItems(const pugi::xml_node& parent, const char* name,
               std::vector<CraftingEffectState::Item>& items) {
  // A missing list gives a null node without children, so the loop does not run and the vector
  // stays empty. Children with names other than "Item" are passed over.
  for (const pugi::xml_node entry : parent.child(name).children("Item")) {
    CraftingEffectState::Item item;
    if (!ReadUnsigned(entry, "id", item.id) || !ReadUnsigned(entry, "count", item.count) ||
        !ReadUnsigned(entry, "countForOne", item.countForOne) ||
        !ReadUnsigned(entry, "maxStackSize", item.maxStackSize))
      return false;
    items.push_back(item);
  }
  return true;
}

}  // namespace

std::string CraftingEffectState::ToXml(const std::optional<CraftingEffectState>& state) {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-16";
  pugi::xml_node root = document.append_child(kRoot);
  root.append_attribute("xmlns:xsi") = kInstanceNamespace;
  // An absent record still gives a well-formed document, and the nil mark tells it apart from a
  // record whose fields are all zero.
  if (!state) {
    root.append_attribute("xsi:nil") = "true";
    return platform::codec::WriteXml(document, true);
  }
  root.append_attribute("xmlns:xsd") = kSchemaNamespace;
  AppendNumber(root, "timeStart", std::to_string(state->timeStart));
  // The round-trip form lets the float read back equal to the one written, which the comparison of
  // two records relies on.
  AppendNumber(root, "durationOneCraft", platform::culture::FormatFloatRoundTrip(state->durationOneCraft));
  AppendItems(root, "itemsForCraft", state->itemsForCraft);
  AppendItems(root, "rewardsForCraft", state->rewardsForCraft);
  return platform::codec::WriteXml(document, true);
}

std::optional<CraftingEffectState> CraftingEffectState::FromXml(std::string_view text) {
  pugi::xml_document document;
  if (!platform::codec::ParseXml(document, text).ok) return std::nullopt;
  const pugi::xml_node root = document.document_element();
  // A null node's name is an empty string in pugixml, so a document without a root element ends
  // here as well.
  if (std::strcmp(root.name(), kRoot) != 0) return std::nullopt;
  if (std::string_view(root.attribute("xsi:nil").value()) == "true") return std::nullopt;
  CraftingEffectState state;
  if (const pugi::xml_node start = root.child("timeStart")) {
    std::string_view digits = TextOf(start);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    // Unlike the item numbers, the start time is signed, so a negative value within 32 bits is
    // accepted.
    const auto value = platform::culture::ParseInt32(digits);
    if (!value) return std::nullopt;
    state.timeStart = *value;
  }
  if (const pugi::xml_node duration = root.child("durationOneCraft")) {
    const auto value = platform::culture::ParseFloat(TextOf(duration));
    if (!value) return std::nullopt;
    state.durationOneCraft = *value;
  }
  if (!ReadItems(root, "itemsForCraft", state.itemsForCraft) ||
      !ReadItems(root, "rewardsForCraft", state.rewardsForCraft))
    return std::nullopt;
  return state;
}
