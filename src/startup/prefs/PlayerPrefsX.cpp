/*
 * Packs typed values into the int and string entries of GP_PlayerPrefs and checks the packed
 * strings when reading them back. The float-based arrays go through SetValue and GetValue, which
 * take their layout from the Components specialisations; int, bool and string arrays have their
 * own packing. Writers build a byte buffer with the type code first and turn a thrown write into
 * false. Readers test that the key exists, then decode, check size and type code, and only then
 * touch the elements, so a missing key is silent while a bad value is logged. Nothing is cached
 * here: each call goes back to the gateway.
 */
#include "startup/prefs/PlayerPrefsX.h"

#include <bit>
#include <exception>
#include <functional>
#include <optional>

#include "platform/Services.h"
#include "platform/codec/Base64.h"
#include "platform/text/Utf16.h"
#include "startup/prefs/GP_PlayerPrefs.h"

namespace {

using ArrayType = PlayerPrefsX::ArrayType;

// The length of a string is stored in a single byte, so 255 is the largest that fits; a higher
// limit would need a different stored layout.
constexpr std::size_t kMaxStringUnits = 255;

void LogError(const std::string& line) { platform::Current().Log().Error(line); }

// Shifting rather than copying memory makes the byte order the same on any machine: 0x01020304 is
// written as 04 03 02 01. Moves idx on by four and does no bounds check, so the caller must have
// sized the buffer beforehand.
void PutInt32(platform::Bytes& bytes, std::size_t& idx, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[idx++] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Reverses PutInt32 and also moves idx on by four. It trusts the caller to have checked that four
// bytes remain, as ReadNumeric and GetBoolArray do through their size tests.
std::uint32_t TakeInt32(const platform::Bytes& bytes, std::size_t& idx) {
  std::uint32_t value = 0;
  // The widening cast comes before the shift because a byte would otherwise be promoted to a
  // signed int, and a top byte of 0x80 or more would be shifted into its sign bit.
  for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(bytes[idx++]) << (8 * i);
  return value;
}

// The point where an exception from the gateway becomes the false that the array and vector
// setters return.
bool SaveBytes(std::string_view key, const platform::Bytes& bytes) {
  try {
    GP_PlayerPrefs::SetString(key, platform::codec::Base64Encode(bytes));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Element <-> its float components, for every numeric array type.
template <class T>
struct Components;
// The general template is declared but not defined, so using SetValue or GetValue with a type that
// has no specialisation fails to compile. In each specialisation, Write and Read must use the same
// component order, since that order is also the stored one.
template <>
struct Components<float> {
  static constexpr int kCount = 1;
  static constexpr ArrayType kType = ArrayType::Float;
  static void Write(const float& v, float* out) { out[0] = v; }
  static float Read(const float* in) { return in[0]; }
};
template <>
struct Components<PlayerPrefsX::Vector2> {
  static constexpr int kCount = 2;
  static constexpr ArrayType kType = ArrayType::Vector2;
  static void Write(const PlayerPrefsX::Vector2& v, float* out) { out[0] = v.x, out[1] = v.y; }
  static PlayerPrefsX::Vector2 Read(const float* in) { return {in[0], in[1]}; }
};
template <>
struct Components<PlayerPrefsX::Vector3> {
  static constexpr int kCount = 3;
  static constexpr ArrayType kType = ArrayType::Vector3;
  static void Write(const PlayerPrefsX::Vector3& v, float* out) { out[0] = v.x, out[1] = v.y, out[2] = v.z; }
  static PlayerPrefsX::Vector3 Read(const float* in) { return {in[0], in[1], in[2]}; }
};
// Components are stored x, y, z, w, and Read names that order through QuaternionXYZW instead of
// relying on how the quaternion type lays out its members.
template <>
struct Components<PlayerPrefsX::Quaternion> {
  static constexpr int kCount = 4;
  static constexpr ArrayType kType = ArrayType::Quaternion;
  static void Write(const PlayerPrefsX::Quaternion& q, float* out) {
    out[0] = q.x, out[1] = q.y, out[2] = q.z, out[3] = q.w;
  }
  static PlayerPrefsX::Quaternion Read(const float* in) {
    return engine::math::QuaternionXYZW(in[0], in[1], in[2], in[3]);
  }
};
// Has the same four-float size as a quaternion, so the type code is all that tells the two kinds
// of array apart in the store.
template <>
struct Components<PlayerPrefsX::Color> {
  static constexpr int kCount = 4;
  static constexpr ArrayType kType = ArrayType::Color;
  static void Write(const PlayerPrefsX::Color& c, float* out) {
    out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a;
  }
  static PlayerPrefsX::Color Read(const float* in) { return {in[0], in[1], in[2], in[3]}; }
};

template <class T>
bool SetValue(std::string_view key, const std::vector<T>& array) {
  using C = Components<T>;
  // One type byte plus four bytes per component: two Vector3 elements need 1 + 4 * 3 * 2 = 25
  // bytes. An empty array still stores its type byte, which keeps it distinct from a missing key.
  platform::Bytes bytes(1 + 4 * C::kCount * array.size());
  // The enum's number itself goes into the store, so renumbering ArrayType would make values
  // already saved fail the type check on reading.
  bytes[0] = static_cast<std::uint8_t>(C::kType);
  std::size_t idx = 1;
  // Four is the largest kCount among the specialisations; a type with more components would need a
  // larger buffer here and in GetValue.
  float parts[4];
  for (const T& element : array) {
    C::Write(element, parts);
    // bit_cast keeps the exact bits of the float, so the value read back is identical, with no
    // rounding through text.
    for (int i = 0; i < C::kCount; ++i) PutInt32(bytes, idx, std::bit_cast<std::uint32_t>(parts[i]));
  }
  return SaveBytes(key, bytes);
}

// The stored bytes of a numeric array whose elements have `components` 4-byte values, checked.
std::optional<platform::Bytes> ReadNumeric(std::string_view key, ArrayType type, int components) {
  // Tested first so that a key never written gives an empty result without an error in the log.
  if (!GP_PlayerPrefs::HasKey(key)) return std::nullopt;
  const auto bytes = platform::codec::Base64Decode(GP_PlayerPrefs::GetString(key));
  const std::size_t elementBytes = 4 * static_cast<std::size_t>(components);
  // The empty test must come before the subtraction, because size() is unsigned and 0 - 1 would
  // wrap to a huge number. For Vector3, 25 bytes pass (24 % 12 is 0) and 24 bytes fail (23 % 12 is
  // 11). A lone type byte passes as an empty array.
  if (!bytes || bytes->empty() || (bytes->size() - 1) % elementBytes != 0) {
    LogError("Corrupt preference file for " + std::string(key));
    return std::nullopt;
  }
  // Comes after the size test, so an array of another type may be reported as corrupt instead: one
  // stored float takes 5 bytes, and 4 % 8 is not 0 when it is read as Vector2.
  if ((*bytes)[0] != static_cast<std::uint8_t>(type)) {
    LogError(std::string(key) + " is not a " + std::string(PlayerPrefsX::ArrayTypeName(type)) + " array");
    return std::nullopt;
  }
  return bytes;
}

// ReadNumeric has already proved that the bytes divide evenly into elements, so the loops can read
// without further checks: 25 bytes of Vector3 give a count of 24 / 12 = 2.
template <class T>
std::vector<T> GetValue(std::string_view key) {
  using C = Components<T>;
  const auto bytes = ReadNumeric(key, C::kType, C::kCount);
  std::vector<T> out;
  if (!bytes) return out;
  const std::size_t count = (bytes->size() - 1) / (4 * C::kCount);
  out.reserve(count);
  std::size_t idx = 1;
  float parts[4];
  for (std::size_t n = 0; n < count; ++n) {
    for (int i = 0; i < C::kCount; ++i) parts[i] = std::bit_cast<float>(TakeInt32(*bytes, idx));
    out.push_back(C::Read(parts));
  }
  return out;
}

// The default stands in for a missing key only; a key that exists but cannot be decoded gives
// whatever get returns, which is an empty array. A zero or negative defaultSize also gives an
// empty array, as casting a negative one to size_t would ask for an enormous vector.
template <class T, class Getter>
std::vector<T> OrDefault(std::string_view key, const T& defaultValue, std::int32_t defaultSize, Getter get) {
  if (GP_PlayerPrefs::HasKey(key)) return get(key);
  return std::vector<T>(defaultSize > 0 ? static_cast<std::size_t>(defaultSize) : 0, defaultValue);
}

// Reads a single value back from the float array that SetSingle wrote. The fallback covers a
// missing key, an undecodable value and too few floats; floats beyond kCount are ignored.
template <class T>
T FirstOr(std::string_view key, const T& fallback) {
  const std::vector<float> values = GetValue<float>(key);
  if (values.size() < static_cast<std::size_t>(Components<T>::kCount)) return fallback;
  return Components<T>::Read(values.data());
}

}  // namespace

std::string_view PlayerPrefsX::ArrayTypeName(ArrayType type) {
  switch (type) {
    case ArrayType::Float: return "Float";
    case ArrayType::Int32: return "Int32";
    case ArrayType::Bool: return "Bool";
    case ArrayType::String: return "String";
    case ArrayType::Vector2: return "Vector2";
    case ArrayType::Vector3: return "Vector3";
    case ArrayType::Quaternion: return "Quaternion";
    case ArrayType::Color: return "Color";
  }
  // Reached only for a number outside the enum that was cast to ArrayType; ShowArrayType rules
  // that out before it calls.
  return "";
}

// ---- Flags and 64-bit numbers

bool PlayerPrefsX::SetBool(std::string_view key, bool value) {
  try {
    GP_PlayerPrefs::SetInt(key, value ? 1 : 0);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// A missing key reads as GetInt's default of 0, hence false.
bool PlayerPrefsX::GetBool(std::string_view key) { return GP_PlayerPrefs::GetInt(key) == 1; }

// The default is passed on as an int so that it applies only when the key is missing. A stored 2
// reads false even if defaultValue is true.
bool PlayerPrefsX::GetBool(std::string_view key, bool defaultValue) {
  return GP_PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

// Works on the unsigned pattern so that the shift and the cuts keep the bits of negative values.
// 4294967298 (2^32 + 2) splits into low 2 and high 1; -1 splits into -1 and -1.
void PlayerPrefsX::SplitLong(std::int64_t value, std::int32_t& lowBits, std::int32_t& highBits) {
  const auto bits = static_cast<std::uint64_t>(value);
  lowBits = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
  highBits = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 32));
}

// Nothing is stored under the bare key, so HasKey(key) does not find the number and DeleteKey(key)
// does not remove it; both need the suffixed names.
void PlayerPrefsX::SetLong(std::string_view key, std::int64_t value) {
  std::int32_t low = 0, high = 0;
  SplitLong(value, low, high);
  GP_PlayerPrefs::SetInt(std::string(key) + "_lowBits", low);
  GP_PlayerPrefs::SetInt(std::string(key) + "_highBits", high);
}

// The default is split the same way as a stored value, so when both halves are missing they join
// back into exactly defaultValue.
std::int64_t PlayerPrefsX::GetLong(std::string_view key, std::int64_t defaultValue) {
  std::int32_t defaultLow = 0, defaultHigh = 0;
  SplitLong(defaultValue, defaultLow, defaultHigh);
  const std::int32_t low = GP_PlayerPrefs::GetInt(std::string(key) + "_lowBits", defaultLow);
  const std::int32_t high = GP_PlayerPrefs::GetInt(std::string(key) + "_highBits", defaultHigh);
  // The low half must pass through uint32 before it is widened, or a negative one would fill the
  // upper 32 bits with ones. With high 1 and low -1 this gives 8589934591; sign extension would
  // give -1.
  const std::uint64_t bits =
      (static_cast<std::uint64_t>(static_cast<std::uint32_t>(high)) << 32) | static_cast<std::uint32_t>(low);
  return static_cast<std::int64_t>(bits);
}

std::int64_t PlayerPrefsX::GetLong(std::string_view key) { return GetLong(key, 0); }

// ---- Single vectors

// Single values are float arrays (type code 0) of their components.
template <class T>
bool SetSingle(std::string_view key, const T& value) {
  // The components are saved as a plain float array, so a Vector3 takes 1 + 12 = 13 bytes with the
  // Float code. GetFloatArray can read it as three floats, while GetVector3Array rejects it by its
  // type.
  std::vector<float> parts(Components<T>::kCount);
  Components<T>::Write(value, parts.data());
  return SetValue<float>(key, parts);
}

bool PlayerPrefsX::SetVector2(std::string_view key, const Vector2& value) { return SetSingle(key, value); }
bool PlayerPrefsX::SetVector3(std::string_view key, const Vector3& value) { return SetSingle(key, value); }
bool PlayerPrefsX::SetQuaternion(std::string_view key, const Quaternion& value) {
  return SetSingle(key, value);
}
bool PlayerPrefsX::SetColor(std::string_view key, const Color& value) { return SetSingle(key, value); }

PlayerPrefsX::Vector2 PlayerPrefsX::GetVector2(std::string_view key) {
  return FirstOr<Vector2>(key, Vector2(0, 0));
}
PlayerPrefsX::Vector3 PlayerPrefsX::GetVector3(std::string_view key) {
  return FirstOr<Vector3>(key, Vector3(0, 0, 0));
}
// Falls back to the identity rotation, not to four zeros, which would not be a valid rotation.
PlayerPrefsX::Quaternion PlayerPrefsX::GetQuaternion(std::string_view key) {
  return FirstOr<Quaternion>(key, engine::math::Identity());
}
PlayerPrefsX::Color PlayerPrefsX::GetColor(std::string_view key) {
  return FirstOr<Color>(key, Color(0, 0, 0, 0));
}

// In the overloads with a default, the default answers for a missing key only. A stored value that
// cannot be read gives the fallback of the one-argument getter, here (0, 0).
PlayerPrefsX::Vector2 PlayerPrefsX::GetVector2(std::string_view key, const Vector2& defaultValue) {
  return GP_PlayerPrefs::HasKey(key) ? GetVector2(key) : defaultValue;
}
PlayerPrefsX::Vector3 PlayerPrefsX::GetVector3(std::string_view key, const Vector3& defaultValue) {
  return GP_PlayerPrefs::HasKey(key) ? GetVector3(key) : defaultValue;
}
PlayerPrefsX::Quaternion PlayerPrefsX::GetQuaternion(std::string_view key, const Quaternion& defaultValue) {
  return GP_PlayerPrefs::HasKey(key) ? GetQuaternion(key) : defaultValue;
}
PlayerPrefsX::Color PlayerPrefsX::GetColor(std::string_view key, const Color& defaultValue) {
  return GP_PlayerPrefs::HasKey(key) ? GetColor(key) : defaultValue;
}

// ---- Numeric arrays

bool PlayerPrefsX::SetIntArray(std::string_view key, const std::vector<std::int32_t>& array) {
  platform::Bytes bytes(1 + 4 * array.size());
  bytes[0] = static_cast<std::uint8_t>(ArrayType::Int32);
  std::size_t idx = 1;
  // The cast to unsigned keeps the two's complement bits, and GetIntArray casts them back, so
  // negative numbers survive.
  for (const std::int32_t value : array) PutInt32(bytes, idx, static_cast<std::uint32_t>(value));
  return SaveBytes(key, bytes);
}

std::vector<std::int32_t> PlayerPrefsX::GetIntArray(std::string_view key) {
  // One component means the size after the type byte is a multiple of four, so the loop below
  // lands exactly on the end and no read runs past it.
  const auto bytes = ReadNumeric(key, ArrayType::Int32, 1);
  std::vector<std::int32_t> out;
  if (!bytes) return out;
  std::size_t idx = 1;
  while (idx < bytes->size()) out.push_back(static_cast<std::int32_t>(TakeInt32(*bytes, idx)));
  return out;
}

// For this setter and the four after it, the element type selects the Components specialisation,
// and with it the type code and element size.
bool PlayerPrefsX::SetFloatArray(std::string_view key, const std::vector<float>& array) {
  return SetValue(key, array);
}
bool PlayerPrefsX::SetVector2Array(std::string_view key, const std::vector<Vector2>& array) {
  return SetValue(key, array);
}
bool PlayerPrefsX::SetVector3Array(std::string_view key, const std::vector<Vector3>& array) {
  return SetValue(key, array);
}
bool PlayerPrefsX::SetQuaternionArray(std::string_view key, const std::vector<Quaternion>& array) {
  return SetValue(key, array);
}
bool PlayerPrefsX::SetColorArray(std::string_view key, const std::vector<Color>& array) {
  return SetValue(key, array);
}

std::vector<float> PlayerPrefsX::GetFloatArray(std::string_view key) { return GetValue<float>(key); }
std::vector<PlayerPrefsX::Vector2> PlayerPrefsX::GetVector2Array(std::string_view key) {
  return GetValue<Vector2>(key);
}
std::vector<PlayerPrefsX::Vector3> PlayerPrefsX::GetVector3Array(std::string_view key) {
  return GetValue<Vector3>(key);
}
std::vector<PlayerPrefsX::Quaternion> PlayerPrefsX::GetQuaternionArray(std::string_view key) {
  return GetValue<Quaternion>(key);
}
std::vector<PlayerPrefsX::Color> PlayerPrefsX::GetColorArray(std::string_view key) {
  return GetValue<Color>(key);
}

// ---- Bool arrays

bool PlayerPrefsX::SetBoolArray(std::string_view key, const std::vector<bool>& array) {
  // Rounds the bits up to whole bytes after a five-byte header of type code and count: 10 flags
  // need 17 / 8 = 2 bytes, 7 in all. The buffer must start zeroed, since the loop only sets bits
  // for true.
  platform::Bytes bytes((array.size() + 7) / 8 + 5, 0);
  bytes[0] = static_cast<std::uint8_t>(ArrayType::Bool);
  for (std::size_t i = 0; i < array.size(); ++i) {
    // Flag 9 goes to byte 5 + 1 = 6, bit 1.
    if (array[i]) bytes[5 + i / 8] |= static_cast<std::uint8_t>(1u << (i % 8));
  }
  std::size_t idx = 1;
  // The count has to be stored because the unused bits of the last byte look just like false
  // flags.
  PutInt32(bytes, idx, static_cast<std::uint32_t>(array.size()));
  return SaveBytes(key, bytes);
}

std::vector<bool> PlayerPrefsX::GetBoolArray(std::string_view key) {
  std::vector<bool> out;
  if (!GP_PlayerPrefs::HasKey(key)) return out;
  const auto bytes = platform::codec::Base64Decode(GP_PlayerPrefs::GetString(key));
  // Five bytes is the bare header, which is what an empty array stores. Rejecting less also keeps
  // size() - 5 in the count check from wrapping.
  if (!bytes || bytes->size() < 5) {
    LogError("Corrupt preference file for " + std::string(key));
    return out;
  }
  if ((*bytes)[0] != static_cast<std::uint8_t>(ArrayType::Bool)) {
    LogError(std::string(key) + " is not a boolean array");
    return out;
  }
  std::size_t idx = 1;
  // Read as signed, so a damaged count with its top bit set turns negative and is refused. With 7
  // stored bytes, counts from 0 to 16 are accepted.
  const auto count = static_cast<std::int32_t>(TakeInt32(*bytes, idx));
  // A count beyond the stored bits would read past the end.
  if (count < 0 || static_cast<std::size_t>(count) > 8 * (bytes->size() - 5)) {
    LogError("Corrupt preference file for " + std::string(key));
    return out;
  }
  out.reserve(static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i)
    out.push_back(((*bytes)[5 + i / 8] >> (i % 8)) & 1);
  return out;
}

// ---- String arrays

bool PlayerPrefsX::SetStringArray(std::string_view key, const std::vector<std::string>& array) {
  platform::Bytes bytes(array.size() + 1);
  bytes[0] = static_cast<std::uint8_t>(ArrayType::String);
  std::string joined;
  for (std::size_t i = 0; i < array.size(); ++i) {
    // Lengths are counted in UTF-16 units, not in bytes of the std::string, and GetStringArray
    // cuts by the same unit; mixing the two would shift the later strings. A character outside the
    // Basic Multilingual Plane counts as two.
    const std::size_t units = platform::text::Utf16Length(array[i]);
    // Returns before anything is written, so a value already stored under the key stays as it was.
    if (units > kMaxStringUnits) {
      LogError("Strings cannot be longer than 255 characters when setting " + std::string(key));
      return false;
    }
    bytes[i + 1] = static_cast<std::uint8_t>(units);
    joined += array[i];
  }
  try {
    // The bar is not in the Base64 alphabet, so the first one ends the lengths even if the strings
    // contain bars themselves. {"ab", "c|d"} has the bytes 3, 2, 3 and is stored as "AwID|abc|d".
    GP_PlayerPrefs::SetString(key, platform::codec::Base64Encode(bytes) + "|" + joined);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::vector<std::string> PlayerPrefsX::GetStringArray(std::string_view key) {
  std::vector<std::string> out;
  if (!GP_PlayerPrefs::HasKey(key)) return out;
  const std::string stored = GP_PlayerPrefs::GetString(key);
  const std::size_t bar = stored.find('|');
  const auto corrupt = [&] {
    LogError("Corrupt preference file for " + std::string(key));
    return std::vector<std::string>{};
  };
  // Even an empty array has its type byte, which padded Base64 writes as four characters ("Aw=="),
  // so a bar any earlier cannot follow a valid header.
  if (bar == std::string::npos || bar < 4) return corrupt();
  const auto bytes = platform::codec::Base64Decode(std::string_view(stored).substr(0, bar));
  if (!bytes || bytes->empty()) return corrupt();
  if ((*bytes)[0] != static_cast<std::uint8_t>(ArrayType::String)) {
    LogError(std::string(key) + " is not a string array");
    return out;
  }
  const std::string_view rest = std::string_view(stored).substr(bar + 1);
  const std::size_t total = platform::text::Utf16Length(rest);
  std::size_t position = 0;
  for (std::size_t i = 1; i < bytes->size(); ++i) {
    const std::size_t length = (*bytes)[i];
    // Checked before each cut, so a length that overruns the text discards the whole array,
    // including strings already taken. For lengths 2 and 3, position goes 0, 2, 5 and total must
    // be at least 5; text left over after the last string is ignored.
    if (position + length > total) return corrupt();
    out.push_back(platform::text::Utf16Substring(rest, position, length));
    position += length;
  }
  return out;
}

// ---- Defaults for missing arrays

std::vector<std::int32_t> PlayerPrefsX::GetIntArray(std::string_view key, std::int32_t defaultValue,
                                                    std::int32_t defaultSize) {
  // The lambda picks the one-argument overload; the bare name GetIntArray is overloaded, so the
  // compiler could not deduce Getter from it. The getters below do the same.
  return OrDefault<std::int32_t>(key, defaultValue, defaultSize,
                                 [](std::string_view k) { return GetIntArray(k); });
}
std::vector<float> PlayerPrefsX::GetFloatArray(std::string_view key, float defaultValue,
                                               std::int32_t defaultSize) {
  return OrDefault<float>(key, defaultValue, defaultSize,
                          [](std::string_view k) { return GetFloatArray(k); });
}
std::vector<PlayerPrefsX::Vector2> PlayerPrefsX::GetVector2Array(std::string_view key,
                                                                 const Vector2& defaultValue,
                                                                 std::int32_t defaultSize) {
  return OrDefault<Vector2>(key, defaultValue, defaultSize,
                            [](std::string_view k) { return GetVector2Array(k); });
}
std::vector<PlayerPrefsX::Vector3> PlayerPrefsX::GetVector3Array(std::string_view key,
                                                                 const Vector3& defaultValue,
                                                                 std::int32_t defaultSize) {
  return OrDefault<Vector3>(key, defaultValue, defaultSize,
                            [](std::string_view k) { return GetVector3Array(k); });
}
std::vector<PlayerPrefsX::Quaternion> PlayerPrefsX::GetQuaternionArray(std::string_view key,
                                                                       const Quaternion& defaultValue,
                                                                       std::int32_t defaultSize) {
  return OrDefault<Quaternion>(key, defaultValue, defaultSize,
                               [](std::string_view k) { return GetQuaternionArray(k); });
}
std::vector<PlayerPrefsX::Color> PlayerPrefsX::GetColorArray(std::string_view key, const Color& defaultValue,
                                                             std::int32_t defaultSize) {
  return OrDefault<Color>(key, defaultValue, defaultSize,
                          [](std::string_view k) { return GetColorArray(k); });
}
std::vector<bool> PlayerPrefsX::GetBoolArray(std::string_view key, bool defaultValue,
                                             std::int32_t defaultSize) {
  // Follows the same rule as OrDefault: the default is for a missing key, and a negative size
  // counts as zero.
  if (GP_PlayerPrefs::HasKey(key)) return GetBoolArray(key);
  return std::vector<bool>(defaultSize > 0 ? static_cast<std::size_t>(defaultSize) : 0, defaultValue);
}
std::vector<std::string> PlayerPrefsX::GetStringArray(std::string_view key, const std::string& defaultValue,
                                                      std::int32_t defaultSize) {
  return OrDefault<std::string>(key, defaultValue, defaultSize,
                                [](std::string_view k) { return GetStringArray(k); });
}

void PlayerPrefsX::ShowArrayType(std::string_view key) {
  const auto bytes = platform::codec::Base64Decode(GP_PlayerPrefs::GetString(key));
  if (!bytes || bytes->empty()) return;
  const std::uint8_t code = (*bytes)[0];
  // The code comes from stored data, so it is checked against the last enumerator before the cast;
  // a new array type added after Color must raise this bound. A value written by SetVector3 is
  // logged as a Float array, since that is its stored code.
  if (code > static_cast<std::uint8_t>(ArrayType::Color)) return;
  platform::Current().Log().Info(std::string(key) + " is a " +
                                 std::string(ArrayTypeName(static_cast<ArrayType>(code))) + " array");
}
