#pragma once
// The collision world of one engine: the enabled colliders of active objects, ray casts and
// overlap queries over them, and contact events after every physics step.
//
// Contacts: a pair of colliders on different objects (and not under one rigid body) that
// overlap is in contact when either is a trigger volume, or when both are solid and one of them
// has a rigid body. Each step tells the components of both objects (and of a rigid body's object
// above a collider) OnContactEnter for a new contact, OnContactStay while it lasts and
// OnContactExit when it ends; a collider that is disabled or removed ends its contacts at once
// (a removal seen first by a step ends them in that step). Components hear contacts whether or
// not they are enabled, so one can switch itself on in response.
#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

// Whether a query sees trigger volumes; UseGlobal follows the world's QueriesHitTriggers.
enum class QueryTriggers { UseGlobal, Ignore, Collide };

class PhysicsWorld : public EngineModule {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  explicit PhysicsWorld(Engine& engine);

  Layers& layers() { return layers_; }
  const Layers& layers() const { return layers_; }
  bool QueriesHitTriggers() const { return queries_hit_triggers_; }
  void QueriesHitTriggers(bool hit) { queries_hit_triggers_ = hit; }

  // The nearest collider the ray enters within maxDistance; a zero direction hits nothing.
  std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                    float maxDistance = kInfinity,
                                    uint32_t layerMask = LayerMask::kDefaultRaycast,
                                    QueryTriggers triggers = QueryTriggers::UseGlobal) const;
  // Every collider the ray enters, nearest first.
  std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                     float maxDistance = kInfinity,
                                     uint32_t layerMask = LayerMask::kDefaultRaycast,
                                     QueryTriggers triggers = QueryTriggers::UseGlobal) const;
  // Colliders touching the sphere, in the order they joined the world.
  std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                       uint32_t layerMask = LayerMask::kAll,
                                       QueryTriggers triggers = QueryTriggers::UseGlobal) const;

  // The colliders in the world, in the order they joined it.
  std::vector<Collider*> Colliders() const;
  size_t ContactCount() const { return contacts_.size(); }

  // One contact step; the engine runs it after every physics step.
  void Step();

  // Used by Collider.
  void Add(Collider& collider);
  void Remove(Collider& collider);

 private:
  enum class Event { Enter, Stay, Exit };
  struct Member {
    Collider* collider;
    Ref<Collider> ref;
  };
  struct ContactState {
    Ref<Collider> a;
    Ref<Collider> b;
    bool trigger = false;
  };
  struct Delivery {
    Event event;
    Ref<Collider> a;
    Ref<Collider> b;
    bool trigger;
  };
  using Key = std::pair<uint64_t, uint64_t>;

  bool SeesTriggers(QueryTriggers triggers) const;
  bool Eligible(const Collider& c, uint32_t layerMask, QueryTriggers triggers) const;
  static std::optional<bool> ContactKind(const Collider& a, const Collider& b);
  void Dispatch(const std::vector<Delivery>& deliveries);
  static void Tell(Event event, Collider& self, Collider& other, bool trigger);

  Layers layers_;
  bool queries_hit_triggers_ = true;
  std::vector<Member> members_;
  std::map<Key, ContactState> contacts_;
  BroadPhase broad_phase_;
  uint64_t next_sequence_ = 1;
};

}  // namespace engine
