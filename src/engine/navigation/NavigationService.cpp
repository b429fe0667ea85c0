/*
 * Holds the installed back end and drives it from two engine hooks, one for requested surface
 * builds and one for the frame's obstacle, surface and agent work. There is a back end at all
 * times, because the constructor installs one without a surface and Use ignores null. Agents and
 * obstacles are kept as raw pointers, so each must be removed before it is destroyed.
 */
#include "engine/navigation/NavigationService.h"

#include <algorithm>

#include "engine/navigation/DetourNavigation.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/ScriptedNavigation.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

NavigationService::NavigationService(Engine& engine) : engine_(engine) {
  auto none = std::make_unique<ScriptedNavigation>();
  none->NoSurface();
  backend_ = std::move(none);
  engine.AddHook(Phase::FrameStart, [this] {
    std::vector<Ref<NavMeshSurface>> due;
    // Swapping first means a request made during a build waits for the next frame and does not
    // change the list being walked.
    due.swap(updates_);
    for (const auto& surface : due) {
      if (NavMeshSurface* s = surface.Get()) s->RunPendingUpdate();
    }
  });
  engine.AddHook(Phase::Animate, [this] { Update(engine_.Time().DeltaTime()); });
}

NavigationService::~NavigationService() = default;

void NavigationService::Use(std::unique_ptr<Navigation> backend) {
  if (!backend) return;
  // Obstacles keep a pointer to the back end and an id from it, so they let go before the
  // assignment below destroys it.
  for (NavObstacle* o : obstacles_) o->Detach();
  backend_ = std::move(backend);
  ++generation_;
  for (NavObstacle* o : obstacles_) o->Attach(*backend_);
}

DetourNavigation& NavigationService::UseDetour(const NavBuildSettings& settings, uint32_t walkableLayers) {
  Engine* engine = &engine_;
  // The physics world is looked up at each call, so a rebuild reads the colliders as they are
  // then.
  auto detour = std::make_unique<DetourNavigation>(settings, [engine, walkableLayers] {
    return NavGeometry::FromColliders(engine->Module<PhysicsWorld>(), walkableLayers);
  });
  // Taken before the move, which leaves detour null.
  DetourNavigation& ref = *detour;
  Use(std::move(detour));
  return ref;
}

ScriptedNavigation& NavigationService::UseScripted() {
  auto scripted = std::make_unique<ScriptedNavigation>();
  ScriptedNavigation& ref = *scripted;
  Use(std::move(scripted));
  return ref;
}

void NavigationService::UseNone() {
  auto none = std::make_unique<ScriptedNavigation>();
  none->NoSurface();
  Use(std::move(none));
}

void NavigationService::RequestUpdate(NavMeshSurface& surface) { updates_.emplace_back(&surface); }

void NavigationService::Update(float deltaTime) {
  // Syncing before the back end's update puts this frame's moves into the surface the agents step
  // on. The loop runs over a copy, so list changes do not disturb it.
  for (NavObstacle* o : std::vector<NavObstacle*>(obstacles_)) o->Sync();
  backend_->Update();
  // An agent's step may enable or disable others; step those enabled when the frame began.
  std::vector<Ref<NavAgent>> agents(agents_.begin(), agents_.end());
  for (const auto& agent : agents) {
    if (NavAgent* a = agent.Get(); a != nullptr && a->IsActiveAndEnabled()) a->Step(deltaTime);
  }
}

void NavigationService::Add(NavAgent& agent) {
  // A second entry would step the agent twice in a frame.
  if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
}

void NavigationService::Remove(NavAgent& agent) { std::erase(agents_, &agent); }

void NavigationService::Add(NavObstacle& obstacle) {
  if (std::find(obstacles_.begin(), obstacles_.end(), &obstacle) != obstacles_.end()) return;
  obstacles_.push_back(&obstacle);
  obstacle.Attach(*backend_);
}

void NavigationService::Remove(NavObstacle& obstacle) {
  obstacle.Detach();
  std::erase(obstacles_, &obstacle);
}

}  // namespace engine
