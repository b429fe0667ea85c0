/*
 * Answers the close button: CLosePopupFunc reports a refill popup that is still open, hides the
 * popup set, then clears the animators' open flag.
 */
#include "hud/screen/ClosePopupBtn.h"

#include "analytics/DevToDevVorlane.h"
#include "engine/animation/Animator.h"

void ClosePopupBtn::Describe(engine::TypeDescription& t) {
  t.Field("TravelPopup", &ClosePopupBtn::TravelPopup);
  t.Field("TransportPopup", &ClosePopupBtn::TransportPopup);
  t.Field("EventPopup", &ClosePopupBtn::EventPopup);
  t.Field("ReplenishPopup", &ClosePopupBtn::ReplenishPopup);
  t.Field("DriveBtn", &ClosePopupBtn::DriveBtn);
  t.Field("BlackPopupBg", &ClosePopupBtn::BlackPopupBg);
  t.Method("CLosePopupFunc", &ClosePopupBtn::CLosePopupFunc);
}

void ClosePopupBtn::CLosePopupFunc() {
  // Asked before the hiding below, because afterwards ActiveSelf would be false and the closing
  // would go unreported.
  if (ReplenishPopup && ReplenishPopup->ActiveSelf()) {
    if (auto* analytics = DevToDevVorlane::Instance()) analytics->ReplenishEnergyForRunning("Close");
  }
  // The list holds pointers to the refs, and an unset ref yields null and is passed over.
  for (auto* popup :
       {&BlackPopupBg, &TravelPopup, &TransportPopup, &EventPopup, &ReplenishPopup, &DriveBtn}) {
    if (engine::GameObject* object = popup->Get()) object->SetActive(false);
  }
  // BlackPopupBg and DriveBtn are left out here: they are hidden, but no animator flag of theirs
  // is touched.
  for (auto* popup : {&TravelPopup, &TransportPopup, &EventPopup, &ReplenishPopup}) {
    engine::GameObject* object = popup->Get();
    if (auto* animator = object != nullptr ? object->GetComponent<engine::Animator>() : nullptr)
      animator->SetBool("IsOpened", false);
  }
}

engine::Routine ClosePopupBtn::Example() { co_await engine::WaitSeconds{0.3f}; }

ENGINE_REGISTER(ClosePopupBtn);
