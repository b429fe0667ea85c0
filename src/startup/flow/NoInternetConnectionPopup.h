#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/TypeRegistry.h"

// Closes a "no internet" popup from its OK button.
class NoInternetConnectionPopup : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  engine::Ref<engine::Component> _okButton;  // a Button
  void OnActivate() override;
  void OnDeactivate() override;
  void OnClickOK();

 private:
  engine::Connection click_;
};
