// The gateway's stored key lists: the bytes are the XML of all three lists; the keys they name
// are present in the store, so loading keeps them. Whatever loads is saved and loads the same.
#include <algorithm>
#include <set>

#include "FuzzInputs.h"
#include "FuzzServices.h"
#include "platform/Services.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/XMLHelper.h"

namespace fuzz {
namespace {

bool Unique(const std::vector<std::string>& list) {
  return std::set<std::string>(list.begin(), list.end()).size() == list.size();
}

}  // namespace

void KeyLists(std::string_view bytes) {
  FuzzServices services;
  auto& store = services.Store();
  const std::string text(bytes);
  auto keys = XMLHelper::Deserialize<std::vector<std::string>>(text);
  if (keys) {
    auto again = XMLHelper::Deserialize<std::vector<std::string>>(XMLHelper::Serialize(*keys));
    Check(again && *again == *keys, "a key list changes when written again");
    for (size_t i = 0; i < keys->size() && i < 64; ++i) store.SetString((*keys)[i], "stored");
  }
  store.SetString(GP_PlayerPrefs::kListOfKeyFloat, text);
  store.SetString(GP_PlayerPrefs::kListOfKeyInt, text);
  store.SetString(GP_PlayerPrefs::kListOfKeyString, text);

  (void)GP_PlayerPrefs::GetInt("not stored");  // the first read loads the lists
  for (auto* list : {&GP_PlayerPrefs::ListOfKeyFloat(), &GP_PlayerPrefs::ListOfKeyInt(),
                     &GP_PlayerPrefs::ListOfKeyString()}) {
    Check(Unique(*list), "a loaded key list holds a key twice");
    for (const std::string& key : *list) Check(store.HasKey(key), "a loaded key list names a missing key");
  }
  const std::vector<std::string> loaded = GP_PlayerPrefs::ListOfKeyString();
  GP_PlayerPrefs::Save();
  auto saved =
      XMLHelper::Deserialize<std::vector<std::string>>(store.GetString(GP_PlayerPrefs::kListOfKeyString, ""));
  Check(saved && *saved == loaded, "a saved key list does not read back");
}

}  // namespace fuzz
