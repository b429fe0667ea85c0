/*
 * Guides the player to the vehicle and then on to a container, with one arrow for each stage.
 * OnFrame waits for the joystick hint to be done and starts HintRoutine, which shows the vehicle
 * arrow for a limited time. Entering the contact volume ends that stage early and switches to the
 * second arrow, which leaving the volume hides. The flags hintFindBus and hintThree, loaded in
 * OnBegin, decide which stages still run.
 */
#include "locations/exits/BusHint.h"

#include "engine/Contact.h"
#include "engine/GameObject.h"
#include "hud/Status.h"
#include "inventory/items/Translate.h"
#include "player/PlayerMovementController.h"
#include "startup/prefs/PlayerPrefsX.h"

ENGINE_REGISTER(BusHint);

namespace {

constexpr int kArrowWaits = 30;

bool IsPlayerItself(const engine::Contact& contact) {
  return contact.other != nullptr && contact.other->Tag() == "Player";
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void QuestMessage(const char* term) {
  if (Status* hud = Status::Instance())
    hud->AddQuestMessage(Velkin::Pallimor::TranslateTerm(term).value_or(""));
}

}  // namespace

void BusHint::Describe(engine::TypeDescription& t) {
  t.Field("HintArrow", &BusHint::HintArrow);
  t.Field("BusArrow", &BusHint::BusArrow);
  t.Field("hintThree", &BusHint::hintThree);
  t.Field("hintFindBus", &BusHint::hintFindBus);
}

void BusHint::OnBegin() {
  hintThree = PlayerPrefsX::GetBool("HintThree");
  Show(HintArrow, false);
  hintFindBus = PlayerPrefsX::GetBool("HintFindBus");
  Show(BusArrow, false);
}

void BusHint::OnFrame() {
  // The running timer keeps a second routine from starting on the next frame, and hintFindBus
  // keeps one from starting after the first has finished.
  if (hintFindBus || busHintTimer.IsRunning()) return;
  PlayerMovementController* movement = PlayerMovementController::Instance();
  if (movement != nullptr && movement->bHint_Joystic_done) busHintTimer = StartRoutine(HintRoutine());
}

engine::Routine BusHint::HintRoutine() {
  co_await engine::WaitSeconds{1};
  Show(BusArrow, true);
  QuestMessage("EventShowMessage/Message_FindTruck");
  for (int waits = 1;; ++waits) {
    co_await engine::WaitSeconds{1};
    // The count starts at 1 and is tested after each one-second wait, so the loop ends after the
    // 30th wait, about 30 seconds after the arrow appeared.
    if (waits >= kArrowWaits) break;
  }
  Show(BusArrow, false);
  // In memory only: a hint that timed out comes again on a later visit.
  hintFindBus = true;
  busHintTimer = {};
}

void BusHint::OnContactEnter(const engine::Contact& contact) {
  if (hintThree || !IsPlayerItself(contact)) return;
  // A player who arrives during the routine's opening one-second wait would otherwise see the
  // vehicle arrow and its message appear after reaching the vehicle.
  if (busHintTimer.IsRunning()) StopRoutine(busHintTimer);
  Show(BusArrow, false);
  hintFindBus = true;
  PlayerPrefsX::SetBool("HintFindBus", true);
  Show(HintArrow, true);
  QuestMessage("EventShowMessage/InteractButton_Tutorial");
}

void BusHint::OnContactExit(const engine::Contact& contact) {
  if (!hintThree && IsPlayerItself(contact)) Show(HintArrow, false);
}
