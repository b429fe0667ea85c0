#pragma once
// The main menu's popups: asks for a player name when none is stored, then hands over to the
// launcher. The back key outside the main menu closes the app.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class WindowsManager : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  std::vector<engine::Ref<engine::GameObject>> windows;
  std::string scene;

  void OnBegin() override;
  void OnFrame() override;

  void WindowActivate(const std::string& nameWindow);
  void NamePopUpRun();
  void SetPlayerName();
};
