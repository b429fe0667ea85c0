/*
 * Runs the picking-up hint around a flag pair that the subclass supplies through tutorial().
 * OnBegin loads the stored flag, then sizes or switches off the trigger sphere; contacts show and
 * hide the arrow, and PickedUp ends the hint and stores that.
 */
#include "locations/pickups/TutorialPickUpObject.h"

#include "engine/GameObject.h"
#include "hud/Status.h"
#include "inventory/items/Translate.h"
#include "startup/prefs/PlayerPrefsX.h"

namespace {

bool IsPlayer(const engine::Contact& contact) {
  return contact.other != nullptr && contact.other->CompareTag("Player");
}

}  // namespace

void TutorialPickUpObject::Describe(engine::TypeDescription& t) {
  InteractionObject::Describe(t);
  t.Field("Exp", &TutorialPickUpObject::Exp);
  t.Field("pickupItem", &TutorialPickUpObject::pickupItem);
  t.Field("hintArrow", &TutorialPickUpObject::hintArrow);
}

void TutorialPickUpObject::OnBegin() {
  PickUpObject::OnBegin();
  Tutorial& flags = tutorial();
  if (!flags.hintGet) {
    // The current value is handed in as the default, so with no stored key hintTwo stays false.
    flags.hintTwo = PlayerPrefsX::GetBool(kHintKey, flags.hintTwo);
    flags.hintGet = true;
  }
  hintCollider = nullptr;
  for (auto* sphere : gameObject().GetComponents<engine::SphereCollider>()) {
    // The first trigger sphere is taken; a solid one keeps its radius.
    if (sphere->isTrigger) {
      hintCollider = sphere;
      break;
    }
  }
  if (!hintCollider) return;
  if (flags.hintTwo) hintCollider->Enabled(false);
  else hintCollider->radius = MaximumInteractionDistance;
}

void TutorialPickUpObject::OnContactEnter(const engine::Contact& contact) {
  // An object that began before the tutorial ended still has its sphere on, so the flag is tested
  // again here.
  if (tutorial().hintTwo || !IsPlayer(contact)) return;
  if (hintArrow) hintArrow->SetActive(true);
  if (Status* hud = Status::Instance())
    hud->AddQuestMessage(Velkin::Pallimor::TranslateOr(kHintTerm, kHintTerm));
}

void TutorialPickUpObject::OnContactExit(const engine::Contact& contact) {
  // Also once the tutorial is done: an arrow shown when it ended must not stay up for good.
  if (!IsPlayer(contact)) return;
  if (hintArrow) hintArrow->SetActive(false);
}

void TutorialPickUpObject::PickedUp() {
  Tutorial& flags = tutorial();
  if (flags.hintTwo) return;
  flags.hintTwo = true;
  PlayerPrefsX::SetBool(kHintKey, true);
}
