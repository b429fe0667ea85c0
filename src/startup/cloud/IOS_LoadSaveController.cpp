/*
 * Keeps the snapshot as one text value in the iCloud key-value store. A gameplay scene load or
 * Save starts SavingGame, which writes the value after a short wait, and Load reads it back at
 * once, with no callbacks. External changes are only logged, so newer data from another device
 * reaches LocalData only through Load.
 */
#include "startup/cloud/IOS_LoadSaveController.h"

#include "engine/Engine.h"
#include "platform/Services.h"
#include "startup/cloud/CloudSaveController.h"
#include "startup/cloud/GPG_LoadSaveController.h"

namespace SaveToCloud {
namespace {
void LogIOS(const std::string& line) {
  if (platform::Installed()) platform::Current().Log().Info(line);
}
const std::string kKey(CloudSaveController::SaveNameIOS);
}  // namespace

IOS_LoadSaveController* IOS_LoadSaveController::Instance() {
  if (engine::Engine::Current() == nullptr) return nullptr;
  if (SingleInstance::Instance() == nullptr) Initialization();
  return SingleInstance::Instance();
}

bool IOS_LoadSaveController::Initialization() {
  if (SingleInstance::Instance() != nullptr) return false;
  GetOrCreate("IOSGameSaving");
  return true;
}

void IOS_LoadSaveController::OnCreate() {
  if (!ClaimInstance(true)) return;
  engine().Scenes().SceneLoaded.Connect(*this, [this](const engine::Scene& scene) {
    if (IsGameplayScene(scene.name)) StartRoutine(SavingGame());
  });
  auto& store = platform::Current().CloudKeyValues();
  store.Synchronize();
  change_subscription_ = store.Subscribe([](int reason, const std::vector<std::string>& keys) {
    LogIOS("iCloud external change, reason " + std::to_string(reason) + ", entries " +
           std::to_string(keys.size()));
  });
}

void IOS_LoadSaveController::OnRemove() {
  // A zero id means nothing was subscribed, as with a duplicate that failed its claim.
  if (platform::Installed() && change_subscription_ != 0)
    platform::Current().CloudKeyValues().Unsubscribe(change_subscription_);
  ReleaseInstance();
}

void IOS_LoadSaveController::Save(bool) { StartRoutine(SavingGame()); }

// The state is captured after the wait, not at the request. Overlapping saves write the same key,
// so the last one to finish decides its content.
engine::Routine IOS_LoadSaveController::SavingGame() {
  co_await engine::WaitSeconds{0.1f};
  auto& store = platform::Current().CloudKeyValues();
  store.SetString(kKey, DataPlayerPerfs::CreateCurrentState().SerializeToXML());
  store.Synchronize();
}

void IOS_LoadSaveController::Load() {
  loadingStatus = LoadingStatus::none;
  // Cleared first, so a failed load cannot leave an earlier result behind.
  LocalData.reset();
  auto text = platform::Current().CloudKeyValues().GetString(kKey);
  // A missing value and an empty one are treated alike: both end in Error.
  if (text && !text->empty()) {
    LocalData = DataPlayerPerfs::CreateFromXML(*text);
    loadingStatus = LoadingStatus::Ok;
  } else {
    loadingStatus = LoadingStatus::Error;
  }
}

}  // namespace SaveToCloud

ENGINE_REGISTER(SaveToCloud::IOS_LoadSaveController);
