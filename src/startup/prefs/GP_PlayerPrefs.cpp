#include "startup/prefs/GP_PlayerPrefs.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <unordered_set>

#include "platform/Services.h"
#include "startup/prefs/XMLHelper.h"

// One recorded list and the set of its keys. Every path keeps a key on its list once, so the
// set answers "is it listed" without a search; only a delete walks the list, to keep its order.
class GP_PlayerPrefs::KeyList {
 public:
  const std::vector<std::string>& Keys() const { return keys_; }
  bool Holds(std::string_view key) const { return index_.find(key) != index_.end(); }
  void Append(std::string_view key) {
    if (index_.emplace(key).second) keys_.emplace_back(key);
  }
  void Remove(std::string_view key) {
    auto found = index_.find(key);
    if (found == index_.end()) return;
    index_.erase(found);
    keys_.erase(std::find(keys_.begin(), keys_.end(), key));
  }
  void Clear() {
    keys_.clear();
    index_.clear();
  }

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  std::vector<std::string> keys_;
  std::unordered_set<std::string, Hash, std::equal_to<>> index_;
};

struct GP_PlayerPrefs::State {
  bool isInitialization = false;
  KeyList _listOfKeyFloat;
  KeyList _listOfKeyInt;
  KeyList _listOfKeyString;
};

namespace {
platform::PreferenceStore& Store() { return platform::Current().Store(); }
}  // namespace

GP_PlayerPrefs::State& GP_PlayerPrefs::CurrentState() { return platform::Current().State<State>(); }

const std::vector<std::string>& GP_PlayerPrefs::ListOfKeyFloat() {
  return CurrentState()._listOfKeyFloat.Keys();
}
const std::vector<std::string>& GP_PlayerPrefs::ListOfKeyInt() { return CurrentState()._listOfKeyInt.Keys(); }
const std::vector<std::string>& GP_PlayerPrefs::ListOfKeyString() {
  return CurrentState()._listOfKeyString.Keys();
}

float GP_PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  AddKey(key, CurrentState()._listOfKeyFloat, true);
  return Store().GetFloat(key, defaultValue);
}

std::int32_t GP_PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
  AddKey(key, CurrentState()._listOfKeyInt, true);
  return Store().GetInt(key, defaultValue);
}

std::string GP_PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  AddKey(key, CurrentState()._listOfKeyString, true);
  return Store().GetString(key, defaultValue);
}

void GP_PlayerPrefs::SetFloat(std::string_view key, float value) {
  AddKey(key, CurrentState()._listOfKeyFloat, false);
  Store().SetFloat(key, value);
}

void GP_PlayerPrefs::SetInt(std::string_view key, std::int32_t value) {
  AddKey(key, CurrentState()._listOfKeyInt, false);
  Store().SetInt(key, value);
}

void GP_PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  AddKey(key, CurrentState()._listOfKeyString, false);
  Store().SetString(key, value);
}

bool GP_PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }

void GP_PlayerPrefs::DeleteKey(std::string_view key) {
  RemoveFromList(key, CurrentState()._listOfKeyFloat);
  RemoveFromList(key, CurrentState()._listOfKeyInt);
  RemoveFromList(key, CurrentState()._listOfKeyString);
  Store().DeleteKey(key);
}

void GP_PlayerPrefs::DeleteAll(bool flush) {
  State& state = CurrentState();
  state._listOfKeyFloat.Clear();
  state._listOfKeyInt.Clear();
  state._listOfKeyString.Clear();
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

void GP_PlayerPrefs::AddKey(std::string_view key, KeyList& list, bool isRead) {
  if (!CurrentState().isInitialization) InitKeys();
  if (list.Holds(key)) return;
  if (isRead && !Store().HasKey(key)) return;
  list.Append(key);
}

void GP_PlayerPrefs::RemoveFromList(std::string_view key, KeyList& list) {
  if (!CurrentState().isInitialization) InitKeys();
  list.Remove(key);
}

void GP_PlayerPrefs::InitKeys() {
  CurrentState().isInitialization = true;
  InitKeysCollection(kListOfKeyFloat, CurrentState()._listOfKeyFloat);
  InitKeysCollection(kListOfKeyInt, CurrentState()._listOfKeyInt);
  InitKeysCollection(kListOfKeyString, CurrentState()._listOfKeyString);
}

void GP_PlayerPrefs::InitKeysCollection(std::string_view storeKey, KeyList& list) {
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
    if (Store().HasKey(key)) list.Append(key);
  }
}
