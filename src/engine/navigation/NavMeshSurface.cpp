#include "engine/navigation/NavMeshSurface.h"

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/navigation/DetourNavigation.h"
#include "engine/navigation/NavigationService.h"

namespace engine {

void NavMeshSurface::Describe(TypeDescription& t) {
  t.Field("layerMask", &NavMeshSurface::layerMask);
  t.Field("agentRadius", &NavMeshSurface::agentRadius);
  t.Field("agentHeight", &NavMeshSurface::agentHeight);
  t.Field("agentClimb", &NavMeshSurface::agentClimb);
  t.Field("maxSlope", &NavMeshSurface::maxSlope);
  t.Field("cellSize", &NavMeshSurface::cellSize);
  t.Field("cellHeight", &NavMeshSurface::cellHeight);
  t.Field("tileSize", &NavMeshSurface::tileSize);
  t.Method("BuildNavMesh", &NavMeshSurface::BuildNavMesh);
  t.Method("UpdateNavMesh", &NavMeshSurface::UpdateNavMesh);
}

NavBuildSettings NavMeshSurface::Settings() const {
  NavBuildSettings s;
  s.agentRadius = agentRadius;
  s.agentHeight = agentHeight;
  s.agentClimb = agentClimb;
  s.maxSlope = maxSlope;
  s.cellSize = cellSize;
  s.cellHeight = cellHeight;
  s.tileSize = tileSize;
  return s;
}

bool NavMeshSurface::Installed() const {
  const auto* service = engine().FindModule<NavigationService>();
  return surface_ != nullptr && service != nullptr && service->Generation() == generation_;
}

DetourNavigation* NavMeshSurface::Surface() const { return Installed() ? surface_ : nullptr; }

void NavMeshSurface::BuildNavMesh() {
  auto& service = engine().Module<NavigationService>();
  update_pending_ = false;
  if (built_) ++rebuilds_;
  built_ = true;
  // A fresh install each time: agents and carving obstacles move over to it.
  surface_ = &service.UseDetour(Settings(), layerMask);
  generation_ = service.Generation();
}

void NavMeshSurface::UpdateNavMesh() {
  if (update_pending_) return;
  update_pending_ = true;
  engine().Module<NavigationService>().RequestUpdate(*this);
}

void NavMeshSurface::RunPendingUpdate() {
  if (update_pending_ && IsActiveAndEnabled()) BuildNavMesh();
  update_pending_ = false;
}

void NavMeshSurface::OnCreate() {
  // Scene loads raise SceneLoaded once every object of the scene has had its OnCreate.
  engine().Scenes().SceneLoaded.Connect(*this, [this](const Scene&) {
    if (IsActiveAndEnabled()) BuildNavMesh();
  });
}

void NavMeshSurface::OnBegin() {
  if (!built_) BuildNavMesh();
}

void NavMeshSurface::OnActivate() {
  if (built_ && !Installed()) BuildNavMesh();
}

void NavMeshSurface::OnDeactivate() {
  update_pending_ = false;
  if (Installed()) engine().Module<NavigationService>().UseNone();
  surface_ = nullptr;
}

ENGINE_REGISTER(NavMeshSurface);

}  // namespace engine
