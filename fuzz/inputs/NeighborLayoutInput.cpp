// A neighbour-base layout (the JSON text of a layout resource): read twice to the same record,
// then built by both builders over small templates of every name the layouts use.
#include "FuzzInputs.h"
#include "FuzzServices.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/resources/Resources.h"
#include "inventory/triggers/BoxTrigger.h"
#include "locations/neighbor/AnothersWallObject.h"
#include "locations/neighbor/GeneratorSelection.h"
#include "locations/neighbor/Location.h"
#include "locations/neighbor/NeighborLocationController.h"
#include "locations/neighbor/NeighborLocationFromRaiders.h"
#include "startup/prefs/GP_PlayerPrefs.h"

namespace fuzz {
namespace {

// Template body shared by the five solid pieces: a selection with two child boxes to choose loot
// from, and the wall component that is counted at the end to tell how many pieces were built.
void Piece(engine::GameObject& root) {
  auto* selection = root.AddComponent<GeneratorSelection>();
  for (int i = 0; i < 2; ++i) {
    engine::GameObject* option = engine::GameObject::Create("Loot", &root);
    selection->LootOptions.emplace_back(option->AddComponent<Velkin::Pallimor::BoxTrigger>());
  }
  root.AddComponent<AnothersWallObject>();
}

}  // namespace

void NeighborLayout(std::string_view bytes) {
  FuzzServices services;
  // Only success and the lengths of four lists are compared between the two readings, not the
  // entries themselves.
  const std::optional<Location> first = Location::FromJson(bytes);
  const std::optional<Location> second = Location::FromJson(bytes);
  Check(first.has_value() == second.has_value(), "a layout reads differently twice");
  if (!first) return;
  Check(first->Walls.size() == second->Walls.size() && first->Mechanism.size() == second->Mechanism.size() &&
            first->Floors.size() == second->Floors.size() && first->Roofs.size() == second->Roofs.size(),
        "a layout reads differently twice");
  engine::Engine engine;
  for (const char* name : {"NeighborPrefabs/Wall", "NeighborPrefabs/Big_box", "NeighborPrefabs/Box",
                           "NeighborPrefabs/Carpet", "NeighborPrefabs/Cupboard"}) {
    engine.Templates().Register(name, Piece);
  }
  // Floor and roof templates stay bare. They carry no wall component, so copies of them do not add
  // to the count below.
  engine.Templates().Register("NeighborPrefabs/Floor", [](engine::GameObject&) {});
  engine.Templates().Register("NeighborPrefabs/Roof", [](engine::GameObject&) {});
  // The same text is registered under both paths, one for each builder. The building key set to 0
  // below goes with "Building0" in the path.
  engine.Module<engine::Resources>().RegisterText("NeighborBuildingsFromRaiders/Building0/Step0",
                                                  std::string(bytes));
  engine.Module<engine::Resources>().RegisterText("NeighborBuildings/Building0/Step0", std::string(bytes));
  GP_PlayerPrefs::SetInt(NeighborLocationFromRaiders::kBuildingKey, 0);
  // The components are added after the templates, texts and building key are set, so neither
  // builder can start without them.
  engine::GameObject::Create("Raid")->AddComponent<NeighborLocationFromRaiders>();
  engine::GameObject::Create("Base")->AddComponent<NeighborLocationController>();
  engine.Step(1.0f / 60.0f);
  engine.Step(1.0f / 60.0f);
  const size_t pieces = engine::FindObjectsOfType<AnothersWallObject>(true).size();
  // Two builders, each placing at most one copy per entry (any entry may name a piece).
  Check(pieces <= 2 * (first->Walls.size() + first->Mechanism.size() + first->Floors.size()),
        "a layout built more pieces than it lists");
  engine.Clear();
}

}  // namespace fuzz
