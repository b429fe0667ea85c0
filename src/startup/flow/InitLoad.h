#pragma once
// The start panel of the first scene: makes sure every configured asset bundle is in
// "AssetBundles" of the persistent data folder (downloading missing ones one after another)
// and, side by side, settles the save source (the device, or the cloud snapshot, which then
// replaces the whole store). When both are done it opens "MainMenu", once.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "startup/flow/CloudPanels.h"
#include "startup/flow/ProcessAnimaionController.h"

class InitLoad : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  std::string urlServer;
  std::vector<std::string> nameAssetArray;
  int32_t index = -1;
  std::string pathFolder;
  engine::Ref<engine::Text> currentDownload;
  engine::Ref<engine::Slider> progress;
  engine::Ref<engine::GameObject> errorPopUp;
  std::string codeForDevice = "417";
  std::string codeForCloude = "953";
  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::GameObject> cloudProgress;
  engine::Ref<engine::Text> devicePanel_MainDescription;
  engine::Ref<engine::Text> devicePanel_InfoCode;
  engine::Ref<engine::Button> devicePanel_LoadButton;
  engine::Ref<engine::InputField> devicePanel_InputField;
  engine::Ref<engine::GameObject> authPanel;
  engine::Ref<ProcessAnimaionController> authPanelProcess;
  engine::Ref<engine::Button> authPanel_AuthButton;
  engine::Ref<engine::GameObject> checkCloudPanel;
  engine::Ref<ProcessAnimaionController> checkCloudPanelProcess;
  engine::Ref<engine::Button> checkPanel_CheckButton;
  engine::Ref<engine::GameObject> cloudPanel;
  engine::Ref<engine::Text> cloudPanelDescLabel;
  engine::Ref<engine::Text> cloudPanel_InfoCode;
  engine::Ref<engine::Button> cloudPanel_LoadButton;
  engine::Ref<engine::InputField> cloudPanel_InputField;

  bool AssetBundelWasLoaded() const { return _assetBundelWasLoaded; }
  void AssetBundelWasLoaded(bool value);
  bool ChosenSaveDevice() const { return _chosenSaveLocal; }
  void ChosenSaveDevice(bool value);
  bool UseSaveCloud() const { return _useSaveCloud; }
  void UseSaveCloud(bool value);

  void OnBegin() override;

  static bool IsGameNew();
  void LoadAssetBundles();
  void StartNewLoad();
  void LoadNextScene();
  void SetActiveCloudPanels(CloudPanels active);
  void SingInCloud();
  void CheckCloudSave();
  void UploadData();
  void OnClickLoadDataSaveFromDevice();
  void OnClickLoadDataSaveFromCloud();
  void ItsMyFirstGame();
  bool InternetAvailable() const;

  // True once "MainMenu" has been asked for.
  bool Finished() const { return finished_; }

 private:
  engine::Routine DownloadAsset(std::string fileName);
  engine::Routine SingInCloud_Corot();
  engine::Routine CheckCloudSave_Corot();
  std::string BundleName(const std::string& fileName) const;

  bool _assetBundelWasLoaded = false;  // "Bundel" as documents spell the field
  bool _chosenSaveLocal = false;
  bool _useSaveCloud = false;
  bool finished_ = false;
};
