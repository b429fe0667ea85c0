/*
 * Converts bundle entries to and from the bytes of a bundle file. Write lays out header and
 * entries in memory and WriteFile puts them on disk; ReadFile fetches the bytes under a size limit
 * and Read walks them with a bounds-checked cursor. Reading is all or nothing: the first mismatch
 * gives an error naming the entry, and no partial list comes back. Write and Read must change
 * together, along with kVersion when the layout changes.
 */
#include "engine/bundles/BundleFile.h"

#include <array>
#include <fstream>

#include "engine/resources/DocumentText.h"
#include "engine/resources/FileRead.h"

namespace engine {
namespace {

constexpr uint32_t kMaxNameLength = 4096;

// Lowest byte first whatever the machine's own order: 0x01020304 is stored as 04 03 02 01.
void PutU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A cursor over bytes it does not own; the views it gives out are valid as long as those bytes.
// `at` does not pass the end, so the subtraction in Take cannot wrap, where `at + n` might. A
// failed Take moves nothing.
struct Reader {
  std::string_view bytes;
  size_t at = 0;
  bool Take(size_t n, std::string_view& out) {
    if (n > bytes.size() - at) return false;
    out = bytes.substr(at, n);
    at += n;
    return true;
  }
  bool U32(uint32_t& v) {
    std::string_view b;
    if (!Take(4, b)) return false;
    v = 0;
    // Builds from the highest byte down: 10 01 00 00 (hex) gives 0x0110, which is 272. The cast to
    // uint8_t keeps bytes above 0x7F from being sign-extended.
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[static_cast<size_t>(i)]);
    return true;
  }
};

}  // namespace

// Table-driven and reflected, lowest bit first. The table is built once, on the first call; entry
// 128 shifts down to 1 in seven steps and becomes 0xEDB88320 in the eighth. Empty input gives 0.
uint32_t Crc32(std::string_view bytes) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

// The header takes 16 bytes and each entry 13 plus its name and document, so an empty bundle is 16
// bytes long.
std::string BundleFile::Write(const std::vector<BundleEntry>& entries) {
  std::string out(kMagic);
  PutU32(out, kVersion);
  PutU32(out, static_cast<uint32_t>(entries.size()));
  for (const auto& e : entries) {
    out.push_back(static_cast<char>(e.kind));
    PutU32(out, static_cast<uint32_t>(e.name.size()));
    out += e.name;
    std::string document = e.document.dump();
    PutU32(out, static_cast<uint32_t>(document.size()));
    out += document;
    PutU32(out, Crc32(document));
  }
  return out;
}

std::optional<std::vector<BundleEntry>> BundleFile::Read(std::string_view bytes, std::string& error) {
  Reader r{bytes};
  std::string_view magic;
  uint32_t version = 0, count = 0;
  if (!r.Take(kMagic.size(), magic) || magic != kMagic) {
    error = "not a bundle (wrong magic)";
    return std::nullopt;
  }
  if (!r.U32(version) || version != kVersion) {
    error = "unsupported bundle version " + std::to_string(version);
    return std::nullopt;
  }
  if (!r.U32(count)) {
    error = "truncated header";
    return std::nullopt;
  }
  // No space is reserved from `count`, which is just a claim until the entries are read: a huge
  // count in a short file ends at the first truncated entry.
  std::vector<BundleEntry> entries;
  for (uint32_t i = 0; i < count; ++i) {
    const std::string where = "entry " + std::to_string(i);
    std::string_view kind_byte, name, document;
    uint32_t name_length = 0, document_length = 0, crc = 0;
    if (!r.Take(1, kind_byte)) {
      error = where + ": truncated";
      return std::nullopt;
    }
    // The enum has a fixed underlying type, so casting an unknown byte is well defined and the
    // check can follow.
    auto kind = static_cast<BundleEntryKind>(static_cast<uint8_t>(kind_byte[0]));
    if (kind != BundleEntryKind::Scene && kind != BundleEntryKind::Template &&
        kind != BundleEntryKind::Resource) {
      error = where + ": unknown kind";
      return std::nullopt;
    }
    if (!r.U32(name_length) || name_length > kMaxNameLength || !r.Take(name_length, name)) {
      error = where + ": bad name length";
      return std::nullopt;
    }
    if (!r.U32(document_length) || !r.Take(document_length, document) || !r.U32(crc)) {
      error = where + " ('" + std::string(name) + "'): truncated document";
      return std::nullopt;
    }
    // Compared before parsing, so damaged bytes are reported as such and not as a JSON error. The
    // sum covers the document, not the kind or name.
    if (Crc32(document) != crc) {
      error = where + " ('" + std::string(name) + "'): checksum mismatch";
      return std::nullopt;
    }
    std::string why;
    std::optional<Json> parsed = ParseDocument(document, why);
    if (!parsed) {
      error = where + " ('" + std::string(name) + "'): document " + why;
      return std::nullopt;
    }
    entries.push_back({kind, std::string(name), std::move(*parsed)});
  }
  if (r.at != bytes.size()) {
    error = "unexpected bytes after the last entry";
    return std::nullopt;
  }
  return entries;
}

bool BundleFile::WriteFile(const std::filesystem::path& file, const std::vector<BundleEntry>& entries,
                           std::string& error) {
  std::error_code ec;
  // A failure here is not reported by itself; it shows when the file cannot be opened below.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  // Written beside the target and renamed, so a reader never sees half a bundle.
  std::filesystem::path temporary = file;
  temporary += ".partial";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
      error = "cannot write " + temporary.string();
      return false;
    }
    // The stream is closed at the end of this block, so the rename acts on a finished file.
    std::string bytes = Write(entries);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      error = "cannot write " + temporary.string();
      return false;
    }
  }
  std::filesystem::rename(temporary, file, ec);
  if (ec) {
    error = "cannot replace " + file.string() + ": " + ec.message();
    return false;
  }
  return true;
}

// The free ReadFile is called with its namespace, because the plain name would find this member.
std::optional<std::vector<BundleEntry>> BundleFile::ReadFile(const std::filesystem::path& file,
                                                             std::string& error) {
  // The size is checked before reading: a huge file is refused without costing its memory.
  FileRead read = engine::ReadFile(file, kMaxFileBytes);
  if (!read) {
    error = "cannot read " + file.string() + ": " + read.error;
    return std::nullopt;
  }
  return Read(*read.bytes, error);
}

std::string BundleFile::ScenePath(std::string_view sceneName) {
  return "scenes/" + std::string(sceneName) + ".json";
}

// "scenes/Town.v2.json" gives "Town.v2", as just the last ending goes. A name that starts with its
// only dot, such as ".json", is kept whole.
std::string BundleFile::SceneNameOf(std::string_view scenePath) {
  size_t slash = scenePath.rfind('/');
  std::string_view file = slash == std::string_view::npos ? scenePath : scenePath.substr(slash + 1);
  size_t dot = file.rfind('.');
  return std::string(dot == std::string_view::npos || dot == 0 ? file : file.substr(0, dot));
}

}  // namespace engine
