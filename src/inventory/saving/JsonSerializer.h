#pragma once
// The framework's JSON writer and reader for its savers, behind one lock. A value converts
// through nlohmann's to_json / from_json; a failure is logged with the type's name and leaves
// the object as it was.
//
//   std::string text = JsonSerializer::Serialize(record, "CollectionSave");
//   JsonSerializer::DeserializeTo(record, text, "CollectionSave");
#include <mutex>
#include <string>
#include <string_view>

#include "inventory/framework/VelkinLogger.h"
#include "platform/codec/Json.h"

namespace Velkin::General {

class JsonSerializer {
 public:
  template <class T>
  static std::string Serialize(const T& value, std::string_view typeName) {
    std::lock_guard lock(Mutex());
    try {
      return platform::codec::WriteJson(engine::Json(value));
    } catch (const std::exception& e) {
      VelkinLogger::LogError("Couldn't serialize type " + std::string(typeName) + " - " + e.what());
      return {};
    }
  }

  // Answers whether the object was filled.
  template <class T>
  static bool DeserializeTo(T& value, std::string_view json, std::string_view typeName) {
    std::lock_guard lock(Mutex());
    auto parsed = platform::codec::ParseJson(json);
    if (!parsed) {
      VelkinLogger::LogError("Couldn't deserialize type " + std::string(typeName) + " - not valid JSON");
      return false;
    }
    try {
      T filled = value;
      parsed->get_to(filled);
      value = std::move(filled);
      return true;
    } catch (const std::exception& e) {
      VelkinLogger::LogError("Couldn't deserialize type " + std::string(typeName) + " - " + e.what());
      return false;
    }
  }

 private:
  static std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
  }
};

}  // namespace Velkin::General
