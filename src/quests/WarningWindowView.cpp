/*
 * Swaps the door-control button for the door toggle on a press, then has the current lock terminal
 * type the toggle's caption. The handler is registered by name beside the fields it works on.
 */
#include "quests/WarningWindowView.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "locations/machines/PCLockController.h"

ENGINE_REGISTER(WarningWindowView);

void WarningWindowView::Describe(engine::TypeDescription& t) {
  t.Field("DoorControlButton", &WarningWindowView::DoorControlButton);
  t.Field("ToggleDoorButton", &WarningWindowView::ToggleDoorButton);
  t.Field("ToggleDoorText", &WarningWindowView::ToggleDoorText);
  t.Method("DoorControlOnClick", &WarningWindowView::DoorControlOnClick);
}

void WarningWindowView::DoorControlOnClick() {
  if (auto* button = DoorControlButton.Get()) button->SetActive(false);
  if (auto* toggle = ToggleDoorButton.Get()) toggle->SetActive(true);
  PCLockController* terminal = PCLockController::Instance();
  // Without a terminal or a caption the buttons are still swapped and just the typing is left out.
  if (terminal != nullptr && ToggleDoorText) terminal->CharWordShow(ToggleDoorText.Get(), kTypingSpeed);
}
