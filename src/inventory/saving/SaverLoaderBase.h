#pragma once
// The framework's JSON savers' base: when to load and save, and the JSON serializer. On the
// player's objects an ObjectSaverLoader does the saving; these then only read a value written
// in the older JSON form, for an object that has no text value yet.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "engine/TypeRegistry.h"
#include "inventory/saving/JsonItemsSerializer.h"

namespace Velkin::Pallimor {

class SaverLoaderBase : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  virtual std::string saveName() const = 0;
  void OnCreate() override;
  void OnBegin() override;
  void OnQuit() override;
  void OnPause(bool paused) override;
  void OnRemove() override;
  virtual void Save() = 0;
  virtual void Load() = 0;
  void SetSerializer(JsonItemsSerializer value) { serializer = value; }
  // The saver and the loader are the object itself.
  void SetSaverLoader() {}
  virtual void SaveItems(const std::string& serializedData) = 0;
  // The stored text; nothing, with "No serialized data found with key " + key logged, when the
  // key does not exist.
  virtual std::optional<std::string> LoadItems() = 0;

  bool loadOnStart = true;
  bool loadOnLevelLoad = false;
  bool saveOnApplicationQuit = true;
  bool saveOnApplicationPause = false;
  bool loadOnApplicationResume = false;
  int32_t waitFramesBeforeLoading = 0;
  JsonItemsSerializer serializer;

 protected:
  // Whether an ObjectSaverLoader sits on the same object.
  bool HasObjectSaver() const;

 private:
  engine::Routine Init(bool levelLoad);
  engine::ScopedConnection sceneLoaded_;
};

}  // namespace Velkin::Pallimor
