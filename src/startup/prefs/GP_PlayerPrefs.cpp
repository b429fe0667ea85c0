#include "startup/prefs/GP_PlayerPrefs.h"

#include <algorithm>
#include <exception>

#include "platform/Services.h"
#include "startup/prefs/XMLHelper.h"

struct GP_PlayerPrefs::State {
  bool isInitialization = false;
  std::vector<std::string> _listOfKeyFloat;
  std::vector<std::string> _listOfKeyInt;
  std::vector<std::string> _listOfKeyString;
};

namespace {
platform::PreferenceStore& Store() { return platform::Current().Store(); }
}  // namespace

GP_PlayerPrefs::State& GP_PlayerPrefs::CurrentState() { return platform::Current().State<State>(); }

std::vector<std::string>& GP_PlayerPrefs::ListOfKeyFloat() { return CurrentState()._listOfKeyFloat; }
std::vector<std::string>& GP_PlayerPrefs::ListOfKeyInt() { return CurrentState()._listOfKeyInt; }
std::vector<std::string>& GP_PlayerPrefs::ListOfKeyString() { return CurrentState()._listOfKeyString; }

float GP_PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  AddKey(key, ListOfKeyFloat(), true);
  return Store().GetFloat(key, defaultValue);
}

std::int32_t GP_PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
  AddKey(key, ListOfKeyInt(), true);
  return Store().GetInt(key, defaultValue);
}

std::string GP_PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  AddKey(key, ListOfKeyString(), true);
  return Store().GetString(key, defaultValue);
}

void GP_PlayerPrefs::SetFloat(std::string_view key, float value) {
  AddKey(key, ListOfKeyFloat(), false);
  Store().SetFloat(key, value);
}

void GP_PlayerPrefs::SetInt(std::string_view key, std::int32_t value) {
  AddKey(key, ListOfKeyInt(), false);
  Store().SetInt(key, value);
}

void GP_PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  AddKey(key, ListOfKeyString(), false);
  Store().SetString(key, value);
}

bool GP_PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }

void GP_PlayerPrefs::DeleteKey(std::string_view key) {
  RemoveFromList(key, ListOfKeyFloat());
  RemoveFromList(key, ListOfKeyInt());
  RemoveFromList(key, ListOfKeyString());
  Store().DeleteKey(key);
}

void GP_PlayerPrefs::DeleteAll(bool flush) {
  ListOfKeyFloat().clear();
  ListOfKeyInt().clear();
  ListOfKeyString().clear();
  Store().DeleteAll();
  if (flush) Store().Flush();
}

void GP_PlayerPrefs::Save() {
  // Writing lists that were never loaded would replace the stored ones with what little this
  // run has recorded, and the other keys would drop out of every later snapshot.
  if (!CurrentState().isInitialization) InitKeys();
  // Lists first: flushing before writing them would leave the lists on disk one flush behind,
  // and a crash in between would drop the newest keys from every later snapshot.
  try {
    Store().SetString(kListOfKeyFloat, XMLHelper::Serialize(ListOfKeyFloat()));
    Store().SetString(kListOfKeyInt, XMLHelper::Serialize(ListOfKeyInt()));
    Store().SetString(kListOfKeyString, XMLHelper::Serialize(ListOfKeyString()));
  } catch (const std::exception& error) {
    platform::Current().Log().Error(std::string("GP_PlayerPrefs.Save: key lists not written: ") +
                                    error.what());
  }
  if (!Store().Flush())
    platform::Current().Log().Error("GP_PlayerPrefs.Save: the store could not be flushed");
}

void GP_PlayerPrefs::AddKey(std::string_view key, std::vector<std::string>& list, bool isRead) {
  if (!CurrentState().isInitialization) InitKeys();
  if (std::find(list.begin(), list.end(), key) != list.end()) return;
  if (isRead && !Store().HasKey(key)) return;
  list.emplace_back(key);
}

void GP_PlayerPrefs::RemoveFromList(std::string_view key, std::vector<std::string>& list) {
  if (!CurrentState().isInitialization) InitKeys();
  const auto found = std::find(list.begin(), list.end(), key);
  if (found != list.end()) list.erase(found);
}

void GP_PlayerPrefs::InitKeys() {
  CurrentState().isInitialization = true;
  InitKeysCollection(kListOfKeyFloat, ListOfKeyFloat());
  InitKeysCollection(kListOfKeyInt, ListOfKeyInt());
  InitKeysCollection(kListOfKeyString, ListOfKeyString());
}

void GP_PlayerPrefs::InitKeysCollection(std::string_view storeKey, std::vector<std::string>& list) {
  if (!Store().HasKey(storeKey)) return;
  const auto stored = XMLHelper::Deserialize<std::vector<std::string>>(Store().GetString(storeKey));
  if (!stored) {
    // Later gets and sets rebuild the list; the broken text is replaced at the next Save.
    platform::Current().Log().Error("GP_PlayerPrefs: the key list " + std::string(storeKey) +
                                    " is not a string array; starting it empty");
    return;
  }
  // A damaged list may name a key twice; the list holds each key once, as every other path keeps it.
  for (const std::string& key : *stored) {
    if (Store().HasKey(key) && std::find(list.begin(), list.end(), key) == list.end()) list.push_back(key);
  }
}
