#pragma once
// The navigation surface a scene declares: Recast/Detour over the solid colliders on the chosen
// layers, built for one agent size. It is built when its scene has loaded (after every creation
// step, before any OnBegin), or, made at run time, before its first frame; a surface kept across
// scenes builds again after each load. BuildNavMesh builds at once; UpdateNavMesh asks for a
// build at the start of the next frame and returns without waiting. The installed surface goes
// with its component (disabled or removed); a new scene starts with none until it builds one.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/navigation/NavBuildSettings.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class DetourNavigation;

class NavMeshSurface final : public Component {
 public:
  static void Describe(TypeDescription& t);

  uint32_t layerMask = LayerMask::kAll;  // the layers whose solid colliders make the surface
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentClimb = 0.4f;
  float maxSlope = 45.0f;
  float cellSize = 0.2f;
  float cellHeight = 0.1f;
  int32_t tileSize = 32;  // cells along a tile's side

  // The settings the surface is built with, each held to a range Recast can work with: cells 0.05
  // to 10 units wide and 0.01 to 10 high, agents up to 100 units, slopes of 0 to 90 degrees,
  // tiles of 8 to 1024 cells. A value out of range is reported when the surface is built.
  NavBuildSettings Settings() const;
  void BuildNavMesh();
  void UpdateNavMesh();
  bool UpdatePending() const { return update_pending_; }
  // Builds after the first one, by request or again after a scene load.
  int32_t RebuildCount() const { return rebuilds_; }
  // Whether this surface is the one the navigation service uses.
  bool Installed() const;
  // The installed surface; null while this one is not installed.
  DetourNavigation* Surface() const;

  void OnCreate() override;
  void OnBegin() override;
  void OnActivate() override;
  void OnDeactivate() override;

  // The navigation service calls it at the start of the frame after UpdateNavMesh.
  void RunPendingUpdate();

 private:
  NavBuildSettings Checked(std::string* problems) const;

  DetourNavigation* surface_ = nullptr;
  uint64_t generation_ = 0;  // the service's install count when this surface went in
  bool built_ = false;
  bool update_pending_ = false;
  int32_t rebuilds_ = 0;
};

}  // namespace engine
