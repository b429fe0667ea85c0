#include "startup/records/DataPlayerPerfs.h"

#include <exception>
#include <pugixml.hpp>

#include "building/BuildingCollection.h"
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

template <class V, class Format>
void WriteList(pugi::xml_node parent, const char* name, const std::vector<std::pair<std::string, V>>& list,
               Format format) {
  pugi::xml_node element = parent.append_child(name);
  for (const auto& [key, value] : list) {
    pugi::xml_node pair = element.append_child("Pair");
    pair.append_child("Key").text().set(key.c_str());
    pair.append_child("Value").text().set(format(value).c_str());
  }
}

// Text content exactly as written, CR and LF included.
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
  for (const std::string& key : std::vector<std::string>(GP_PlayerPrefs::ListOfKeyFloat()))
    if (holds(key, platform::PreferenceKind::Float))
      record.listFloat.emplace_back(key, GP_PlayerPrefs::GetFloat(key));
  for (const std::string& key : std::vector<std::string>(GP_PlayerPrefs::ListOfKeyString()))
    if (holds(key, platform::PreferenceKind::String))
      record.listSting.emplace_back(key, GP_PlayerPrefs::GetString(key));
  for (const std::string& key : std::vector<std::string>(GP_PlayerPrefs::ListOfKeyInt()))
    if (holds(key, platform::PreferenceKind::Int))
      record.listInt.emplace_back(key, GP_PlayerPrefs::GetInt(key));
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
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  pugi::xml_node root = document.append_child("DataPlayerPerfs");
  root.append_child("timeOfSave").text().set(std::to_string(timeOfSave).c_str());
  pugi::xml_node building = root.append_child("buildingData");
  if (!buildingData.empty()) building.append_child(pugi::node_pcdata).set_value(buildingData.c_str());
  WriteList(root, "listSting", listSting, [](const std::string& v) { return v; });
  WriteList(root, "listFloat", listFloat, [](float v) { return platform::culture::FormatFloatRoundTrip(v); });
  WriteList(root, "listInt", listInt, [](int32_t v) { return std::to_string(v); });
  return platform::codec::WriteXml(document, false);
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
