#pragma once
// Keeps the snapshot as one text in the cloud key-value store. Created on first use on an object
// of its own kept across scenes; saves after every gameplay scene load and on request.
#include <optional>

#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/SingleInstance.h"
#include "startup/cloud/CloudSaveStatus.h"
#include "startup/records/DataPlayerPerfs.h"

namespace SaveToCloud {

// IOS_: the controller of the iOS key-value cloud; scene documents name it so.
class IOS_LoadSaveController : public engine::SingleInstance<IOS_LoadSaveController> {
 public:
  static IOS_LoadSaveController* Instance();
  static bool Initialization();

  LoadingStatus loadingStatus = LoadingStatus::none;
  std::optional<DataPlayerPerfs> LocalData;

  void Save(bool preSaveToLocal);
  void Load();

  void OnCreate() override;
  void OnRemove() override;

 private:
  engine::Routine SavingGame();
  int change_subscription_ = 0;
};

}  // namespace SaveToCloud
