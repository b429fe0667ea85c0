#pragma once
// The collision world of one engine: the enabled colliders of active objects, ray casts and
// overlap queries over them, contact events after every physics step, and the rigid bodies
// Bullet moves (see Dynamics.h), stepped before the contacts.
//
// Queries look only at the colliders in the cells of a grid that the ray or sphere passes. The
// grid keeps each collider's shape as of the last change of a transform above it; a collider
// whose own size fields change without its object moving is seen with the new size from the
// next physics step on.
//
// Contacts: a pair of colliders on different objects (and not under one rigid body) that
// overlap is in contact when either is a trigger volume, or when both are solid and one of them
// has a rigid body. Each step tells the components of both objects (and of a rigid body's object
// above a collider) OnContactEnter for a new contact, OnContactStay while it lasts and
// OnContactExit when it ends; a collider that is disabled or removed ends its contacts at once
// (a removal seen first by a step ends them in that step). Components hear contacts whether or
// not they are enabled, so one can switch itself on in response.
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

// Whether a query sees trigger volumes; UseGlobal follows the world's QueriesHitTriggers.
enum class QueryTriggers { UseGlobal, Ignore, Collide };

class Dynamics;
class Rigidbody;

class PhysicsWorld : public EngineModule {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;

  Layers& layers() { return layers_; }
  const Layers& layers() const { return layers_; }
  bool QueriesHitTriggers() const { return queries_hit_triggers_; }
  void QueriesHitTriggers(bool hit) { queries_hit_triggers_ = hit; }
  // Gravity of the rigid bodies Bullet moves (metres per second squared).
  glm::vec3 Gravity() const { return gravity_; }
  void Gravity(const glm::vec3& gravity);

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

  // One physics step: the rigid bodies move, then the contact events; the engine runs it after
  // every fixed step.
  void Step();

  // Used by Collider and Rigidbody.
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  // Used by CharacterJoint.
  void JointsChanged();
  // The Bullet side; null until a body joins.
  Dynamics* dynamics() { return dynamics_.get(); }

 private:
  enum class Event { Enter, Stay, Exit };
  struct Member {
    Collider* collider;
    Ref<Collider> ref;
    ColliderShape shape;  // as of `stamp` (Transform::Edits)
    Aabb bounds;
    uint64_t stamp = 0;
  };
  struct ContactState {
    uint64_t first = 0;  // world sequences, first < second
    uint64_t second = 0;
    Collider* a = nullptr;
    Collider* b = nullptr;
    Rigidbody* body_a = nullptr;  // the bodies above each, as the step found them
    Rigidbody* body_b = nullptr;
    bool trigger = false;
  };
  struct Delivery {
    Event event;
    Collider* a;
    Collider* b;
    Rigidbody* body_a;
    Rigidbody* body_b;
    bool trigger;
  };

  bool SeesTriggers(QueryTriggers triggers) const;
  bool Eligible(const Collider& c, uint32_t layerMask, QueryTriggers triggers) const;
  static std::optional<bool> ContactKind(const Collider& a, const Collider& b, const Rigidbody* ra,
                                         const Rigidbody* rb);
  void Contacts();
  void Dispatch();
  static void Tell(Event event, Collider& self, Collider& other, bool trigger);
  static void Tell(Event event, Collider& self, Collider& other, bool trigger, Rigidbody* body);
  void FindPairs();
  static void TellObject(Event event, GameObject& object, const Contact& contact);
  // Brings the members' shapes and the query grid up to date (after a move or a change of members).
  void Refresh() const;
  void RebuildGrid() const;
  template <class Visit>
  void VisitCells(const Aabb& box, Visit&& visit) const;
  template <class Visit>
  bool VisitRayCells(const glm::vec3& origin, const glm::vec3& dir, float maxDistance, Visit&& visit) const;
  void IndexCells() const;
  // The members in the cell of `key`.
  template <class Visit>
  void VisitCell(uint64_t key, Visit&& visit) const;
  // The members a query tests, each once, in the order they joined: those the grid does not
  // hold, and those `walk` hands to its visitor, or every member when `walk` returns false.
  template <class Walk>
  const std::vector<int>& Candidates(Walk&& walk) const;

  Layers layers_;
  bool queries_hit_triggers_ = true;
  glm::vec3 gravity_{0, -9.81f, 0};
  mutable std::vector<Member> members_;
  std::vector<ContactState> contacts_;  // by (first, second)
  std::vector<ContactState> now_;
  std::vector<Delivery> deliveries_;
  std::vector<Rigidbody*> member_bodies_;
  std::vector<std::pair<int, int>> pairs_;
  uint64_t next_sequence_ = 1;

  // The query grid: cell keys in order, each with the members whose bounds reach into it.
  mutable bool grid_valid_ = false;
  mutable bool members_changed_ = true;
  mutable uint64_t grid_edits_ = 0;
  mutable float cell_ = 1;
  mutable Aabb grid_bounds_;
  mutable std::vector<std::pair<uint64_t, int>> cells_;
  // Where each cell's run in cells_ starts, by the key's hash (open addressing, at most half
  // full), so a query finds a cell without a search through all of them.
  mutable std::vector<uint32_t> cell_starts_;
  mutable std::vector<int> oversized_;
  mutable std::vector<std::array<int64_t, 3>> grid_lo_;  // each member's lowest and highest cell
  mutable std::vector<std::array<int64_t, 3>> grid_hi_;
  mutable std::vector<bool> grid_oversized_;
  // Members that moved out of their cells since the grid was built: every query tests them,
  // until the next physics step builds the grid again.
  mutable std::vector<int> loose_;
  mutable std::vector<bool> grid_loose_;
  mutable std::vector<uint32_t> seen_;
  mutable uint32_t query_mark_ = 0;
  mutable std::vector<int> candidates_;

  std::vector<Rigidbody*> bodies_;
  std::unique_ptr<Dynamics> dynamics_;
};

}  // namespace engine
