/*
 * Turns key lists and cloud snapshot records into XML text and back. String arrays are built and
 * read here as a pugixml tree, while snapshot records are handed to their own ToXml and FromXml.
 * Both readers report failure as an empty optional.
 */
#include "startup/prefs/XMLHelper.h"

#include <cstring>

#include "platform/codec/Xml.h"
#include "startup/records/DataPlayerPerfs.h"

namespace {
constexpr const char* kStringArrayRoot = "ArrayOfString";
constexpr const char* kStringElement = "string";
}  // namespace

std::string XMLHelper::Serialize(const std::vector<std::string>& value) {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  pugi::xml_node root = document.append_child(kStringArrayRoot);
  root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
  for (const std::string& item : value) {
    pugi::xml_node element = root.append_child(kStringElement);
    // An empty string gets no text child, yet its element is still written, so the list keeps its
    // length and order.
    if (!item.empty()) element.append_child(pugi::node_pcdata).set_value(item.c_str());
  }
  return platform::codec::WriteXml(document, true);
}

template <>
std::optional<std::vector<std::string>> XMLHelper::Deserialize<std::vector<std::string>>(
    std::string_view text) {
  pugi::xml_document document;
  if (!platform::codec::ParseXml(document, text).ok) return std::nullopt;
  const pugi::xml_node root = document.document_element();
  // A document without a root element yields an empty name, so it fails this comparison too.
  if (std::strcmp(root.name(), kStringArrayRoot) != 0) return std::nullopt;
  std::vector<std::string> out;
  for (const pugi::xml_node element : root.children(kStringElement)) {
    std::string item;
    // Text may be split over several nodes: plain "ab" followed by a CDATA "c" reads as "abc".
    for (const pugi::xml_node part : element.children()) {
      if (part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata) item += part.value();
    }
    out.push_back(std::move(item));
  }
  return out;
}

std::string XMLHelper::Serialize(const SaveToCloud::DataPlayerPerfs& value) { return value.ToXml(); }

template <>
std::optional<SaveToCloud::DataPlayerPerfs> XMLHelper::Deserialize<SaveToCloud::DataPlayerPerfs>(
    std::string_view text) {
  // FromXml needs somewhere to put its reason; it is dropped here, so callers learn only that
  // reading failed.
  std::string error;
  return SaveToCloud::DataPlayerPerfs::FromXml(text, error);
}
