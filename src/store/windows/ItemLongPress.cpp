/*
 * Turns a held pointer into an information box for the item on the same object. Pressing records
 * the time, OnFrame measures the hold, and lifting or leaving ends the press and hides the box.
 */
#include "store/windows/ItemLongPress.h"

#include "engine/Engine.h"
#include "hud/effects/InfoBox.h"
#include "store/windows/Item.h"

ENGINE_REGISTER(ItemLongPress);

void ItemLongPress::Describe(engine::TypeDescription& t) {
  t.Field("durationThreshold", &ItemLongPress::durationThreshold);
}

// The position is read once, so the box opens there even if the picture moves later.
void ItemLongPress::OnCreate() { infoBoxPos = gameObject().transform().Position(); }

void ItemLongPress::OnPointerDown(engine::PointerEventData&) {
  timePressStarted = engine().Time().Now();
  isPointerDown = true;
  longPressTriggered = false;
}

void ItemLongPress::OnFrame() {
  if (!isPointerDown || longPressTriggered) return;
  // The hold must exceed the threshold: pressed at 10.0 with 0.5, the box opens on the first frame
  // past 10.5.
  if (engine().Time().Now() - timePressStarted <= durationThreshold) return;
  longPressTriggered = true;
  Item* item = gameObject().GetComponent<Item>();
  if (item == nullptr) return;
  itemID = item->itemID;
  if (InfoBox* box = item->infoBox.Get()) {
    box->gameObject().SetActive(true);
    box->FillInfo(itemID, infoBoxPos);
    box->gameObject().transform().Position(infoBoxPos);
  }
}

void ItemLongPress::Release() {
  isPointerDown = false;
  if (Item* item = gameObject().GetComponent<Item>()) {
    if (InfoBox* box = item->infoBox.Get()) box->gameObject().SetActive(false);
  }
}

void ItemLongPress::OnPointerUp(engine::PointerEventData&) { Release(); }
void ItemLongPress::OnPointerExit(engine::PointerEventData&) { Release(); }
