/*
 * Builds a fixed neighbour base from its stored layout and sorts the pieces into rooms. OnBegin
 * loads the layout and then creates it; creation sets up roof groups and rooms first, because
 * walls and furniture look them up by group number. Placed walls and furniture are also collected
 * in Items, and names from the layout are passed on to the pieces and their loot.
 */
#include "locations/neighbor/NeighborLocationController.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/resources/Resources.h"
#include "inventory/triggers/BoxTrigger.h"
#include "locations/neighbor/AnothersWallObject.h"
#include "locations/neighbor/GeneratorSelection.h"
#include "platform/Services.h"

ENGINE_REGISTER(NeighborLocationController);

namespace {

// Plain containers take their unique name directly, while other furniture gets it through a
// GeneratorSelection. The match is exact, including the mixed capitals.
bool IsBox(const std::string& name) { return name == "Box" || name == "Big_box" || name == "Middle_Box"; }

}  // namespace

void NeighborLocationController::Describe(engine::TypeDescription& t) {
  t.Field("BuildingNumber", &NeighborLocationController::BuildingNumber);
  t.Field("StepNumber", &NeighborLocationController::StepNumber);
}

int32_t NeighborLocationController::GetCountLocations() {
  // Without loaded resources the count is 0, the same as for an empty folder.
  engine::Resources* resources = engine::Resources::Current();
  if (resources == nullptr) return 0;
  const int32_t count = resources->Count("NeighborBuildings/Building1", engine::ResourceKind::Text);
  resources->UnloadUnusedAssets();
  return count;
}

void NeighborLocationController::OnBegin() {
  LoadFile();
  CreateLocation();
}

void NeighborLocationController::LoadFile() {
  // Building 2 with step 1 reads "NeighborBuildings/Building2/Step1".
  Location = NeighborPieces::ReadLayout("NeighborBuildings/Building" + std::to_string(BuildingNumber) +
                                        "/Step" + std::to_string(StepNumber));
  Items.clear();
  // An upper bound that saves regrowth; pieces that could not be placed leave Items shorter.
  if (Location) Items.reserve(Location->Walls.size() + Location->Mechanism.size());
}

// `what` completes the log sentence, as in "puts a wall in room 4". The returned pointer goes into
// Rooms and holds only until that vector changes, which is why CreateLocation adds every room
// before it asks for one.
LocationRoom* NeighborLocationController::Room(int32_t number, const char* what) {
  auto it = roomOfGroup_.find(number);
  if (it == roomOfGroup_.end() || it->second >= Rooms.size()) {
    platform::Current().Log().Warning(std::string("The neighbour base puts ") + what + " in room " +
                                      std::to_string(number) +
                                      ", which has no roof group; left out of the rooms");
    return nullptr;
  }
  return &Rooms[it->second];
}

// Meant to follow each LoadFile once: groups and rooms start over here, but Items is cleared only
// there.
void NeighborLocationController::CreateLocation() {
  if (!Location) return;
  Roofs = NeighborPieces::BuildRoofs(Location->Roofs);
  Rooms.clear();
  roomOfGroup_.clear();
  for (const Roors& roof : Location->Roofs) {
    // The index is taken before the room is added. For a repeated number emplace keeps the first
    // entry: groups 3, 7, 3 map 3 to room 0 and 7 to room 1, and the third room stays empty, so
    // Rooms still lines up with the layout's list.
    roomOfGroup_.emplace(roof.Number, Rooms.size());
    Rooms.emplace_back();
  }
  for (const Wall& wall : Location->Walls) {
    engine::GameObject* copy =
        NeighborPieces::Place(wall.PrefabName, wall.PrefabPosition, wall.PrefabRotation, gameObject());
    if (copy == nullptr) continue;
    if (auto* piece = copy->GetComponent<AnothersWallObject>()) {
      piece->UniqueName(wall.UniqueName);
      // A wall hiding loot names it like furniture does, so its contents can be saved.
      if (auto* selection = copy->GetComponent<GeneratorSelection>()) selection->UniqueName = wall.UniqueName;
      for (int32_t k : wall.Roofs) {
        auto group = Roofs.find(k);
        LocationRoom* room = Room(k, "a wall");
        // A wall joins both the roof group and the room or neither, so the two records agree.
        if (group == Roofs.end() || room == nullptr) continue;
        piece->RoofObjects.push_back(group->second);
        room->Walls.emplace_back(piece);
      }
    }
    // Also reached by a wall without an AnothersWallObject, which stands in the base but belongs
    // to no room.
    Items.emplace_back(copy);
  }
  for (const ::Mechanism& entry : Location->Mechanism) {
    engine::GameObject* copy =
        NeighborPieces::Place(entry.PrefabName, entry.PrefabPosition, entry.PrefabRotation, gameObject());
    if (copy == nullptr) continue;
    Items.emplace_back(copy);
    if (IsBox(entry.PrefabName)) {
      if (auto* box = copy->GetComponentInChildren<Velkin::Pallimor::BoxTrigger>(true))
        box->uniqueName(entry.UniqueName);
    } else if (auto* selection = copy->GetComponent<GeneratorSelection>()) {
      selection->UniqueName = entry.UniqueName;
    }
    if (entry.RoomNumber != -1) {
      if (LocationRoom* room = Room(entry.RoomNumber, "furniture")) room->Mechanism.emplace_back(copy);
    }
  }
  // Floors are passed no rotation and are not recorded in Items.
  for (const Floor& floor : Location->Floors) {
    NeighborPieces::Place(floor.PrefabName, floor.PrefabPosition, std::nullopt, gameObject());
  }
}
