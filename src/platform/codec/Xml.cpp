#include "platform/codec/Xml.h"

#include <sstream>

namespace platform::codec {

XmlParseResult ParseXml(pugi::xml_document& document, std::string_view text) {
  const pugi::xml_parse_result result =
      document.load_buffer(text.data(), text.size(), kXmlParseOptions, pugi::encoding_utf8);
  if (result) return {true, {}};
  return {false, std::string(result.description()) + " at offset " + std::to_string(result.offset)};
}

std::string WriteXml(const pugi::xml_node& node, bool indent) {
  std::ostringstream out;
  // Indenting never touches an element that holds text, so whitespace inside values survives.
  const unsigned flags = (indent ? pugi::format_indent : pugi::format_raw);
  node.print(out, "  ", flags, pugi::encoding_utf8);
  return out.str();
}

}  // namespace platform::codec
