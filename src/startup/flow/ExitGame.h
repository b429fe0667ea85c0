#pragma once
// The back key (Escape) in play scenes: closes the topmost closable windows, or asks whether to
// leave the game when none is open. Small buttons close the app.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// Marks a closable window; a higher index is closer to the top.
class MenuExit : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  int32_t index = 0;
  bool isVisible = false;
};

class ExitGame : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  engine::Ref<engine::GameObject> Exit_popup;
  engine::Ref<engine::GameObject> BlackBg;

  void OnFrame() override;
  // What Escape does, also without a key (for tests and scripted input).
  void Back();
  void Exit();
  void CancelExitWnd();
};

class ExitGameIfNeedUpdate : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  // The app's store page; configuration.
  std::string storePage;
  void Exit();
};

class ExitGameNoInternet : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void Exit();
};

// Shows "Beta v." and the app's version on the text of its object.
class Version : public engine::Component {
 public:
  void OnBegin() override;
};
