/*
 * Drives cloud saving and loading as chains of asynchronous service calls and reports progress
 * through the status fields. SaveGame, a gameplay scene load or a queued request leads to Save,
 * which checks the network and any running save before it starts SavingGame. That routine waits
 * for the game data, then makes its slot calls nested in the answers to earlier ones. Load lists
 * the slots, opens one and reads it into LocalData. Callbacks hold a Ref to the controller and
 * stop when it is gone.
 */
#include "startup/cloud/GPG_LoadSaveController.h"

#include "engine/Engine.h"
#include "platform/Services.h"
#include "platform/codec/Bytes.h"
#include "platform/culture/DateTimeText.h"
#include "startup/cloud/CloudSaveController.h"
#include "startup/state/GameManager.h"

namespace SaveToCloud {
namespace {

// Kept in the platform services' state instead of the controller, so the flag is not tied to one
// controller's lifetime.
struct CloudSaveState {
  bool oneMoreSave = false;
};

void Log(const std::string& line) {
  if (platform::Installed()) platform::Current().Log().Info(line);
}

const std::string kMain(CloudSaveController::SaveName);
const std::string kAdded = std::string(CloudSaveController::SaveName) + "Added";

}  // namespace

// The match is exact, so a differently cased name such as "mainmenu" counts as gameplay.
bool IsGameplayScene(const std::string& scene) {
  return scene != "Init" && scene != "IntermediateScene" && scene != "MainMenu";
}

GPG_LoadSaveController* GPG_LoadSaveController::Instance() {
  if (engine::Engine::Current() == nullptr) return nullptr;
  if (SingleInstance::Instance() == nullptr) Initialization();
  return SingleInstance::Instance();
}

bool GPG_LoadSaveController::Initialization() {
  if (SingleInstance::Instance() != nullptr) return false;
  GetOrCreate("GooglePlayGamesSaving");
  return true;
}

bool GPG_LoadSaveController::OneMoreSave() { return platform::Current().State<CloudSaveState>().oneMoreSave; }
void GPG_LoadSaveController::OneMoreSave(bool value) {
  platform::Current().State<CloudSaveState>().oneMoreSave = value;
}

void GPG_LoadSaveController::OnCreate() {
  // A duplicate that fails the claim returns before connecting to SceneLoaded; otherwise one scene
  // load would start a save from each copy.
  if (!ClaimInstance(true)) return;
  singStatus = AuthenticateStatus::none;
  loadingStatus = LoadingStatus::none;
  savingStatus = SavingStatus::none;
  // Ends with this component.
  engine().Scenes().SceneLoaded.Connect(*this, [this](const engine::Scene& s) { OnChangeScence(s); });
}

void GPG_LoadSaveController::OnRemove() { ReleaseInstance(); }

void GPG_LoadSaveController::OnChangeScence(const engine::Scene& scene) {
  if (IsGameplayScene(scene.name)) Save(false);
}

platform::CloudSavedGames& GPG_LoadSaveController::Cloud() { return platform::Current().Cloud(); }

// The status stays none until the service answers, so none means either not asked yet or still
// waiting. The Ref check drops an answer that comes after the controller was removed.
void GPG_LoadSaveController::SingIn() {
  singStatus = AuthenticateStatus::none;
  engine::Ref<GPG_LoadSaveController> self = this;
  Cloud().Authenticate([self](bool ok) {
    if (self) self->singStatus = ok ? AuthenticateStatus::singIn : AuthenticateStatus::singOut;
  });
}

bool GPG_LoadSaveController::Authenticated() const { return Cloud().IsAuthenticated(); }

void GPG_LoadSaveController::Save(bool) {
  Log("Start Save...");
  if (!platform::Current().Reachability().Reachable()) {
    Log("Not Internet Connection");
    savingStatus = SavingStatus::Error;
    return;
  }
  // InProcessing works as the lock that keeps two chains off the same slots. The queue is a single
  // flag, so three requests during one save lead to one further save.
  if (savingStatus == SavingStatus::InProcessing) {
    Log("Save in procces");
    OneMoreSave(true);
    return;
  }
  // Set before the routine starts, because the routine waits at least a second and requests made
  // in that time must already be queued.
  savingStatus = SavingStatus::InProcessing;
  StartRoutine(SavingGame());
}

// Ends a save chain. Leaving InProcessing lets the next request start, while a queued request
// stays flagged until a later save succeeds.
void GPG_LoadSaveController::Fail(const std::string& line, platform::CloudStatus status) {
  savingStatus = SavingStatus::Error;
  Log(line + platform::CloudStatusName(status));
}

std::string GPG_LoadSaveController::Now() {
  return platform::culture::FormatDateTime(platform::Current().Clock().LocalNow());
}

// Serialises the state at the moment of the call. The chain calls it once per slot, so the main
// slot can hold slightly newer data than the second one.
platform::CloudSavedGames::Bytes GPG_LoadSaveController::CaptureSnapshot() {
  return platform::ToBytes(DataPlayerPerfs::CreateCurrentState().SerializeToXML());
}

engine::Routine GPG_LoadSaveController::SavingGame() {
  co_await engine::WaitSeconds{1.0f};
  // Capturing before both parts are loaded would write an incomplete snapshot over a good one. The
  // status stays InProcessing during the wait, so new requests are queued.
  while (!DataPlayerPerfs::IsInventoryLoaded() || !DataPlayerPerfs::IsLocationLoaded()) {
    co_await engine::WaitSeconds{1.0f};
  }
  // Checked after the waits, so a sign-in completed meanwhile still counts.
  if (!Authenticated()) {
    savingStatus = SavingStatus::Error;
    Log("User is not Authenticated");
    co_return;
  }
  // Each answer arrives on a later frame; a removed controller drops the rest of the chain.
  engine::Ref<GPG_LoadSaveController> self = this;
  using platform::CloudStatus;
  using platform::SlotMetadata;
  // The main slot is touched only inside the success answer of this slot's commit. If the later
  // commit to the main slot fails after the delete, this one still holds the snapshot and Load
  // falls back to it.
  Cloud().Open(kAdded, [self](CloudStatus status, const SlotMetadata& added) {
    if (!self) return;
    if (status != CloudStatus::Success) return self->Fail("### Added Error opening game: ", status);
    Cloud().Commit(added, "Added|" + Now(), CaptureSnapshot(),
                   [self](CloudStatus status, const SlotMetadata&) {
                     if (!self) return;
                     if (status != CloudStatus::Success)
                       return self->Fail("### Added Error saving game: ", status);
                     Log("### Added Game Slot has Saved");
                     Cloud().Open(kMain, [self](CloudStatus status, const SlotMetadata& main) {
                       if (!self) return;
                       if (status != CloudStatus::Success)
                         return self->Fail("### Main Error opening game on removing: ", status);
                       Cloud().Delete(main);
                       // Opened again because the earlier metadata describes the slot just
                       // deleted; the commit below needs the fresh one.
                       Cloud().Open(kMain, [self](CloudStatus status, const SlotMetadata& reopened) {
                         if (!self) return;
                         if (status != CloudStatus::Success)
                           return self->Fail("### Main Error opening game: ", status);
                         Cloud().Commit(reopened, "Main|" + Now(), CaptureSnapshot(),
                                        [self](CloudStatus status, const SlotMetadata&) {
                                          if (!self) return;
                                          if (status != CloudStatus::Success)
                                            return self->Fail("### Main Error saving game: ", status);
                                          // Must come before the follow-up Save below, which would
                                          // otherwise still see InProcessing and only set the flag
                                          // again.
                                          self->savingStatus = SavingStatus::Ok;
                                          Log("### Main Game Slot has Saved");
                                          if (GameManager* manager = GameManager::Instance()) {
                                            manager->TimeLastSaveOnDevice(GameManager::CurrentDate());
                                          }
                                          if (OneMoreSave()) {
                                            // Cleared before saving, so the follow-up does not
                                            // trigger another save unless a new request arrives
                                            // while it runs.
                                            OneMoreSave(false);
                                            Log("### One more Save");
                                            self->Save(false);
                                          }
                                        });
                       });
                     });
                   });
  });
}

// Answers through loadingStatus, which stays none while the chain runs and turns to Ok or Error at
// its end. LocalData is written only after a successful read, so callers must look at the status
// first.
void GPG_LoadSaveController::Load() {
  loadingStatus = LoadingStatus::none;
  if (!Authenticated()) {
    loadingStatus = LoadingStatus::Error;
    Log("User is not Authenticated");
    return;
  }
  engine::Ref<GPG_LoadSaveController> self = this;
  using platform::CloudStatus;
  using platform::SlotMetadata;
  Cloud().ListAll([self](CloudStatus listed, const std::vector<SlotMetadata>& slots) {
    if (!self) return;
    // A failed listing must not read as "no cloud save": a new game would then overwrite one.
    if (listed != CloudStatus::Success) {
      self->loadingStatus = LoadingStatus::Error;
      Log(std::string("### Load Error listing games: ") + platform::CloudStatusName(listed));
      return;
    }
    // With both slots or only the main one listed, the main one is opened; with only the second
    // listed, the second. With neither, the main name is used too.
    bool main = false;
    bool added = false;
    for (const auto& slot : slots) {
      if (slot.fileName == kMain) main = true;
      else if (slot.fileName == kAdded) added = true;
    }
    // The second slot stands in only when a save stopped after deleting the main one.
    const std::string& name = !main && added ? kAdded : kMain;
    Cloud().Open(name, [self](CloudStatus status, const SlotMetadata& slot) {
      if (!self) return;
      if (status != CloudStatus::Success) {
        self->loadingStatus = LoadingStatus::Error;
        Log(std::string("### Load Error opening game: ") + platform::CloudStatusName(status));
        return;
      }
      Cloud().Read(slot, [self](CloudStatus status, const platform::CloudSavedGames::Bytes& data) {
        if (!self) return;
        if (status != CloudStatus::Success) {
          self->loadingStatus = LoadingStatus::Error;
          Log(std::string("### Error reading game: ") + platform::CloudStatusName(status));
          return;
        }
        // Empty bytes give no LocalData and Ok, decodable text gives data and Ok, and undecodable
        // text gives no data and Error. LocalData is filled before the status, so code that sees
        // Ok finds the result in place.
        self->LocalData =
            data.empty() ? std::nullopt : DataPlayerPerfs::CreateFromXML(platform::ToText(data));
        // A slot that holds something undecodable is an error, not an empty cloud.
        self->loadingStatus = !data.empty() && !self->LocalData ? LoadingStatus::Error : LoadingStatus::Ok;
      });
    });
  });
}

}  // namespace SaveToCloud

// The first request creates the controller through Instance; without an engine the request is
// dropped.
void CloudSaveController::SaveGame(bool preSaveToLocal) {
  if (auto* controller = SaveToCloud::GPG_LoadSaveController::Instance()) controller->Save(preSaveToLocal);
}

ENGINE_REGISTER(SaveToCloud::GPG_LoadSaveController);
