/*
 * Turns the component's fields into checked build settings and has the navigation service install
 * a surface built from them. Scene load, OnBegin, reactivation and queued updates all end in
 * BuildNavMesh, which replaces whatever is installed. The pointer to the surface is not owned; it
 * is only handed out while the remembered generation equals the service's.
 */
#include "engine/navigation/NavMeshSurface.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Diagnostics.h"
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

namespace {

// Recast divides by the cell sizes and turns the results into whole cells: a setting out of its
// range would be undefined there, so it is held to the range (not a number takes the default).
float Bounded(float value, float lo, float hi, float fallback, const char* name, std::string* problems) {
  // Infinity takes the default too, not the nearer limit. NaN differs from everything, so it is
  // reported like a clamped value; a cellSize of 0.01 becomes 0.05 and is reported.
  const float bounded = std::isfinite(value) ? std::clamp(value, lo, hi) : fallback;
  if (problems != nullptr && bounded != value) {
    *problems += std::string(problems->empty() ? "" : ", ") + name + " " + std::to_string(value) + " -> " +
                 std::to_string(bounded);
  }
  return bounded;
}

}  // namespace

NavBuildSettings NavMeshSurface::Checked(std::string* problems) const {
  const NavBuildSettings d;
  NavBuildSettings s;
  s.agentRadius = Bounded(agentRadius, 0, 100, d.agentRadius, "agentRadius", problems);
  s.agentHeight = Bounded(agentHeight, 0.01f, 100, d.agentHeight, "agentHeight", problems);
  s.agentClimb = Bounded(agentClimb, 0, 100, d.agentClimb, "agentClimb", problems);
  s.maxSlope = Bounded(maxSlope, 0, 90, d.maxSlope, "maxSlope", problems);
  s.cellSize = Bounded(cellSize, 0.05f, 10, d.cellSize, "cellSize", problems);
  s.cellHeight = Bounded(cellHeight, 0.01f, 10, d.cellHeight, "cellHeight", problems);
  s.tileSize = std::clamp(tileSize, 8, 1024);
  if (problems != nullptr && s.tileSize != tileSize) {
    *problems += std::string(problems->empty() ? "" : ", ") + "tileSize " + std::to_string(tileSize) +
                 " -> " + std::to_string(s.tileSize);
  }
  return s;
}

NavBuildSettings NavMeshSurface::Settings() const { return Checked(nullptr); }

// Once another install has changed the service's generation, surface_ may point to a destroyed
// object, so the generations are compared and the pointer is never followed here.
bool NavMeshSurface::Installed() const {
  const auto* service = engine().FindModule<NavigationService>();
  return surface_ != nullptr && service != nullptr && service->Generation() == generation_;
}

DetourNavigation* NavMeshSurface::Surface() const { return Installed() ? surface_ : nullptr; }

void NavMeshSurface::BuildNavMesh() {
  auto& service = engine().Module<NavigationService>();
  // A direct build also satisfies a queued request: RunPendingUpdate then finds the flag cleared
  // and does not build twice.
  update_pending_ = false;
  if (built_) ++rebuilds_;
  built_ = true;
  std::string problems;
  const NavBuildSettings settings = Checked(&problems);
  if (!problems.empty())
    Report(LogLevel::Warning,
           "NavMeshSurface on '" + gameObject().Name() + "': settings out of range: " + problems);
  // A fresh install each time: agents and carving obstacles move over to it.
  surface_ = &service.UseDetour(settings, layerMask);
  // Read after UseDetour, since the install itself changes the generation; an earlier value would
  // make Installed() false at once.
  generation_ = service.Generation();
}

void NavMeshSurface::UpdateNavMesh() {
  // Several requests before the next frame collapse into one build.
  if (update_pending_) return;
  update_pending_ = true;
  engine().Module<NavigationService>().RequestUpdate(*this);
}

void NavMeshSurface::RunPendingUpdate() {
  // A request that comes due while the component is inactive is dropped, not kept for later.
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
  // A surface that came with a scene was already built by the SceneLoaded handler; this covers one
  // created at run time.
  if (!built_) BuildNavMesh();
}

void NavMeshSurface::OnActivate() {
  // Does nothing on the first activation, as built_ is still false. Later it restores the surface
  // that OnDeactivate took out, and that build counts as a rebuild.
  if (built_ && !Installed()) BuildNavMesh();
}

void NavMeshSurface::OnDeactivate() {
  update_pending_ = false;
  // Only its own surface is taken out; one installed since by another component stays. The check
  // needs surface_, so the pointer is cleared afterwards.
  if (Installed()) engine().Module<NavigationService>().UseNone();
  surface_ = nullptr;
}

ENGINE_REGISTER(NavMeshSurface);

}  // namespace engine
