#pragma once
// The ragdoll description as its XML document: ISO-8859-1 with a declaration naming it, the
// records' attributes and child elements in field order, floats in the round-trip form. The
// document travels as a text holding one character per encoded byte: each byte b is the
// character U+00bb, so the text is valid UTF-8 wherever it is kept.
#include <optional>
#include <string>
#include <string_view>

#include "characters/Ragdoll/Ragdoll.h"

namespace Ragdoll {

class XMLSerializer {
 public:
  // The document text; nothing (with a developer warning) when it cannot be written.
  static std::optional<std::string> SerializeObject(const Ragdoll& obj);
  // Nothing, with a developer warning, for a text that is not a ragdoll document.
  static std::optional<Ragdoll> DeserializeObject(std::string_view xml);

  // Bytes to the one-character-per-byte text and back; a character above U+00FF keeps its low
  // byte, and a stray byte that is not UTF-8 is taken as it is.
  static std::string ByteArrayToString(std::string_view bytes);
  static std::string StringToByteArray(std::string_view text);
};

}  // namespace Ragdoll
