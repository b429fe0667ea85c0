/*
 * Takes the story stage from the player prefs afresh at each talk, 0 when none is stored, and
 * counts the talk.
 */
#include "quests/RaiderTrigger.h"

#include "startup/prefs/GP_PlayerPrefs.h"

ENGINE_REGISTER_AS(Tessaro::Inventory::RaiderTrigger, "Tessaro.Inventory.RaiderTrigger");

namespace Tessaro::Inventory {

void RaiderTrigger::Describe(engine::TypeDescription& t) {
  t.Method("ShowWindow", &RaiderTrigger::ShowWindow);
}

void RaiderTrigger::ShowWindow() {
  shownStatus = GP_PlayerPrefs::GetInt(kStatusKey, 0);
  ++shownCount;
}

}  // namespace Tessaro::Inventory
