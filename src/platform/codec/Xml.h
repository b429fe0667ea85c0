#pragma once
// XML on pugixml with the options stored records need: CR, LF and whitespace-only text come
// back exactly as written (no end-of-line or attribute whitespace normalisation), entities and
// CDATA are read. Stored and downloaded XML is untrusted; a parse failure is an answer, not a throw.
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace platform::codec {

inline constexpr unsigned kXmlParseOptions =
    pugi::parse_cdata | pugi::parse_escapes | pugi::parse_ws_pcdata | pugi::parse_declaration;

struct XmlParseResult {
  bool ok = false;
  std::string error;  // with the byte offset, when not ok
};

XmlParseResult ParseXml(pugi::xml_document& document, std::string_view text);

// The document as text. `indent` lays out nested elements on their own lines; text content
// is written exactly either way.
std::string WriteXml(const pugi::xml_node& node, bool indent);

}  // namespace platform::codec
