#pragma once
// A neighbour base built in code: the templates under "NeighborPrefabs/" as the shipped ones
// are made (a wall with its ruin models and a marker, a cupboard and a "Big_box" with a loot
// choice of five containers, a carpet, a floor, the roof tile), layouts registered as text
// resources, and the scripted navigation.
#include <string>
#include <vector>

#include "building/objects/BuildingController.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationService.h"
#include "engine/navigation/ScriptedNavigation.h"
#include "engine/resources/Resources.h"
#include "inventory/triggers/BoxTrigger.h"
#include "locations/neighbor/AnothersWallObject.h"
#include "locations/neighbor/GeneratorSelection.h"
#include "support/EngineFixture.h"
#include "support/PlatformTestServices.h"
#include "worldmap/MapMarker.h"

namespace vorlane::testing {

class NeighborBaseScene : public EngineFixture {
 protected:
  NeighborBaseScene() {
    nav = &engine.Module<engine::NavigationService>().UseScripted();
    engine::Templates& t = engine.Templates();
    t.Register("NeighborPrefabs/Wall", [](engine::GameObject& root) { MakePiece(root, "Wall", 0); });
    t.Register("NeighborPrefabs/Cupboard", [](engine::GameObject& root) { MakePiece(root, "Cupboard", 3); });
    t.Register("NeighborPrefabs/Big_box", [](engine::GameObject& root) { MakePiece(root, "Big_box", 5); });
    t.Register("NeighborPrefabs/Box", [](engine::GameObject& root) {
      root.Tag("Resource");
      root.AddComponent<Velkin::Pallimor::BoxTrigger>();
    });
    t.Register("NeighborPrefabs/Carpet", [](engine::GameObject& root) { root.Tag("Untagged"); });
    t.Register("NeighborPrefabs/Floor", [](engine::GameObject&) {});
    t.Register("NeighborPrefabs/Roof", [](engine::GameObject&) {});
  }

  // A breakable piece with its models, a marker and, with options, a loot choice of that many
  // containers (option 0 active, the others inactive).
  static void MakePiece(engine::GameObject& root, const std::string& name, int options) {
    root.Tag("Resource");
    if (options > 0) {
      auto* selection = root.AddComponent<GeneratorSelection>();
      for (int i = 0; i < options; ++i) {
        engine::GameObject* option = engine::GameObject::Create("Loot" + std::to_string(i), &root);
        option->Tag("Resource");
        selection->LootOptions.emplace_back(option->AddComponent<Velkin::Pallimor::BoxTrigger>());
        if (i > 0) option->SetActive(false);
      }
    }
    auto* piece = root.AddComponent<AnothersWallObject>();
    piece->ObjectName = name;
    piece->Noise = 10;
    engine::GameObject* model = engine::GameObject::Create("Model", &root);
    auto* building = model->AddComponent<BuildingController>();
    building->buildingModel = engine::GameObject::Create("Intact", model);
    building->destroyedModel = engine::GameObject::Create("Ruin", model);
    engine::GameObject* marker = engine::GameObject::Create("Marker", &root);
    marker->AddComponent<MapMarker>();
  }

  void Layout(const std::string& path, const std::string& json) {
    engine.Module<engine::Resources>().RegisterText(path, json);
  }

  static engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
    for (engine::GameObject* child : parent.Children()) {
      if (child->Name() == name) return child;
    }
    return nullptr;
  }
  static BuildingController& Models(AnothersWallObject& piece) {
    return *piece.gameObject().GetComponentInChildren<BuildingController>();
  }
  static bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveSelf(); }

  platform::fakes::PlatformTestServices services;
  engine::ScriptedNavigation* nav = nullptr;
};

}  // namespace vorlane::testing
