#pragma once
// The only gateway to the preference store. Besides forwarding, it records every key it
// touches, per value type, and keeps those three key lists in the store itself (as XML string
// arrays under "_listOfKeyFloat", "_listOfKeyInt" and "_listOfKeyString", written past the
// gateway) so the cloud snapshot can find every value. The lists hang off the installed
// services and are loaded from the store on the first get, set or delete.
//
// A write the store refuses raises platform::PreferenceWriteError; the key stays recorded.
//
// Each list has an index beside it, so recording a key costs one hash lookup however many keys
// the store holds; the lists keep their order, which the stored lists and the snapshot rely on.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// GP_: the game's gateway to the preference store (its name in the rest of the game).
class GP_PlayerPrefs {
 public:
  GP_PlayerPrefs() = delete;

  static float GetFloat(std::string_view key, float defaultValue);
  static float GetFloat(std::string_view key) { return GetFloat(key, 0.0f); }
  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue);
  static std::int32_t GetInt(std::string_view key) { return GetInt(key, 0); }
  static std::string GetString(std::string_view key, std::string_view defaultValue);
  static std::string GetString(std::string_view key) { return GetString(key, {}); }

  static void SetFloat(std::string_view key, float value);
  static void SetInt(std::string_view key, std::int32_t value);
  static void SetString(std::string_view key, std::string_view value);

  // Records nothing.
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  // Empties the lists and the store, then flushes.
  static void DeleteAll() { DeleteAll(true); }
  // The same, flushing only when asked: a restore that refills the store flushes once at its end,
  // so the disk never holds the emptied store.
  static void DeleteAll(bool flush);
  // Writes the three lists (loading them first if no call has yet), then flushes, so the lists
  // on disk match the values beside them.
  static void Save();

  // The live lists, created empty when first asked for. Asking does not load them. Read-only, so
  // the index beside each list stays true.
  static const std::vector<std::string>& ListOfKeyFloat();
  static const std::vector<std::string>& ListOfKeyInt();
  static const std::vector<std::string>& ListOfKeyString();

  static constexpr std::string_view kListOfKeyFloat = "_listOfKeyFloat";
  static constexpr std::string_view kListOfKeyInt = "_listOfKeyInt";
  static constexpr std::string_view kListOfKeyString = "_listOfKeyString";

 private:
  struct State;
  class KeyList;
  static State& CurrentState();
  static void AddKey(std::string_view key, KeyList& list, bool isRead);
  static void RemoveFromList(std::string_view key, KeyList& list);
  static void InitKeys();
  static void InitKeysCollection(std::string_view storeKey, KeyList& list);
};
