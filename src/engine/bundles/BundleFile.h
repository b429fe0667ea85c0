#pragma once
// Our asset bundle file: scene and template documents, and the other resources they name,
// packed into one file.
//
// Layout (integers are unsigned 32-bit little-endian):
//   offset 0   8 bytes  magic "VLBUNDLE"
//          8   u32      format version, 1
//         12   u32      entry count N
//         16   N entries, each:
//                u8     kind: 1 scene, 2 template, 3 other resource
//                u32    name length L, then L bytes of UTF-8 name
//                       (scenes: "scenes/<scene name>.json"; templates: the resource path;
//                       other resources: the resource path with its file ending, such as
//                       "Enemies/Zombie.controller.json")
//                       (a resource file that is not JSON is kept as {"text": ...} when it is
//                       UTF-8 text, else {"hex": ...})
//                u32    document length D, then D bytes: the document as compact UTF-8 JSON
//                u32    CRC-32 (IEEE 802.3, as zlib computes it) of the D document bytes
// Nothing may follow the last entry. Readers refuse a wrong magic or version, lengths that run
// past the end, a checksum that does not match and JSON that does not parse or nests too deep
// (ParseDocument). A bundle file is at most kMaxFileBytes, many times what the game's scenes
// need: a larger file is refused before it is read, and a download is cut there.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"

namespace engine {

enum class BundleEntryKind : uint8_t { Scene = 1, Template = 2, Resource = 3 };

struct BundleEntry {
  BundleEntryKind kind = BundleEntryKind::Scene;
  std::string name;
  Json document;
};

class BundleFile {
 public:
  static constexpr std::string_view kMagic = "VLBUNDLE";
  static constexpr uint32_t kVersion = 1;
  static constexpr uint64_t kMaxFileBytes = 64ull * 1024 * 1024;

  static std::string Write(const std::vector<BundleEntry>& entries);
  // Nothing (with the reason) for bytes that are no valid bundle.
  static std::optional<std::vector<BundleEntry>> Read(std::string_view bytes, std::string& error);

  static bool WriteFile(const std::filesystem::path& file, const std::vector<BundleEntry>& entries,
                        std::string& error);
  static std::optional<std::vector<BundleEntry>> ReadFile(const std::filesystem::path& file,
                                                          std::string& error);

  // "scenes/<name>.json" and back; the scene name is the path's file name without extension.
  static std::string ScenePath(std::string_view sceneName);
  static std::string SceneNameOf(std::string_view scenePath);
};

// CRC-32 (IEEE) of bytes.
uint32_t Crc32(std::string_view bytes);

}  // namespace engine
