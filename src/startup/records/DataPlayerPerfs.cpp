#include "startup/records/DataPlayerPerfs.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <exception>
#include <pugixml.hpp>

#include "building/file/BuildingCollection.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "inventory/saving/InventoryLoadFlag.h"
#include "locations/LocationSaverLoader.h"
#include "platform/Services.h"
#include "platform/codec/Base64.h"
#include "platform/codec/Xml.h"
#include "platform/codec/Zlib.h"
#include "platform/culture/FloatText.h"
#include "platform/culture/IntegerText.h"
#include "platform/text/Utf8.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/state/GameManager.h"

namespace SaveToCloud {
namespace {

// A snapshot inflates to at most this much; anything larger is damaged or hostile.
constexpr std::size_t kMaxSnapshotBytes = 64u * 1024u * 1024u;

void Log(const std::string& line) {
  if (platform::Installed()) platform::Current().Log().Info(line);
}

// The XML is written straight into one string, byte for byte as pugixml writes the record's
// document unindented: texts end at a NUL, "&", "<" and ">" become entities, other control
// characters below 32 (but tab, LF and CR) become "&#NN;", an element without text is "<name/>".
constexpr std::array<uint8_t, 256> MakeSpecial() {
  std::array<uint8_t, 256> special{};
  for (int c = 0; c < 32; ++c) special[static_cast<size_t>(c)] = c != '\t' && c != '\n' && c != '\r';
  special['&'] = special['<'] = special['>'] = 1;
  return special;
}
constexpr auto kSpecial = MakeSpecial();

void AppendText(std::string& out, std::string_view text) {
  text = text.substr(0, text.find('\0'));
  size_t run = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (!kSpecial[c]) continue;
    out.append(text.data() + run, i - run);
    run = i + 1;
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default:
        out += "&#";
        out += static_cast<char>('0' + c / 10);
        out += static_cast<char>('0' + c % 10);
        out += ';';
        break;
    }
  }
  out.append(text.data() + run, text.size() - run);
}

void AppendElement(std::string& out, std::string_view name, std::string_view text) {
  out += '<';
  out += name;
  out += '>';
  AppendText(out, text);
  out += "</";
  out += name;
  out += '>';
}

void AppendNumber(std::string& out, int32_t value) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

template <class V, class Format>
void WriteList(std::string& out, std::string_view name, const std::vector<std::pair<std::string, V>>& list,
               Format format) {
  out += '<';
  out += name;
  if (list.empty()) {
    out += "/>";
    return;
  }
  out += '>';
  for (const auto& [key, value] : list) {
    out += "<Pair>";
    AppendElement(out, "Key", key);
    out += "<Value>";
    format(out, value);
    out += "</Value></Pair>";
  }
  out += "</";
  out += name;
  out += '>';
}

// Text content exactly as written, CR and LF included.
// What an XML text can carry back: valid UTF-8 without the control characters XML refuses (a
// character reference may name any number, and the parser takes it).
bool XmlCarries(std::string_view text) {
  if (!platform::text::IsValidUtf8(text)) return false;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') return false;
  }
  return true;
}

std::string TextOf(const pugi::xml_node& node) {
  std::string text;
  for (const pugi::xml_node part : node.children()) {
    if (part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata) text += part.value();
  }
  return text;
}

}  // namespace

DataPlayerPerfs DataPlayerPerfs::CreateCurrentState() {
  DataPlayerPerfs record;
  // A key read once as another type sits on two lists; only the list of the type it holds keeps
  // it, or the restore would overwrite its value with the other list's default.
  const auto& store = platform::Current().Store();
  auto holds = [&store](const std::string& key, platform::PreferenceKind kind) {
    auto held = store.KindOf(key);
    return !held || *held == kind;
  };
  // By index, on a copy of each key: the reads never change a list that holds the key, but
  // nothing here relies on it.
  const auto& floats = GP_PlayerPrefs::ListOfKeyFloat();
  record.listFloat.reserve(floats.size());
  for (size_t i = 0; i < floats.size(); ++i) {
    std::string key = floats[i];
    if (!holds(key, platform::PreferenceKind::Float)) continue;
    const float value = GP_PlayerPrefs::GetFloat(key);
    record.listFloat.emplace_back(std::move(key), value);
  }
  const auto& strings = GP_PlayerPrefs::ListOfKeyString();
  record.listSting.reserve(strings.size());
  for (size_t i = 0; i < strings.size(); ++i) {
    std::string key = strings[i];
    if (!holds(key, platform::PreferenceKind::String)) continue;
    std::string value = GP_PlayerPrefs::GetString(key);
    record.listSting.emplace_back(std::move(key), std::move(value));
  }
  const auto& ints = GP_PlayerPrefs::ListOfKeyInt();
  record.listInt.reserve(ints.size());
  for (size_t i = 0; i < ints.size(); ++i) {
    std::string key = ints[i];
    if (!holds(key, platform::PreferenceKind::Int)) continue;
    const int32_t value = GP_PlayerPrefs::GetInt(key);
    record.listInt.emplace_back(std::move(key), value);
  }
  record.buildingData = platform::Current().Files().ReadText(BuildingCollection::kFileName).value_or("");
  record.timeOfSave = GameManager::CurrentDate();
  return record;
}

bool DataPlayerPerfs::IsLocationLoaded() {
  engine::Engine* e = engine::Engine::Current();
  if (e != nullptr && e->Scenes().ActiveScene().name == "Locations") return true;
  LocationSaverLoader* saver = LocationSaverLoader::Instance();
  return saver != nullptr && saver->isLoaded;
}

bool DataPlayerPerfs::IsInventoryLoaded() { return Velkin::Pallimor::WasInventoryLoaded(); }

std::string DataPlayerPerfs::ToXml() const {
  // Room for the markup of every pair besides the texts themselves, so the string grows once.
  size_t size = 160 + buildingData.size();
  for (const auto& [key, value] : listSting) size += 40 + key.size() + value.size();
  for (const auto& [key, value] : listFloat) size += 56 + key.size();
  for (const auto& [key, value] : listInt) size += 52 + key.size();
  std::string out;
  out.reserve(size + size / 8);
  out += "<?xml version=\"1.0\" encoding=\"utf-8\"?><DataPlayerPerfs><timeOfSave>";
  AppendNumber(out, timeOfSave);
  out += "</timeOfSave>";
  if (buildingData.empty()) out += "<buildingData/>";
  else AppendElement(out, "buildingData", buildingData);
  WriteList(out, "listSting", listSting, [](std::string& to, const std::string& v) { AppendText(to, v); });
  WriteList(out, "listFloat", listFloat,
            [](std::string& to, float v) { to += platform::culture::FormatFloatRoundTrip(v); });
  WriteList(out, "listInt", listInt, [](std::string& to, int32_t v) { AppendNumber(to, v); });
  out += "</DataPlayerPerfs>";
  return out;
}

std::optional<DataPlayerPerfs> DataPlayerPerfs::FromXml(std::string_view xml, std::string& error) {
  pugi::xml_document document;
  auto parsed = platform::codec::ParseXml(document, xml);
  if (!parsed.ok) {
    error = parsed.error;
    return std::nullopt;
  }
  pugi::xml_node root = document.document_element();
  if (std::string_view(root.name()) != "DataPlayerPerfs") {
    error = "the document is not a DataPlayerPerfs";
    return std::nullopt;
  }
  DataPlayerPerfs record;
  if (auto time = platform::culture::ParseInt32(TextOf(root.child("timeOfSave")))) record.timeOfSave = *time;
  record.buildingData = TextOf(root.child("buildingData"));
  for (pugi::xml_node pair : root.child("listSting").children("Pair"))
    record.listSting.emplace_back(TextOf(pair.child("Key")), TextOf(pair.child("Value")));
  for (pugi::xml_node pair : root.child("listFloat").children("Pair")) {
    auto value = platform::culture::ParseFloat(TextOf(pair.child("Value")));
    if (!value) {
      error = "bad float for " + TextOf(pair.child("Key"));
      return std::nullopt;
    }
    record.listFloat.emplace_back(TextOf(pair.child("Key")), *value);
  }
  for (pugi::xml_node pair : root.child("listInt").children("Pair")) {
    auto value = platform::culture::ParseInt32(TextOf(pair.child("Value")));
    if (!value) {
      error = "bad integer for " + TextOf(pair.child("Key"));
      return std::nullopt;
    }
    record.listInt.emplace_back(TextOf(pair.child("Key")), *value);
  }
  bool carried = XmlCarries(record.buildingData);
  for (const auto& [key, value] : record.listSting) carried = carried && XmlCarries(key) && XmlCarries(value);
  for (const auto& entry : record.listFloat) carried = carried && XmlCarries(entry.first);
  for (const auto& entry : record.listInt) carried = carried && XmlCarries(entry.first);
  if (!carried) {
    error = "a text holds a character the snapshot cannot carry";
    return std::nullopt;
  }
  return record;
}

std::string DataPlayerPerfs::SerializeToXML() const {
  if (!IsInventoryLoaded() || !IsLocationLoaded()) Log("Critical error!. Inventory is not load");
  // The container savers and the location saver write here, after the capture, once they exist.
  return platform::codec::Base64Encode(platform::codec::ZlibCompress(platform::ToBytes(ToXml()), 9));
}

std::optional<DataPlayerPerfs> DataPlayerPerfs::CreateFromXML(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::string error;
  auto compressed = platform::codec::Base64Decode(text);
  if (!compressed) {
    error = "the text is not Base64";
  } else {
    auto inflated = platform::codec::ZlibInflate(*compressed, kMaxSnapshotBytes);
    if (!inflated.data) {
      error = inflated.error;
    } else {
      std::string xml = platform::ToText(*inflated.data);
      if (!platform::text::IsValidUtf8(xml)) {
        error = "the text is not UTF-8";
      } else if (auto record = FromXml(xml, error)) {
        return record;
      }
    }
  }
  Log("### CreateFromXML() [ " + error + "]");
  return std::nullopt;
}

bool DataPlayerPerfs::RewritePlayerPerfs() const {
  try {
    // The store changes in memory only and reaches the disk in the one flush at the end, so a
    // crash midway leaves the old save, never a half-restored one. The building file is replaced
    // through a temporary file.
    GP_PlayerPrefs::DeleteAll(false);
    for (const auto& [key, value] : listFloat) GP_PlayerPrefs::SetFloat(key, value);
    for (const auto& [key, value] : listSting) GP_PlayerPrefs::SetString(key, value);
    for (const auto& [key, value] : listInt) GP_PlayerPrefs::SetInt(key, value);
    if (!platform::Current().Files().WriteText(BuildingCollection::kFileName, buildingData))
      throw std::runtime_error("cannot write the building file");
    GP_PlayerPrefs::Save();
    return true;
  } catch (const std::exception& e) {
    Log(std::string("### RewritePlayerPerfs() [ ") + e.what() + "]");
    return false;
  }
}

}  // namespace SaveToCloud
