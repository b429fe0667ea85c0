#pragma once
// The back key (Escape) in play scenes: leaves building mode, else closes the topmost closable
// windows, or asks whether to leave the game when none is open.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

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
