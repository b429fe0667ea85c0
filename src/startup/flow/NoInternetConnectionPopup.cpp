/*
 * Hides the popup's own object on an OK click, which it listens for only between OnActivate and
 * OnDeactivate.
 */
#include "startup/flow/NoInternetConnectionPopup.h"

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Button.h"

void NoInternetConnectionPopup::Describe(engine::TypeDescription& t) {
  t.Field("_okButton", &NoInternetConnectionPopup::_okButton);
  t.Method("OnClickOK", &NoInternetConnectionPopup::OnClickOK);
}

void NoInternetConnectionPopup::OnActivate() {
  // The reference is typed as a plain Component, so the cast also skips an empty one or one that
  // is no Button.
  if (auto* button = dynamic_cast<engine::Button*>(_okButton.Get())) {
    click_ = button->onClick.AddListener(*this, [this] { OnClickOK(); });
  }
}

void NoInternetConnectionPopup::OnDeactivate() { click_.Disconnect(); }

void NoInternetConnectionPopup::OnClickOK() { gameObject().SetActive(false); }

ENGINE_REGISTER(NoInternetConnectionPopup);
