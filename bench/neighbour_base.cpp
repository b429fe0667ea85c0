// Building a neighbour base of 300 pieces as the raid target does it at its first frame: 100
// floor tiles, the navigation surface rebuilt over them on Detour, 150 breakable walls with their
// work points moved onto the surface, 50 pieces of furniture with loot choices of five
// containers, and four roof groups of 25 tiles. Loading a raid target has to fit a loading
// screen, not a frame; the figure says how much of the load it is.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "inventory/triggers/BoxTrigger.h"
#include "locations/neighbor/AnothersWallObject.h"
#include "locations/neighbor/GeneratorSelection.h"
#include "locations/neighbor/NeighborLocationFromRaiders.h"
#include "startup/prefs/GP_PlayerPrefs.h"
#include "support/BenchServices.h"
#include "support/Ratios.h"

namespace {

constexpr int kSide = 10;  // floor tiles per side, 2 units each
constexpr int kWalls = 150;
constexpr int kFurniture = 50;

// Place `index` of a row or column whose places are `spacing` apart.
float Cell(int index, float spacing) { return static_cast<float>(index) * spacing; }

std::string Vec(float x, float y, float z) {
  return R"({"x": )" + std::to_string(x) + R"(, "y": )" + std::to_string(y) + R"(, "z": )" +
         std::to_string(z) + "}";
}

// 100 floors, 150 walls in rows, 50 big boxes and cupboards, 4 roof groups of 25 tiles.
std::string Layout() {
  std::string floors, walls, furniture, roofs;
  for (int i = 0; i < kSide * kSide; ++i) {
    if (i > 0) floors += ",";
    floors += R"({"PrefabName": "Floor", "PrefabPosition": )" +
              Vec(Cell(i % kSide, 2), 0, Cell(i / kSide, 2)) + "}";
  }
  for (int i = 0; i < kWalls; ++i) {
    if (i > 0) walls += ",";
    walls += R"({"PrefabName": "Wall", "PrefabPosition": )" +
             Vec(Cell(i % 15, 1.3f), 0, 1 + Cell(i / 15, 2)) +
             R"(, "PrefabRotation": {"x": 0, "y": 0, "z": 0, "w": 1}, "Roofs": [)" + std::to_string(i % 4) +
             R"(], "UniqueName": "wall_)" + std::to_string(i) + R"("})";
  }
  for (int i = 0; i < kFurniture; ++i) {
    if (i > 0) furniture += ",";
    furniture += std::string(R"({"PrefabName": ")") + (i % 2 == 0 ? "Big_box" : "Cupboard") +
                 R"(", "PrefabPosition": )" + Vec(Cell(i % 10, 2), 0, 0.5f + Cell(i / 10, 4)) +
                 R"(, "UniqueName": "loot_)" + std::to_string(i) + R"("})";
  }
  for (int g = 0; g < 4; ++g) {
    if (g > 0) roofs += ",";
    roofs += R"({"Number": )" + std::to_string(g) + R"(, "RoofPosition": [)";
    for (int t = 0; t < 25; ++t) {
      if (t > 0) roofs += ",";
      roofs += Vec(Cell(t % 5, 2) + Cell(g % 2, 10), 3, Cell(t / 5, 2) + Cell(g / 2, 10));
    }
    roofs += "]}";
  }
  return R"({"Floors": [)" + floors + R"(], "Mechanism": [)" + furniture + R"(], "Roofs": [)" + roofs +
         R"(], "Walls": [)" + walls + "]}";
}

void Piece(engine::GameObject& root, int options) {
  root.Tag("Resource");
  if (options > 0) {
    auto* selection = root.AddComponent<GeneratorSelection>();
    for (int i = 0; i < options; ++i) {
      engine::GameObject* option = engine::GameObject::Create("Loot", &root);
      selection->LootOptions.emplace_back(option->AddComponent<Velkin::Pallimor::BoxTrigger>());
      if (i > 0) option->SetActive(false);
    }
  }
  auto* piece = root.AddComponent<AnothersWallObject>();
  piece->interactionType = InteractionType::WreckingWalls;
  engine::GameObject* stand = engine::GameObject::Create("Stand", &root);
  stand->transform().LocalPosition({0, 0.5f, -0.7f});
  piece->InteractionPosition.push_back({stand, {}});
}

struct Scene {
  Scene() {
    engine.Templates().Register("NeighborPrefabs/Floor", [](engine::GameObject& root) {
      root.AddComponent<engine::BoxCollider>()->size = {2, 0.2f, 2};
    });
    engine.Templates().Register("NeighborPrefabs/Wall", [](engine::GameObject& root) { Piece(root, 0); });
    engine.Templates().Register("NeighborPrefabs/Big_box", [](engine::GameObject& root) { Piece(root, 5); });
    engine.Templates().Register("NeighborPrefabs/Cupboard", [](engine::GameObject& root) { Piece(root, 3); });
    engine.Templates().Register("NeighborPrefabs/Roof", [](engine::GameObject&) {});
    engine.Module<engine::Resources>().RegisterText("NeighborBuildingsFromRaiders/Building0/Step0", Layout());
  }
  // One visit: the builder's first frame, then everything it made goes again.
  size_t Visit() {
    GP_PlayerPrefs::SetInt(NeighborLocationFromRaiders::kBuildingKey, 0);
    engine::GameObject* object = engine.CreateObject("NeighborLocation");
    auto* surface = object->AddComponent<engine::NavMeshSurface>();
    object->AddComponent<NeighborLocationFromRaiders>()->Surface = surface;
    engine.Step(1.0f / 30);
    const size_t pieces = object->ChildCount();
    engine.Clear();
    return pieces;
  }

  bench::BenchServices services;
  engine::Engine engine;
};

void BuildBase300(benchmark::State& state) {
  Scene scene;
  size_t pieces = 0;
  for (auto _ : state) pieces = scene.Visit();
  state.counters["pieces"] = static_cast<double>(pieces);
}
BENCHMARK(BuildBase300)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunWithRatios(argc, argv, {}); }
