#pragma once
// The agreement gate of the first scene: keeps the start panel hidden until the user has
// accepted the agreement, the device is online and the remote parameter file does not ask for
// a newer app version.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "platform/net/HttpRequest.h"

class License : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  engine::Ref<engine::GameObject> licensePopUp;
  std::string urlParam;
  engine::Ref<engine::GameObject> errorPopUp;
  engine::Ref<engine::GameObject> needUpdatePopUp;
  engine::Ref<engine::GameObject> CanvasGP;
  bool licenseAgree = false;
  bool flagGetParamsStart = false;
  bool flagNeedUpdate = false;

  void OnCreate() override;
  void OnFrame() override;

  void LicenseAgree();
  void LicenseReject();
  bool InternetAvailable() const;

  // Whether appVersion is below minVersion, comparing up to three dotted decimal parts
  // (missing parts are 0). Nothing when a part is not a decimal number.
  static std::optional<bool> NeedUpdate(std::string_view appVersion, std::string_view minVersion);

 private:
  engine::Routine AgreementPoll(float waitTime);
  engine::Routine GetParams(std::string fileName);
};
