/*
 * Walks a bundle entry by entry and rebuilds it around a replaced document. After the magic come
 * four bytes copied unread and the entry count; an entry is a kind byte, a length and name, a
 * length and document, and a checksum. Numbers are little-endian. Any length that runs past the
 * end gives an empty result.
 */
#include "support/BundleSplice.h"

#include <cstdint>

#include "engine/bundles/BundleFile.h"

namespace vorlane::testing {
namespace {

struct Cursor {
  std::string_view bytes;
  size_t at = 0;
  // Relies on at never passing the end, or the subtraction would wrap. A failed read moves
  // nothing.
  bool U32(uint32_t& v) {
    if (bytes.size() - at < 4) return false;
    v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
    at += 4;
    return true;
  }
};

void PutU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

std::string WithDocument(std::string_view bundle, std::string_view entry, std::string_view document) {
  const size_t header = engine::BundleFile::kMagic.size() + 8;
  if (bundle.size() < header ||
      bundle.substr(0, engine::BundleFile::kMagic.size()) != engine::BundleFile::kMagic)
    return {};
  Cursor in{bundle, engine::BundleFile::kMagic.size() + 4};
  uint32_t count = 0;
  if (!in.U32(count)) return {};
  std::string out(bundle.substr(0, header));
  bool found = false;
  for (uint32_t i = 0; i < count; ++i) {
    const size_t start = in.at;
    uint32_t nameLength = 0, documentLength = 0, crc = 0;
    if (bundle.size() - in.at < 1) return {};
    in.at += 1;  // the kind
    // Compares with the bytes left instead of adding to the position, so a huge length cannot
    // overflow.
    if (!in.U32(nameLength) || bundle.size() - in.at < nameLength) return {};
    const std::string_view name = bundle.substr(in.at, nameLength);
    in.at += nameLength;
    const size_t named = in.at;
    if (!in.U32(documentLength) || bundle.size() - in.at < documentLength) return {};
    in.at += documentLength;
    if (!in.U32(crc)) return {};
    if (name != entry) {
      out.append(bundle.substr(start, in.at - start));
      continue;
    }
    // The walk goes on, so a second entry of the same name is replaced too.
    found = true;
    out.append(bundle.substr(start, named - start));
    PutU32(out, static_cast<uint32_t>(document.size()));
    out.append(document);
    PutU32(out, engine::Crc32(document));
  }
  out.append(bundle.substr(in.at));
  return found ? out : std::string();
}

std::string NestedScene(int levels) {
  std::string text = R"({"objects": [)";
  for (int i = 0; i < levels; ++i) text += R"({"name": "Level", "children": [)";
  for (int i = 0; i < levels; ++i) text += "]}";
  return text + "]}";
}

}  // namespace vorlane::testing
