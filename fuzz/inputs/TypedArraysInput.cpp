// The typed preference values: the bytes are a stored value, read back as every array and vector
// form; each array that reads writes again and reads back the same.
#include <cstring>

#include "FuzzInputs.h"
#include "FuzzServices.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"

namespace fuzz {
namespace {

constexpr std::string_view kKey = "fuzzed";
// Copies go under a second key so that the input under the first stays untouched for every later
// getter.
constexpr std::string_view kCopy = "copied";

// Element bytes compared, so NaNs compare by their bits.
template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
  // The test for empty vectors keeps memcmp from being handed null pointers. Comparing bytes also
  // tells 0.0 from -0.0, which == would not.
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// Takes the array already read from the input, writes it under the copy key and reads that back.
// An empty array ends the check at once, since it may just mean that the value is not of this
// type.
template <class T, class Set, class Get>
void TypedRoundTrip(const std::vector<T>& read, Set set, Get get, std::string_view what) {
  if (read.empty()) return;
  Check(set(kCopy, read), what);
  Check(SameBytes(get(kCopy), read), what);
}

}  // namespace

void TypedArrays(std::string_view bytes) {
  FuzzServices services;
  // The bytes are stored as they are, so each getter below meets values written for another type
  // or for none.
  GP_PlayerPrefs::SetString(kKey, bytes);

  TypedRoundTrip(
      PlayerPrefsX::GetIntArray(kKey), PlayerPrefsX::SetIntArray,
      [](std::string_view k) { return PlayerPrefsX::GetIntArray(k); }, "int array round trip");
  TypedRoundTrip(
      PlayerPrefsX::GetFloatArray(kKey), PlayerPrefsX::SetFloatArray,
      [](std::string_view k) { return PlayerPrefsX::GetFloatArray(k); }, "float array round trip");
  TypedRoundTrip(
      PlayerPrefsX::GetVector2Array(kKey), PlayerPrefsX::SetVector2Array,
      [](std::string_view k) { return PlayerPrefsX::GetVector2Array(k); }, "Vector2 array round trip");
  TypedRoundTrip(
      PlayerPrefsX::GetVector3Array(kKey), PlayerPrefsX::SetVector3Array,
      [](std::string_view k) { return PlayerPrefsX::GetVector3Array(k); }, "Vector3 array round trip");
  TypedRoundTrip(
      PlayerPrefsX::GetQuaternionArray(kKey), PlayerPrefsX::SetQuaternionArray,
      [](std::string_view k) { return PlayerPrefsX::GetQuaternionArray(k); }, "Quaternion array round trip");
  TypedRoundTrip(
      PlayerPrefsX::GetColorArray(kKey), PlayerPrefsX::SetColorArray,
      [](std::string_view k) { return PlayerPrefsX::GetColorArray(k); }, "Color array round trip");

  // std::vector<bool> packs its elements and offers no data() to compare by bytes, so it is
  // checked apart with ==.
  const std::vector<bool> bools = PlayerPrefsX::GetBoolArray(kKey);
  if (!bools.empty()) {
    Check(PlayerPrefsX::SetBoolArray(kCopy, bools), "bool array write");
    Check(PlayerPrefsX::GetBoolArray(kCopy) == bools, "bool array round trip");
  }
  // Strings are compared by content with ==, because the bytes of a std::string object hold
  // pointers and not just text.
  const std::vector<std::string> strings = PlayerPrefsX::GetStringArray(kKey);
  if (!strings.empty()) {
    Check(PlayerPrefsX::SetStringArray(kCopy, strings), "string array write");
    Check(PlayerPrefsX::GetStringArray(kCopy) == strings, "string array round trip");
  }

  (void)PlayerPrefsX::GetVector2(kKey);
  (void)PlayerPrefsX::GetVector3(kKey);
  (void)PlayerPrefsX::GetQuaternion(kKey);
  (void)PlayerPrefsX::GetColor(kKey);
  // Nothing is checked from here on the single-value forms: they only have to get through the same
  // bytes.
  PlayerPrefsX::ShowArrayType(kKey);
}

}  // namespace fuzz
