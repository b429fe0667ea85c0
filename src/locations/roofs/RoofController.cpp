/*
 * Hides a room's roof and map markers while the player is in its volume, along with the parts
 * shared through RoofCondition. Entering and leaving store the roof's state in the room's flag,
 * and the shared parts return once no flag is false. OnBegin has to run first, because it collects
 * the markers and makes roomNumber fit to be an index.
 */
#include "locations/roofs/RoofController.h"

#include <algorithm>
#include <string>

#include "engine/Diagnostics.h"
#include "engine/GameObject.h"
#include "locations/roofs/RoofCondition.h"
#include "worldmap/MapMarker.h"

ENGINE_REGISTER(RoofController);

namespace {

bool IsPlayer(const engine::Contact& contact) {
  return contact.other != nullptr && contact.other->CompareTag("Player");
}

}  // namespace

void RoofController::Describe(engine::TypeDescription& t) {
  t.Field("_roofCondition", &RoofController::_roofCondition);
  t.Field("roof", &RoofController::roof);
  t.Field("roomNumber", &RoofController::roomNumber);
}

void RoofController::OnBegin() {
  _arrayRoofMarkers.clear();
  if (roof)
    for (MapMarker* marker : roof->GetComponentsInChildren<MapMarker>())
      _arrayRoofMarkers.emplace_back(marker);
  // With two flags, rooms 0 and 1 pass and 2 is reported; -1 passes without a report.
  if (_roofCondition && roomNumber != -1 &&
      (roomNumber < 0 || roomNumber >= static_cast<int32_t>(_roofCondition->flags.size()))) {
    engine::Report(engine::LogLevel::Error,
                   "RoofController on " + gameObject().Name() + ": room " + std::to_string(roomNumber) +
                       " has no flag in its condition (" + std::to_string(_roofCondition->flags.size()) +
                       "), the room takes no part in it");
    // The contact handlers test only for -1 before they index flags, so an out-of-range number
    // must be replaced here.
    roomNumber = -1;
  }
}

void RoofController::Markers(bool shown) const {
  for (const engine::Ref<MapMarker>& marker : _arrayRoofMarkers) {
    // A marker may have gone since OnBegin collected it.
    if (!marker) continue;
    if (shown) marker->show();
    else marker->hide();
  }
}

void RoofController::Collection(bool shown) const {
  // Callers test _roofCondition first; it is used here without a check.
  for (const engine::Ref<engine::GameObject>& part : _roofCondition->roomCollection)
    if (part) part->SetActive(shown);
}

bool RoofController::RoofShown() const { return roof && roof->ActiveSelf(); }

void RoofController::OnContactEnter(const engine::Contact& contact) {
  if (!IsPlayer(contact)) return;
  if (roof) roof->SetActive(false);
  Markers(false);
  if (_roofCondition && roomNumber != -1) {
    // Read after SetActive, so the flag takes the new state, false on entry.
    _roofCondition->flags[static_cast<size_t>(roomNumber)] = RoofShown();
    Collection(false);
  }
}

void RoofController::OnContactExit(const engine::Contact& contact) {
  if (!IsPlayer(contact)) return;
  if (roof) roof->SetActive(true);
  if (!_roofCondition) {
    Markers(true);
    return;
  }
  if (roomNumber == -1) return;
  std::vector<bool>& flags = _roofCondition->flags;
  flags[static_cast<size_t>(roomNumber)] = RoofShown();
  // Flags {true, false} after leaving room 0 mean room 1 is still occupied; {true, true} brings
  // the shared parts back.
  if (std::find(flags.begin(), flags.end(), false) != flags.end()) {
    Collection(false);  // the player is still in another room of the building
    return;
  }
  Markers(true);
  Collection(true);
}
