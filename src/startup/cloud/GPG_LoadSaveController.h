#pragma once
// Keeps the snapshot in the cloud saved-games service. Created on first use on an object of its
// own kept across scenes; saves after every gameplay scene load and on request. A save writes
// the second slot first, then deletes and rewrites the main slot, so one complete snapshot
// survives an interrupted save.
#include <optional>
#include <string>

#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/SingleInstance.h"
#include "platform/cloud/CloudSavedGames.h"
#include "startup/cloud/CloudSaveStatus.h"
#include "startup/records/DataPlayerPerfs.h"

namespace SaveToCloud {

// GPG_: the controller of the Android games service's saved games; scene documents name it so.
class GPG_LoadSaveController : public engine::SingleInstance<GPG_LoadSaveController> {
 public:
  // The controller, created when none exists (null only without an engine).
  static GPG_LoadSaveController* Instance();
  // Creates the controller; false when one exists.
  static bool Initialization();

  AuthenticateStatus singStatus = AuthenticateStatus::none;
  LoadingStatus loadingStatus = LoadingStatus::none;
  SavingStatus savingStatus = SavingStatus::none;
  std::optional<DataPlayerPerfs> LocalData;

  // A save asked for while one ran; one more save follows the next successful one.
  static bool OneMoreSave();
  static void OneMoreSave(bool value);

  void SingIn();
  bool Authenticated() const;
  void Save(bool preSaveToLocal);
  void Load();

  void OnCreate() override;
  void OnRemove() override;

 private:
  void OnChangeScence(const engine::Scene& scene);
  engine::Routine SavingGame();
  void Fail(const std::string& line, platform::CloudStatus status);
  static platform::CloudSavedGames& Cloud();
  static platform::CloudSavedGames::Bytes CaptureSnapshot();
  static std::string Now();
};

// Every scene but these three is a gameplay scene, and its load triggers a save.
bool IsGameplayScene(const std::string& scene);

}  // namespace SaveToCloud
