#pragma once
// Typed values over GP_PlayerPrefs: bools as int 1/0 (only 1 reads true), 64-bit integers as
// key + "_lowBits" / key + "_highBits", and vectors, rotations, colours and arrays as one
// string: Base64 of a type byte and the elements as 4-byte little-endian values (on every
// machine). Bool arrays hold the count and then the bits, eight to a byte, lowest bit first;
// string arrays hold Base64 of the UTF-16 lengths (0..255), then "|", then the strings joined.
// Write operations answer false when the store refuses the write. Colours are r, g, b, a.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

class PlayerPrefsX {
 public:
  PlayerPrefsX() = delete;

  enum class ArrayType {
    Float = 0,
    Int32 = 1,
    Bool = 2,
    String = 3,
    Vector2 = 4,
    Vector3 = 5,
    Quaternion = 6,
    Color = 7
  };

  using Vector2 = engine::math::Vector2;
  using Vector3 = engine::math::Vector3;
  using Quaternion = engine::math::Quaternion;
  using Color = engine::math::Vector4;

  static bool SetBool(std::string_view key, bool value);
  static bool GetBool(std::string_view key);
  static bool GetBool(std::string_view key, bool defaultValue);

  // Raises the store's error instead of answering false.
  static void SetLong(std::string_view key, std::int64_t value);
  static std::int64_t GetLong(std::string_view key);
  static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue);
  static void SplitLong(std::int64_t value, std::int32_t& lowBits, std::int32_t& highBits);

  static bool SetVector2(std::string_view key, const Vector2& value);
  static bool SetVector3(std::string_view key, const Vector3& value);
  static bool SetQuaternion(std::string_view key, const Quaternion& value);
  static bool SetColor(std::string_view key, const Color& value);
  static Vector2 GetVector2(std::string_view key);
  static Vector3 GetVector3(std::string_view key);
  static Quaternion GetQuaternion(std::string_view key);
  static Color GetColor(std::string_view key);
  static Vector2 GetVector2(std::string_view key, const Vector2& defaultValue);
  static Vector3 GetVector3(std::string_view key, const Vector3& defaultValue);
  static Quaternion GetQuaternion(std::string_view key, const Quaternion& defaultValue);
  static Color GetColor(std::string_view key, const Color& defaultValue);

  static bool SetIntArray(std::string_view key, const std::vector<std::int32_t>& array);
  static bool SetFloatArray(std::string_view key, const std::vector<float>& array);
  static bool SetVector2Array(std::string_view key, const std::vector<Vector2>& array);
  static bool SetVector3Array(std::string_view key, const std::vector<Vector3>& array);
  static bool SetQuaternionArray(std::string_view key, const std::vector<Quaternion>& array);
  static bool SetColorArray(std::string_view key, const std::vector<Color>& array);
  static bool SetBoolArray(std::string_view key, const std::vector<bool>& array);
  // Refused (false, nothing stored) when a string is longer than 255 UTF-16 units.
  static bool SetStringArray(std::string_view key, const std::vector<std::string>& array);

  // Missing or undecodable values give an empty array (decoding problems are logged).
  static std::vector<std::int32_t> GetIntArray(std::string_view key);
  static std::vector<float> GetFloatArray(std::string_view key);
  static std::vector<Vector2> GetVector2Array(std::string_view key);
  static std::vector<Vector3> GetVector3Array(std::string_view key);
  static std::vector<Quaternion> GetQuaternionArray(std::string_view key);
  static std::vector<Color> GetColorArray(std::string_view key);
  static std::vector<bool> GetBoolArray(std::string_view key);
  static std::vector<std::string> GetStringArray(std::string_view key);

  // When the key is missing: defaultSize copies of defaultValue.
  static std::vector<std::int32_t> GetIntArray(std::string_view key, std::int32_t defaultValue,
                                               std::int32_t defaultSize);
  static std::vector<float> GetFloatArray(std::string_view key, float defaultValue, std::int32_t defaultSize);
  static std::vector<Vector2> GetVector2Array(std::string_view key, const Vector2& defaultValue,
                                              std::int32_t defaultSize);
  static std::vector<Vector3> GetVector3Array(std::string_view key, const Vector3& defaultValue,
                                              std::int32_t defaultSize);
  static std::vector<Quaternion> GetQuaternionArray(std::string_view key, const Quaternion& defaultValue,
                                                    std::int32_t defaultSize);
  static std::vector<Color> GetColorArray(std::string_view key, const Color& defaultValue,
                                          std::int32_t defaultSize);
  static std::vector<bool> GetBoolArray(std::string_view key, bool defaultValue, std::int32_t defaultSize);
  static std::vector<std::string> GetStringArray(std::string_view key, const std::string& defaultValue,
                                                 std::int32_t defaultSize);

  // Logs key + " is a <type> array" for a stored array.
  static void ShowArrayType(std::string_view key);

  static std::string_view ArrayTypeName(ArrayType type);
};
