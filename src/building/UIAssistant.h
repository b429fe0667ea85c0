#pragma once
// The building mode's window broker: each operation broadcasts the window message of its name,
// with nobody required to listen. The first one created stays. So far the HUD's show and hide.
#include "engine/SingleInstance.h"

class UIAssistant : public engine::SingleInstance<UIAssistant> {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;
  void OnRemove() override;

  void ShowUI();
  void HideUI();
};
