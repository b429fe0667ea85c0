#pragma once
// The navigation of one engine: the installed surface back end, the agents and the carving
// obstacles. At the start of each frame it builds the surfaces asked for (NavMeshSurface's
// UpdateNavMesh); after the routines and before animation it moves obstacles that moved,
// applies surface changes and steps every agent in the order they were enabled.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/navigation/NavBuildSettings.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class DetourNavigation;
class NavAgent;
class NavMeshSurface;
class NavObstacle;
class ScriptedNavigation;

class NavigationService : public EngineModule {
 public:
  explicit NavigationService(Engine& engine);
  ~NavigationService() override;

  // The installed back end; until one is installed, a surface with no walkable point.
  Navigation& navigation() { return *backend_; }
  void Use(std::unique_ptr<Navigation> backend);
  // Recast/Detour over the solid colliders on `walkableLayers`; Rebuild reads them again.
  DetourNavigation& UseDetour(const NavBuildSettings& settings = {},
                              uint32_t walkableLayers = LayerMask::kAll);
  ScriptedNavigation& UseScripted();
  // Back to a surface with no walkable point.
  void UseNone();
  // Counts installs, so agents notice a new back end even when its version repeats.
  uint64_t Generation() const { return generation_; }

  // One frame of `deltaTime` seconds; the engine calls it each frame.
  void Update(float deltaTime);

  // Used by NavAgent and NavObstacle.
  void Add(NavAgent& agent);
  void Remove(NavAgent& agent);
  void Add(NavObstacle& obstacle);
  void Remove(NavObstacle& obstacle);
  // Used by NavMeshSurface: builds it at the start of the next frame.
  void RequestUpdate(NavMeshSurface& surface);

 private:
  Engine& engine_;
  std::unique_ptr<Navigation> backend_;
  uint64_t generation_ = 1;
  std::vector<NavAgent*> agents_;
  std::vector<NavObstacle*> obstacles_;
  std::vector<Ref<NavMeshSurface>> updates_;
};

}  // namespace engine
