/*
 * Picks the neighbour base for a raid and builds it. OnBegin keeps the stored target if it still
 * has a layout and otherwise draws and stores a new one, which counts as the first visit.
 * BuildLocation then works in a fixed order: roof groups, floors, carpets and gardens, the
 * navigation mesh, walls, and the remaining furniture. The first-visit flag travels with the loot
 * names so that loot can be set up accordingly.
 */
#include "locations/neighbor/NeighborLocationFromRaiders.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/resources/Resources.h"
#include "locations/neighbor/AnothersWallObject.h"
#include "locations/neighbor/GeneratorSelection.h"
#include "platform/Services.h"
#include "startup/prefs/GP_PlayerPrefs.h"

ENGINE_REGISTER(NeighborLocationFromRaiders);

namespace {

// A random source that keeps repeating one number still ends the draw.
constexpr int kMaxDraws = 1000;

// The step is fixed: number 4 gives "NeighborBuildingsFromRaiders/Building4/Step0".
std::string LayoutPath(int32_t number) {
  return "NeighborBuildingsFromRaiders/Building" + std::to_string(number) + "/Step0";
}

// These pieces go down before the navigation mesh is built; all other furniture waits until after
// it.
bool WalkableFirst(const std::string& name) { return name == "Carpet" || name == "Garden"; }

}  // namespace

void NeighborLocationFromRaiders::Describe(engine::TypeDescription& t) {
  t.Field("Surface", &NeighborLocationFromRaiders::Surface);
}

// The range is tested before the path is looked up, so a negative or outdated stored number is
// refused even if some text exists for it.
bool NeighborLocationFromRaiders::HasLayout(int32_t number) {
  engine::Resources* resources = engine::Resources::Current();
  return number >= 0 && number < kLayouts && resources != nullptr &&
         resources->FindText(LayoutPath(number)) != nullptr;
}

void NeighborLocationFromRaiders::OnBegin() {
  _buildingNumber = GP_PlayerPrefs::GetInt(kBuildingKey, -1);
  // -1 stands for no stored target and is passed over without a warning. A number whose layout is
  // gone is reset to -1, so the draw below treats it as a new target.
  if (_buildingNumber != -1 && !HasLayout(_buildingNumber)) {
    platform::Current().Log().Warning("The stored raid target " + std::to_string(_buildingNumber) +
                                      " has no layout; a new one is drawn");
    _buildingNumber = -1;
  }
  if (_buildingNumber == -1) {
    _isFirstTime = true;
    _buildingNumber = GetRandomLocationNumber();
    // Stored before building, so the next visit finds the same base.
    SaveLocationNumber(_buildingNumber);
  }
  _location = GetLocationFile(_buildingNumber);
  // If the layout does not read, nothing is built.
  if (_location) BuildLocation(*_location, _isFirstTime);
}

// Draws a number different from the last one drawn. That one has its own key, apart from the
// current target, so it does not depend on what the target key holds.
int32_t NeighborLocationFromRaiders::GetRandomLocationNumber() {
  // With no earlier draw this is -1, which no drawn number equals, so the first draw stands.
  const int32_t previous = GP_PlayerPrefs::GetInt(kPreviousKey, -1);
  platform::Random& random = platform::Current().Random();
  int32_t number = random.Range(0, kLayouts);
  for (int draw = 1; number == previous && draw < kMaxDraws; ++draw) number = random.Range(0, kLayouts);
  // Reached with equal numbers only when the draws ran out. The next number is taken, and the
  // remainder wraps the last layout round to 0.
  if (number == previous) number = (previous + 1) % kLayouts;
  GP_PlayerPrefs::SetInt(kPreviousKey, number);
  return number;
}

void NeighborLocationFromRaiders::SaveLocationNumber(int32_t number) {
  GP_PlayerPrefs::SetInt(kBuildingKey, number);
}

std::optional<::Location> NeighborLocationFromRaiders::GetLocationFile(int32_t number) {
  return NeighborPieces::ReadLayout(LayoutPath(number));
}

void NeighborLocationFromRaiders::BuildLocation(const ::Location& layout, bool isFirstTime) {
  // Does nothing for furniture without a GeneratorSelection, so it can be called on any placed
  // copy.
  const auto nameLoot = [isFirstTime](engine::GameObject& copy, const ::Mechanism& entry) {
    if (auto* selection = copy.GetComponent<GeneratorSelection>()) {
      NeighborPieces::NameLoot(*selection, entry.UniqueName, isFirstTime);
      return selection;
    }
    return static_cast<GeneratorSelection*>(nullptr);
  };
  const auto namePiece = [](engine::GameObject& copy, const std::string& uniqueName) {
    if (auto* piece = copy.GetComponent<AnothersWallObject>()) piece->UniqueName(uniqueName);
  };

  // Comes before the walls, which look their groups up by number.
  _roofs = NeighborPieces::BuildRoofs(layout.Roofs);
  for (const Floor& floor : layout.Floors) {
    NeighborPieces::Place(floor.PrefabName, floor.PrefabPosition, std::nullopt, gameObject());
  }
  // Pointers into the layout, valid because it is not changed during this call; they keep the
  // furniture in its stored order for the second pass.
  std::vector<const ::Mechanism*> rest;
  for (const ::Mechanism& entry : layout.Mechanism) {
    if (!WalkableFirst(entry.PrefabName)) {
      rest.push_back(&entry);
      continue;
    }
    engine::GameObject* copy =
        NeighborPieces::Place(entry.PrefabName, entry.PrefabPosition, entry.PrefabRotation, gameObject());
    if (copy == nullptr) continue;
    namePiece(*copy, entry.UniqueName);
    nameLoot(*copy, entry);
  }
  // Walls and the other furniture stand on the surface, not in it.
  if (engine::NavMeshSurface* surface = Surface.Get()) surface->BuildNavMesh();
  for (const Wall& wall : layout.Walls) {
    engine::GameObject* copy =
        NeighborPieces::Place(wall.PrefabName, wall.PrefabPosition, wall.PrefabRotation, gameObject());
    if (copy == nullptr) continue;
    auto* piece = copy->GetComponent<AnothersWallObject>();
    // Without the component the wall stays standing but takes no name, loot or roofs.
    if (piece == nullptr) continue;
    piece->UniqueName(wall.UniqueName);
    // A wall hiding loot names it like furniture does, so its contents can be saved.
    if (auto* selection = copy->GetComponent<GeneratorSelection>())
      NeighborPieces::NameLoot(*selection, wall.UniqueName, isFirstTime);
    for (int32_t k : wall.Roofs) {
      auto group = _roofs.find(k);
      if (group == _roofs.end()) {
        platform::Current().Log().Warning("A wall of the neighbour base rests on roof group " +
                                          std::to_string(k) + ", which the layout lacks");
        // Only this group is skipped; the wall's other groups are still attached.
        continue;
      }
      piece->RoofObjects.push_back(group->second);
    }
    // Needs the mesh built above, onto which it moves the interaction points.
    piece->CheckInteractionPositions();
  }
  int32_t bigBox = 0;
  for (const ::Mechanism* entry : rest) {
    engine::GameObject* copy =
        NeighborPieces::Place(entry->PrefabName, entry->PrefabPosition, entry->PrefabRotation, gameObject());
    if (copy == nullptr) continue;
    namePiece(*copy, entry->UniqueName);
    auto* selection = copy->GetComponent<GeneratorSelection>();
    // Leaving here also keeps a big box without a selection from using up a number.
    if (selection == nullptr) continue;
    if (entry->PrefabName == "Big_box") {
      // Deals the options out in turn. If there were three, successive boxes would get 1, 2, 3 and
      // 1 again. The added 1 avoids 0, which GeneratorSelection takes as a random choice.
      selection->BigBoxNumber = bigBox % kBigBoxOptions + 1;
      ++bigBox;
    }
    nameLoot(*copy, *entry);
  }
}
