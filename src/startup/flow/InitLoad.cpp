/*
 * Runs two jobs side by side and opens the main menu when both are settled. LoadAssetBundles()
 * starts a chain in which StartNewLoad() and DownloadAsset() call each other until the list of
 * bundles is used up. Meanwhile the cloud routines sign in, check for a snapshot and let
 * UploadData() pick the device or ask the player. Each job reports through a setter, and each
 * setter calls LoadNextScene(), which goes on once the shared flags allow it.
 * ProcessAnimaionController leads back from a failed cloud step to a panel where the player can
 * act.
 */
#include "startup/flow/InitLoad.h"

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/bundles/BundleFile.h"
#include "platform/Services.h"
#include "platform/culture/TextTrim.h"
#include "startup/cloud/GPG_LoadSaveController.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "startup/prefs/PlayerPrefsX.h"

namespace {

constexpr const char* kBundleFolder = "AssetBundles";

void Show(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}
void Show(const engine::Ref<engine::GameObject>& object, bool shown) { Show(object.Get(), shown); }

// A term without a translation is shown as its own key, so a label is not left blank.
std::string Term(const std::string& term) {
  return platform::Current().Localisation().Translate(term).value_or(term);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

// A button's label is the text among its children.
void SetButtonText(const engine::Ref<engine::Button>& button, const std::string& text) {
  if (!button) return;
  if (auto* label = button->gameObject().GetComponentInChildren<engine::Text>(true)) label->text = text;
}

std::string CodeText(const std::string& code) { return "<color=#22BBC2FF><b>" + code + "</b></color>"; }

// A bundle file name is one plain name: it never reaches outside the bundle folder.
bool IsPlainFileName(const std::string& name) {
  // An empty name must be refused as well: BundleName() would turn it into "AssetBundles/", the
  // folder itself. Dots inside a name are fine, so "map.v2" passes while ".." does not.
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos;
}

// Dereferences Instance() unchecked, so the controller must exist before OnBegin() starts the
// sign-in. LoadNextScene() asks for the instance itself and copes with null.
SaveToCloud::GPG_LoadSaveController& Cloud() { return *SaveToCloud::GPG_LoadSaveController::Instance(); }

}  // namespace

// ---------------------------------------------------------------- ProcessAnimaionController

void ProcessAnimaionController::Describe(engine::TypeDescription& t) {
  t.Field("loadScript", &ProcessAnimaionController::loadScript);
  t.Field("parent", &ProcessAnimaionController::parent);
  t.Method("OnEndAnimationError", &ProcessAnimaionController::OnEndAnimationError);
}

engine::Animator* ProcessAnimaionController::Animator() {
  if (!animator_) animator_ = gameObject().GetComponent<engine::Animator>();
  return animator_.Get();
}

// Second half of a failed cloud step. The sign-in or check routine sets IsError and ends; when the
// error animation is over, this clears the flag and shows the panel held in parent. Without the
// reset, IsError would still be set at the next attempt.
void ProcessAnimaionController::OnEndAnimationError() {
  engine::Animator* animator = Animator();
  if (animator != nullptr && animator->GetBool("IsError")) {
    animator->SetBool("IsError", false);
    if (loadScript) loadScript->SetActiveCloudPanels(parent);
  } else {
    platform::DevLog("OnEndAnimationError: no error to end");
  }
}

// ---------------------------------------------------------------- InitLoad

void InitLoad::Describe(engine::TypeDescription& t) {
  t.Field("urlServer", &InitLoad::urlServer);
  t.Field("nameAssetArray", &InitLoad::nameAssetArray);
  t.Field("currentDownload", &InitLoad::currentDownload);
  t.Field("progress", &InitLoad::progress);
  t.Field("errorPopUp", &InitLoad::errorPopUp);
  t.Field("codeForDevice", &InitLoad::codeForDevice);
  t.Field("codeForCloude", &InitLoad::codeForCloude);
  t.Field("root", &InitLoad::root);
  t.Field("cloudProgress", &InitLoad::cloudProgress);
  t.Field("devicePanel_MainDescription", &InitLoad::devicePanel_MainDescription);
  t.Field("devicePanel_InfoCode", &InitLoad::devicePanel_InfoCode);
  t.Field("devicePanel_LoadButton", &InitLoad::devicePanel_LoadButton);
  t.Field("devicePanel_InputField", &InitLoad::devicePanel_InputField);
  t.Field("authPanel", &InitLoad::authPanel);
  t.Field("authPanelProcess", &InitLoad::authPanelProcess);
  t.Field("authPanel_AuthButton", &InitLoad::authPanel_AuthButton);
  t.Field("checkCloudPanel", &InitLoad::checkCloudPanel);
  t.Field("checkCloudPanelProcess", &InitLoad::checkCloudPanelProcess);
  t.Field("checkPanel_CheckButton", &InitLoad::checkPanel_CheckButton);
  t.Field("cloudPanel", &InitLoad::cloudPanel);
  t.Field("cloudPanelDescLabel", &InitLoad::cloudPanelDescLabel);
  t.Field("cloudPanel_InfoCode", &InitLoad::cloudPanel_InfoCode);
  t.Field("cloudPanel_LoadButton", &InitLoad::cloudPanel_LoadButton);
  t.Field("cloudPanel_InputField", &InitLoad::cloudPanel_InputField);
  t.Method("OnClickLoadDataSaveFromDevice", &InitLoad::OnClickLoadDataSaveFromDevice);
  t.Method("OnClickLoadDataSaveFromCloud", &InitLoad::OnClickLoadDataSaveFromCloud);
  t.Method("SingInCloud", &InitLoad::SingInCloud);
  t.Method("CheckCloudSave", &InitLoad::CheckCloudSave);
}

// Change the three flags through these setters. Nothing polls the flags, so a value written
// directly would not be noticed until some other setter happened to call LoadNextScene().
void InitLoad::AssetBundelWasLoaded(bool value) {
  _assetBundelWasLoaded = value;
  LoadNextScene();
}
void InitLoad::ChosenSaveDevice(bool value) {
  _chosenSaveLocal = value;
  LoadNextScene();
}
void InitLoad::UseSaveCloud(bool value) {
  _useSaveCloud = value;
  LoadNextScene();
}

// The presence of the "PlayerName" key is the whole test, so restoring a snapshot that contains it
// turns a new game into an existing one.
bool InitLoad::IsGameNew() { return !GP_PlayerPrefs::HasKey("PlayerName"); }
bool InitLoad::InternetAvailable() const { return platform::Current().Reachability().Reachable(); }

void InitLoad::OnBegin() {
  Show(root, false);
  const std::string kind = IsGameNew() ? "CreateNewGame" : "Download";
  SetButtonText(devicePanel_LoadButton, Term("InitLoad/" + kind + "_Button"));
  SetText(devicePanel_MainDescription,
          Term("InitLoad/" + std::string(IsGameNew() ? "CreateNewGame" : "LoadFromDevice") + "_Desc_Label"));
  SetText(devicePanel_InfoCode, CodeText(codeForDevice));
  SetText(cloudPanel_InfoCode, CodeText(codeForCloude));
  // These resets must come before LoadAssetBundles(). When every bundle is already on disk, that
  // call reports true before it returns, and a later reset would wipe the result and leave the
  // start panel waiting.
  AssetBundelWasLoaded(false);
  ChosenSaveDevice(false);
  UseSaveCloud(false);
  LoadAssetBundles();
  if (devicePanel_LoadButton)
    devicePanel_LoadButton->onClick.AddListener(*this, [this] { OnClickLoadDataSaveFromDevice(); });
  if (cloudPanel_LoadButton)
    cloudPanel_LoadButton->onClick.AddListener(*this, [this] { OnClickLoadDataSaveFromCloud(); });
  if (authPanel_AuthButton) authPanel_AuthButton->onClick.AddListener(*this, [this] { SingInCloud(); });
  if (checkPanel_CheckButton)
    checkPanel_CheckButton->onClick.AddListener(*this, [this] { CheckCloudSave(); });
  SetText(cloudPanelDescLabel, Term("InitLoad/LoadFromGPG_Desc_Label"));
  StartRoutine(SingInCloud_Corot());
}

// ---------------------------------------------------------------- bundles

std::string InitLoad::BundleName(const std::string& fileName) const {
  return std::string(kBundleFolder) + "/" + fileName;
}

// Needs the network even if every bundle is present: offline it shows the error popup and the
// chain does not start. A stored version that differs from the app's empties the bundle folder, so
// bundles from another app version are fetched again. The new version is stored after the
// deletion, not before it.
void InitLoad::LoadAssetBundles() {
  if (!InternetAvailable()) {
    Show(errorPopUp, true);
    return;
  }
  auto& files = platform::Current().Files();
  pathFolder = (files.DataFolder() / kBundleFolder).string();
  const std::string& version = platform::Current().App().Version();
  if (version != GP_PlayerPrefs::GetString("VersionApp", "") && files.Exists(kBundleFolder)) {
    files.DeleteFilesIn(kBundleFolder);
  }
  GP_PlayerPrefs::SetString("VersionApp", version);
  StartNewLoad();
}

// Moves index to the next missing bundle and starts at most one download per call. With three
// names and just the second missing, index 0 is skipped and index 1 starts a download;
// DownloadAsset() then calls back, index 2 is skipped, and 3 reaches the list size and reports the
// bundles as loaded. An empty list reports that at once. A refused name ends the chain.
void InitLoad::StartNewLoad() {
  auto& files = platform::Current().Files();
  while (true) {
    ++index;
    if (index >= static_cast<int32_t>(nameAssetArray.size())) {
      SetText(currentDownload, "");
      AssetBundelWasLoaded(true);
      return;
    }
    const std::string& name = nameAssetArray[static_cast<size_t>(index)];
    if (!IsPlainFileName(name)) {
      platform::DevLog("InitLoad: bundle name refused: " + name);
      Show(errorPopUp, true);
      return;
    }
    if (files.Exists(BundleName(name))) {
      if (progress) progress->gameObject().SetActive(false);
      SetText(currentDownload, "");
      continue;
    }
    StartRoutine(DownloadAsset(name));
    if (progress) progress->gameObject().SetActive(true);
    auto translated = platform::Current().Localisation().Translate("InitLoad/DownloadingFile");
    SetText(currentDownload, translated ? *translated : "Downloading file: " + name);
    return;
  }
}

// Takes the name by value so that the coroutine keeps its own copy while it is suspended. The body
// goes to a "temp_" file first: StartNewLoad() treats an existing file as a finished bundle, so a
// broken download must not appear under the final name.
engine::Routine InitLoad::DownloadAsset(std::string fileName) {
  auto& files = platform::Current().Files();
  files.CreateFolder(kBundleFolder);
  const std::string temp_name = BundleName("temp_" + fileName);
  auto temp = files.Resolve(temp_name);
  if (!temp) {
    Show(errorPopUp, true);
    co_return;
  }
  // A reply larger than any bundle can be is refused before its body is written.
  platform::HttpOptions options;
  options.maxBytes = static_cast<std::int64_t>(engine::BundleFile::kMaxFileBytes);
  auto request = platform::Current().Http().GetFile(urlServer + fileName, *temp, options);
  while (!request->Done()) {
    if (progress) progress->Value(request->Progress());
    co_await engine::NextFrame{};
  }
  if (!request->Succeeded()) {
    platform::DevLog("Error while Downloading Data: " + request->Error());
    Show(errorPopUp, true);
    co_return;
  }
  // Clears the target name for the move, so that a leftover file cannot stand in its way.
  files.Remove(BundleName(fileName));
  if (!files.Move(temp_name, BundleName(fileName))) {
    platform::DevLog("Error while Downloading Data: cannot move " + temp_name);
    Show(errorPopUp, true);
    co_return;
  }
  // Reached just after a successful move; the failure paths return earlier, which stops the chain
  // with the error popup open.
  StartNewLoad();
}

// ---------------------------------------------------------------- save source

void InitLoad::SetActiveCloudPanels(CloudPanels active) {
  Show(cloudPanel, active == CloudPanels::download);
  Show(authPanel, active == CloudPanels::authorization);
  Show(checkCloudPanel, active == CloudPanels::check);
  // The two loader states show the parent of the animated object, since the process object is a
  // child of its panel.
  if (authPanelProcess)
    Show(authPanelProcess->gameObject().Parent(), active == CloudPanels::loaderAuthorization);
  if (checkCloudPanelProcess)
    Show(checkCloudPanelProcess->gameObject().Parent(), active == CloudPanels::loaderCheck);
}

void InitLoad::SingInCloud() { StartRoutine(SingInCloud_Corot()); }
void InitLoad::CheckCloudSave() { StartRoutine(CheckCloudSave_Corot()); }

// Starts the sign-in and then looks at its status once per frame. Success hands over to the
// snapshot check. A singOut result shows the root, so the player can still choose the device, and
// sets IsError, from which OnEndAnimationError() continues.
engine::Routine InitLoad::SingInCloud_Corot() {
  SetActiveCloudPanels(CloudPanels::loaderAuthorization);
  Cloud().SingIn();
  while (true) {
    auto status = Cloud().singStatus;
    if (status == SaveToCloud::AuthenticateStatus::singIn) {
      StartRoutine(CheckCloudSave_Corot());
      co_return;
    }
    if (status == SaveToCloud::AuthenticateStatus::singOut) {
      Show(root, true);
      Show(cloudProgress, false);
      if (authPanelProcess && authPanelProcess->Animator())
        authPanelProcess->Animator()->SetBool("IsError", true);
      co_return;
    }
    co_await engine::NextFrame{};
  }
}

// Works like the sign-in routine, but on loadingStatus. Ok means that the load finished, not that
// a snapshot exists; UploadData() tells the two apart.
engine::Routine InitLoad::CheckCloudSave_Corot() {
  SetActiveCloudPanels(CloudPanels::loaderCheck);
  Cloud().Load();
  while (true) {
    auto status = Cloud().loadingStatus;
    if (status == SaveToCloud::LoadingStatus::Ok) {
      UploadData();
      co_return;
    }
    if (status == SaveToCloud::LoadingStatus::Error) {
      Show(root, true);
      Show(cloudProgress, false);
      if (checkCloudPanelProcess && checkCloudPanelProcess->Animator())
        checkCloudPanelProcess->Animator()->SetBool("IsError", true);
      co_return;
    }
    co_await engine::NextFrame{};
  }
}

// Asks the player just when there is a real choice: a snapshot exists and the device holds no
// game. An existing device game wins over the snapshot without a question, and with no snapshot
// the device is the one source left.
void InitLoad::UploadData() {
  if (Cloud().LocalData) {
    SetActiveCloudPanels(CloudPanels::download);
    if (IsGameNew()) {
      Show(root, true);
      Show(cloudProgress, false);
    } else {
      ChosenSaveDevice(true);
    }
  } else {
    Show(root, false);
    ChosenSaveDevice(true);
  }
}

void InitLoad::OnClickLoadDataSaveFromDevice() { ChosenSaveDevice(true); }

void InitLoad::OnClickLoadDataSaveFromCloud() {
  if (!cloudPanel_InputField) return;
  // Surrounding blanks are forgiven: with the default code 953, " 953 " is accepted, while "0953"
  // is not because the texts are compared, not the numbers.
  if (platform::culture::Trim(cloudPanel_InputField->text()) == codeForCloude) UseSaveCloud(true);
}

void InitLoad::ItsMyFirstGame() { PlayerPrefsX::SetBool("ItsMyFirstTime", IsGameNew()); }

// Called after every flag change and returns early until all conditions hold. The root is hidden
// as soon as the source is settled, even while bundles are still downloading. If both sources are
// flagged, the device wins and the store is left as it is.
void InitLoad::LoadNextScene() {
  if (finished_) return;
  auto* cloud = SaveToCloud::GPG_LoadSaveController::Instance();
  const bool cloud_ready = cloud != nullptr && cloud->Authenticated() &&
                           cloud->loadingStatus == SaveToCloud::LoadingStatus::Ok &&
                           cloud->LocalData.has_value();
  if (_chosenSaveLocal || (_useSaveCloud && cloud_ready)) Show(root, false);
  if (!_assetBundelWasLoaded) return;
  if (!_chosenSaveLocal) {
    if (!_useSaveCloud || cloud == nullptr || !cloud->Authenticated()) return;
    if (cloud->loadingStatus == SaveToCloud::LoadingStatus::Error) {
      platform::DevLog("InitLoad: the cloud save could not be loaded");
      return;
    }
    if (cloud->loadingStatus != SaveToCloud::LoadingStatus::Ok) return;
    // The rewrite must come before ItsMyFirstGame(): it replaces the store, so a flag written
    // earlier would be lost, and IsGameNew() has to judge the restored data.
    if (cloud->LocalData) cloud->LocalData->RewritePlayerPerfs();
  }
  ItsMyFirstGame();
  // Set before the scene load is requested, so that a late setter call, such as from a cloud
  // routine, cannot request it twice.
  finished_ = true;
  engine().Scenes().LoadScene("MainMenu");
}

ENGINE_REGISTER(InitLoad);
ENGINE_REGISTER(ProcessAnimaionController);
