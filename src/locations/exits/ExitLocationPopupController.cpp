/*
 * Shows and hides its own object, tying the close button's click handler to the time the popup is
 * active.
 */
#include "locations/exits/ExitLocationPopupController.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"

ENGINE_REGISTER(ExitLocationPopupController);

void ExitLocationPopupController::Describe(engine::TypeDescription& t) {
  t.Field("closeBtn", &ExitLocationPopupController::closeBtn);
  t.Method("OnShow", &ExitLocationPopupController::OnShow);
  t.Method("OnHide", &ExitLocationPopupController::OnHide);
}

void ExitLocationPopupController::OnActivate() {
  // Added on each activation and removed on deactivation; without that pairing, a second showing
  // would leave two handlers on the button.
  if (engine::Button* close = closeBtn.Get()) close->onClick.AddListener(*this, [this] { OnHide(); });
}

void ExitLocationPopupController::OnDeactivate() {
  if (engine::Button* close = closeBtn.Get()) close->onClick.RemoveAllListeners();
}

void ExitLocationPopupController::OnShow() { gameObject().SetActive(true); }

void ExitLocationPopupController::OnHide() { gameObject().SetActive(false); }
