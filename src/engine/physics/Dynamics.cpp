/*
 * Mirrors the engine's rigid bodies, solid colliders and joints in a Bullet world and advances
 * them together. Joining, leaving and joint changes mostly just mark the mirror dirty, and the
 * next Step rebuilds it. Each simulated step then runs in a fixed order: SyncIn takes over outside
 * edits and queued forces, Bullet steps, and WriteBack stores poses and velocities. The last
 * values exchanged are remembered on both sides, so an outside change can be told from the
 * simulation's own result. While no member is dynamic, the Bullet world is kept empty.
 */
#include "engine/physics/Dynamics.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
glm::vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Bullet's constructor takes w last and glm's takes it first, so both conversions reorder the
// components.
btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
glm::quat FromBt(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }
bool FiniteVector(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The turn that takes the unit vector `from` onto the unit vector `to`.
glm::quat TurnOnto(const glm::vec3& from, const glm::vec3& to) {
  const float d = glm::dot(from, to);
  // Directions that nearly agree need no turn. Opposite ones have no usable cross product, so a
  // half turn is made about some perpendicular axis, with a second candidate for when `from` lies
  // along x.
  if (d > 0.999999f) return {1, 0, 0, 0};
  if (d < -0.999999f) {
    glm::vec3 across = glm::cross(glm::vec3(1, 0, 0), from);
    if (glm::dot(across, across) < 1e-6f) across = glm::cross(glm::vec3(0, 0, 1), from);
    return glm::angleAxis(glm::pi<float>(), glm::normalize(across));
  }
  const glm::vec3 axis = glm::cross(from, to);
  // The quaternion (1 + cos, sin * axis) stands for half the angle once normalized, so no
  // trigonometry is needed.
  return glm::normalize(glm::quat(1 + d, axis.x, axis.y, axis.z));
}

// The engine's drag takes 1 / (1 + drag * step) of the speed each step; Bullet's damping keeps
// (1 - damping) ^ step of it.
btScalar Damping(float drag) {
  // The negated test also catches NaN, which would fail a plain `drag <= 0`.
  if (!(drag > 0)) return 0;
  const double dt = Time::kFixedDeltaTime;
  // The fraction kept in one step is raised to the number of steps in a second, since Bullet's
  // damping is per second. With drag 1 and a step of 0.02, kept is (1 / 1.02) ^ 50, about 0.37,
  // and the damping about 0.63.
  const double kept = std::pow(1.0 / (1.0 + static_cast<double>(drag) * dt), 1.0 / dt);
  return static_cast<btScalar>(std::clamp(1.0 - kept, 0.0, 1.0));
}

// A collider's shape in a frame at `origin` turned by `turn` (a body's frame, or the world's
// own for a static collider), as a Bullet shape and its place in that frame.
std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& s, const glm::vec3& origin,
                                            const glm::quat& turn, btTransform& place) {
  const glm::quat back = glm::inverse(turn);
  place.setIdentity();
  switch (s.kind) {
    case ColliderShape::Kind::Sphere:
      place.setOrigin(ToBt(back * (s.center - origin)));
      // Sizes have a small floor, so a collider scaled to nothing still makes a shape with some
      // extent.
      return std::make_unique<btSphereShape>(std::max(s.radius, 1e-4f));
    case ColliderShape::Kind::Box: {
      place.setOrigin(ToBt(back * (s.center - origin)));
      place.setRotation(ToBt(back * s.rotation));
      const glm::vec3 half = glm::max(s.halfExtents, glm::vec3(1e-4f));
      auto box = std::make_unique<btBoxShape>(ToBt(half));
      // Bullet keeps a box's margin inside its half extents, so the margin must stay below the
      // thinnest one: a half extent of 0.02 gets a margin of 0.01 instead of 0.04.
      box->setMargin(std::min<btScalar>(0.04f, std::min({half.x, half.y, half.z}) * 0.5f));
      return box;
    }
    case ColliderShape::Kind::Capsule: {
      const glm::vec3 mid = (s.a + s.b) * 0.5f;
      const glm::vec3 along = s.b - s.a;
      const float length = glm::length(along);
      place.setOrigin(ToBt(back * (mid - origin)));
      // Bullet's capsule lies along its y axis.
      const glm::quat up =
          length > 1e-6f ? TurnOnto(glm::vec3(0, 1, 0), along / length) : glm::quat(1, 0, 0, 0);
      place.setRotation(ToBt(back * up));
      // Bullet's capsule height is the distance between the cap centres, which is the segment's
      // length without the radius.
      return std::make_unique<btCapsuleShape>(std::max(s.radius, 1e-4f), length);
    }
  }
  return std::make_unique<btSphereShape>(1e-4f);
}

// A root object has depth 0 and its child 1; Rebuild orders bodies by this.
int Depth(const GameObject& o) {
  int depth = 0;
  for (const GameObject* p = o.Parent(); p != nullptr; p = p->Parent()) ++depth;
  return depth;
}

}  // namespace

// Holds the Bullet world and the entries that own what is in it. Bullet keeps raw pointers to
// these objects, so an object must be removed from the world before its entry is destroyed.
struct Dynamics::Impl {
  // A solid collider with no rigid body above it; `stamp` is the transform edit count at which its
  // shape was last built.
  struct StaticEntry {
    Collider* collider = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    uint64_t stamp = 0;
  };
  // One rigid body with the shapes of its colliders. The compound refers to `parts` without owning
  // them, so both live in the entry. `kinematic` and `mass` are the values Bullet was given, kept
  // to notice a change on the engine's side.
  struct BodyEntry {
    Rigidbody* body = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<std::unique_ptr<btCollisionShape>> parts;
    std::unique_ptr<btRigidBody> rigid;
    bool kinematic = false;
    float mass = 0;
    int depth = 0;
    // The pose both sides last agreed on; a transform that differs from it in SyncIn was moved
    // from outside.
    glm::vec3 written_position{0};
    glm::quat written_rotation{1, 0, 0, 0};
  };

  explicit Impl(const glm::vec3& gravity)
      : dispatcher(&configuration), world(&dispatcher, &broadphase, &solver, &configuration) {
    world.setGravity(ToBt(gravity));
  }
  ~Impl() { Clear(); }

  // Constraints refer to bodies, so they go first. Entries are destroyed only after the world has
  // let go of their objects.
  void Clear() {
    for (auto& joint : joints) world.removeConstraint(joint.get());
    joints.clear();
    for (auto& entry : bodies) {
      if (entry.rigid) world.removeRigidBody(entry.rigid.get());
    }
    bodies.clear();
    for (auto& entry : statics) world.removeCollisionObject(entry.object.get());
    statics.clear();
  }

  // Asks the members and not the entries, because the entries are empty after Clear.
  bool AnySimulated() const {
    for (Rigidbody* b : members) {
      if (!b->isKinematic) return true;
    }
    return false;
  }

  // Builds every Bullet object again from the engine's side, keeping the bodies' velocities.
  void Rebuild() {
    Clear();
    dirty = false;
    std::unordered_map<const Rigidbody*, size_t> index;
    bodies.reserve(members.size());
    for (Rigidbody* b : members) {
      if (!b->IsAlive()) continue;
      index[b] = bodies.size();
      BodyEntry entry;
      entry.body = b;
      entry.kinematic = b->isKinematic;
      entry.depth = Depth(b->gameObject());
      bodies.push_back(std::move(entry));
    }
    std::vector<std::vector<Collider*>> parts(bodies.size());
    for (Collider* c : colliders) {
      // Triggers are not solid, so Bullet never sees them.
      if (!c->IsAlive() || c->isTrigger) continue;
      Rigidbody* body = c->attachedRigidbody();
      if (auto it = index.find(body); body != nullptr && it != index.end()) {
        // A collider whose body is not among the members joins neither list: it is not static, and
        // there is no entry to carry it.
        parts[it->second].push_back(c);
      } else if (body == nullptr) {
        AddStatic(*c);
      }
    }
    // `parts` is indexed by the order in which entries were made, so the bodies must be built
    // before the sort below.
    for (size_t i = 0; i < bodies.size(); ++i) BuildBody(bodies[i], parts[i]);
    // WriteBack goes through the bodies in this order. Setting a parent's pose carries its
    // children along, so the parent has to come first.
    std::sort(bodies.begin(), bodies.end(),
              [](const BodyEntry& a, const BodyEntry& b) { return a.depth < b.depth; });
    // Sorting moved the entries, so the lookup is made again before the joints use it.
    index.clear();
    for (size_t i = 0; i < bodies.size(); ++i) index[bodies[i].body] = i;
    for (const BodyEntry& entry : bodies) BuildJoints(entry, index);
    // Everything was just read from the transforms, so earlier edits no longer count as changes
    // for SyncIn.
    edits = Transform::Edits();
  }

  void AddStatic(Collider& c) {
    StaticEntry entry;
    entry.collider = &c;
    btTransform place;
    // An identity frame at the origin makes `place` the shape's world pose.
    entry.shape = MakeShape(c.WorldShape(), glm::vec3(0), glm::quat(1, 0, 0, 0), place);
    entry.object = std::make_unique<btCollisionObject>();
    entry.object->setCollisionShape(entry.shape.get());
    entry.object->setWorldTransform(place);
    // Bullet multiplies the friction of the two objects in contact, so 0.6 against 0.6 acts as
    // 0.36.
    entry.object->setFriction(0.6f);
    entry.stamp = Transform::Edits();
    // Statics never move against each other, so their pairs are masked out.
    world.addCollisionObject(entry.object.get(), btBroadphaseProxy::StaticFilter,
                             btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    statics.push_back(std::move(entry));
  }

  void BuildBody(BodyEntry& entry, const std::vector<Collider*>& parts) {
    Rigidbody& b = *entry.body;
    Transform& t = b.transform();
    const glm::vec3 position = t.Position();
    const glm::quat rotation = t.Rotation();
    // Child shapes are placed relative to the object's origin, which Bullet takes as the body's
    // centre of mass.
    entry.compound = std::make_unique<btCompoundShape>();
    for (Collider* c : parts) {
      btTransform place;
      auto shape = MakeShape(c->WorldShape(), position, rotation, place);
      entry.compound->addChildShape(place, shape.get());
      entry.parts.push_back(std::move(shape));
    }
    // Bullet reads mass 0 as immovable, so a zero, negative or non-finite mass becomes a tiny
    // positive one. Settings uses the same rule, otherwise it would see a change in each step.
    entry.mass = std::isfinite(b.mass) && b.mass > 1e-7f ? b.mass : 1e-7f;
    btVector3 inertia(0, 0, 0);
    const btScalar mass = entry.kinematic ? 0 : entry.mass;
    if (!entry.kinematic) {
      // A compound without children has no extent to derive inertia from; mass 2 then gives 0.2
      // about each axis.
      if (entry.compound->getNumChildShapes() > 0) entry.compound->calculateLocalInertia(mass, inertia);
      else inertia = btVector3(1, 1, 1) * (mass * 0.1f);  // a point-like body without colliders
    }
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, entry.compound.get(), inertia);
    info.m_startWorldTransform = btTransform(ToBt(rotation), ToBt(position));
    info.m_friction = 0.6f;
    entry.rigid = std::make_unique<btRigidBody>(info);
    btRigidBody& rigid = *entry.rigid;
    // Without colliders the body has nothing to touch with, but it still falls and can hold
    // joints.
    if (entry.compound->getNumChildShapes() == 0)
      rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (entry.kinematic) {
      rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      // Its motion is set from outside, so it must not fall asleep when it rests for a while.
      rigid.setActivationState(DISABLE_DEACTIVATION);
      world.addRigidBody(&rigid, btBroadphaseProxy::KinematicFilter,
                         btBroadphaseProxy::AllFilter ^
                             (btBroadphaseProxy::StaticFilter | btBroadphaseProxy::KinematicFilter));
    } else {
      // The flag is set before the body is added, because addRigidBody hands the world's gravity
      // to bodies that do not carry it.
      if (!b.useGravity) rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
      world.addRigidBody(&rigid);
      if (!b.useGravity) rigid.setGravity(btVector3(0, 0, 0));
      if (FiniteVector(b.velocity)) rigid.setLinearVelocity(ToBt(b.velocity));
      if (FiniteVector(b.angularVelocity)) rigid.setAngularVelocity(ToBt(b.angularVelocity));
    }
    entry.written_position = position;
    entry.written_rotation = rotation;
    // The velocities were just handed over, so SyncIn must not take them for outside changes.
    b.written_velocity_ = b.velocity;
    b.written_angular_ = b.angularVelocity;
    Settings(entry);
  }

  // The settings a body may change between steps.
  void Settings(BodyEntry& entry) {
    Rigidbody& b = *entry.body;
    btRigidBody& rigid = *entry.rigid;
    rigid.setDamping(Damping(b.drag), Damping(b.angularDrag));
    // A zero angular factor stops torques and contacts from turning the body.
    rigid.setAngularFactor(b.freezeRotation ? btVector3(0, 0, 0) : btVector3(1, 1, 1));
    if (!entry.kinematic) {
      const float mass = std::isfinite(b.mass) && b.mass > 1e-7f ? b.mass : 1e-7f;
      // Inertia grows with mass, so the two are replaced together and only when the mass differs
      // from the one Bullet holds.
      if (mass != entry.mass) {
        entry.mass = mass;
        btVector3 inertia(1, 1, 1);
        if (entry.compound->getNumChildShapes() > 0) entry.compound->calculateLocalInertia(mass, inertia);
        else inertia *= mass * 0.1f;
        rigid.setMassProps(mass, inertia);
        rigid.updateInertiaTensor();
      }
      const bool gravity_off = (rigid.getFlags() & BT_DISABLE_WORLD_GRAVITY) != 0;
      // Equal values mean disagreement: either gravity is off in Bullet but wanted, or on but not
      // wanted. The body is then woken, since a sleeping one would not begin to fall.
      if (gravity_off == b.useGravity) {
        rigid.setFlags(b.useGravity ? rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                                    : rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(b.useGravity ? world.getGravity() : btVector3(0, 0, 0));
        rigid.activate(true);
      }
    }
  }

  void BuildJoints(const BodyEntry& entry, const std::unordered_map<const Rigidbody*, size_t>& index) {
    for (CharacterJoint* joint : entry.body->gameObject().GetComponents<CharacterJoint>()) {
      if (!joint->IsActiveAndEnabled()) continue;
      Transform& t = entry.body->transform();
      const glm::quat rotation = t.Rotation();
      const glm::vec3 position = t.Position();
      const glm::vec3 anchor_world = t.TransformPoint(joint->anchor);
      // An axis of almost no length cannot be normalized, so x stands in for it.
      glm::vec3 x = glm::length(joint->axis) > 1e-6f ? glm::normalize(joint->axis) : glm::vec3(1, 0, 0);
      // Removes the part of the swing axis that lies along the twist axis: with x = (1, 0, 0), a
      // swing axis of (1, 1, 0) becomes (0, 1, 0).
      glm::vec3 y = joint->swingAxis - x * glm::dot(joint->swingAxis, x);
      // Parallel axes leave nothing over, so a world axis that is not close to x is used. It need
      // not be perpendicular, which is why the next line projects once more.
      if (glm::length(y) < 1e-6f) y = std::abs(x.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
      y = glm::normalize(y - x * glm::dot(y, x));
      const glm::vec3 z = glm::cross(x, y);
      // Bullet takes the elements row by row, so x, y and z end up as the columns.
      btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
      // Object scale is in anchor_world already and only rotation and position are taken out,
      // because Bullet bodies have no scale. An anchor of (1, 0, 0) on an object scaled by 2 sits
      // 2 units from the body's origin.
      btTransform frame_a(basis, ToBt(glm::inverse(rotation) * (anchor_world - position)));
      const btTransform world_frame = entry.rigid->getWorldTransform() * frame_a;
      Rigidbody* other = joint->connectedBody.Get();
      auto it = other != nullptr ? index.find(other) : index.end();
      std::unique_ptr<btGeneric6DofSpring2Constraint> made;
      if (it != index.end() && bodies[it->second].rigid) {
        btRigidBody& b = *bodies[it->second].rigid;
        // The joint frame is expressed in the other body as both stand now, so the two frames
        // coincide and all joint angles start at zero.
        const btTransform frame_b = b.getWorldTransform().inverse() * world_frame;
        made = std::make_unique<btGeneric6DofSpring2Constraint>(*entry.rigid, b, frame_a, frame_b);
      } else {
        // With no connected body in the simulation, the constraint holds the body to a fixed frame
        // where it stands now.
        made = std::make_unique<btGeneric6DofSpring2Constraint>(*entry.rigid, frame_a);
      }
      auto radians = [](float degrees) { return static_cast<btScalar>(glm::radians(degrees)); };
      // Bullet treats a lower limit above the upper one as a free axis, so swapped limits are put
      // in order: 70 and -20 give -20 to 70.
      const float low = std::min(joint->lowTwistLimit.limit, joint->highTwistLimit.limit);
      const float high = std::max(joint->lowTwistLimit.limit, joint->highTwistLimit.limit);
      // The middle axis of the joint's angle order must stay inside a right angle.
      const float swing1 = std::clamp(std::abs(joint->swing1Limit.limit), 0.0f, 89.0f);
      const float swing2 = std::clamp(std::abs(joint->swing2Limit.limit), 0.0f, 177.0f);
      // Equal linear limits lock the axis, which holds the anchor in place.
      made->setLinearLowerLimit(btVector3(0, 0, 0));
      made->setLinearUpperLimit(btVector3(0, 0, 0));
      made->setAngularLowerLimit(
          btVector3(radians(std::max(low, -177.0f)), radians(-swing1), radians(-swing2)));
      made->setAngularUpperLimit(
          btVector3(radians(std::min(high, 177.0f)), radians(swing1), radians(swing2)));
      // The second argument turns collisions between the linked bodies off, hence the negation.
      world.addConstraint(made.get(), !joint->enableCollision);
      joints.push_back(std::move(made));
    }
  }

  // Takes up what others changed on the engine's side since the last step.
  void SyncIn() {
    // One counter tells whether any transform was edited since the last exchange; if none was, the
    // pose comparisons and the walk over the statics are skipped.
    const bool moved = Transform::Edits() != edits;
    for (BodyEntry& entry : bodies) {
      Rigidbody& b = *entry.body;
      if (!b.IsAlive()) continue;
      Settings(entry);
      btRigidBody& rigid = *entry.rigid;
      Transform& t = b.transform();
      if (moved) {
        const glm::vec3 position = t.Position();
        const glm::quat rotation = t.Rotation();
        if (position != entry.written_position || rotation != entry.written_rotation) {
          btTransform place(ToBt(rotation), ToBt(position));
          // The interpolation pose is set along with the pose so that no trace of the old place
          // remains, and a dynamic body is woken because it may have lost its support.
          rigid.setWorldTransform(place);
          rigid.setInterpolationWorldTransform(place);
          if (!entry.kinematic) rigid.activate(true);
          entry.written_position = position;
          entry.written_rotation = rotation;
        }
      }
      if (entry.kinematic) continue;
      // Only a velocity that differs from the one written back counts as set from outside. NaN
      // differs from everything, itself included, so the finite test keeps it out of Bullet.
      if (b.velocity != b.written_velocity_ && FiniteVector(b.velocity)) {
        rigid.setLinearVelocity(ToBt(b.velocity));
        rigid.activate(true);
      }
      if (b.angularVelocity != b.written_angular_ && FiniteVector(b.angularVelocity)) {
        rigid.setAngularVelocity(ToBt(b.angularVelocity));
        rigid.activate(true);
      }
      Push(entry);
    }
    if (!moved) return;
    for (StaticEntry& entry : statics) {
      Collider& c = *entry.collider;
      if (!c.IsAlive()) continue;
      bool changed = false;
      // A collider also moves when an object above it does, so the whole chain of parents is
      // checked against the stamp.
      for (const Transform* at = &c.transform(); at != nullptr && !changed; at = at->Parent())
        changed = at->Version() > entry.stamp;
      if (!changed) continue;
      btTransform place;
      auto shape = MakeShape(c.WorldShape(), glm::vec3(0), glm::quat(1, 0, 0, 0), place);
      // The object gets the new shape before the assignment below frees the old one, so it never
      // points at freed memory.
      entry.object->setCollisionShape(shape.get());
      entry.shape = std::move(shape);
      entry.object->setWorldTransform(place);
      world.updateSingleAabb(entry.object.get());
      entry.stamp = Transform::Edits();
    }
  }

  // Hands the queued forces and torques to Bullet once, then empties the queues so that the next
  // step does not apply them again.
  void Push(BodyEntry& entry) {
    Rigidbody& b = *entry.body;
    btRigidBody& rigid = *entry.rigid;
    if (b.pending_forces_.empty() && b.pending_torques_.empty()) return;
    rigid.activate(true);
    const btScalar mass = entry.mass;
    for (const auto& f : b.pending_forces_) {
      const btVector3 v = ToBt(f.amount);
      switch (f.mode) {
        case ForceMode::Force: rigid.applyCentralForce(v); break;
        // Bullet divides by mass, so multiplying first cancels it: an acceleration of 3 on mass 2
        // is passed as force 6 and yields 3 again. VelocityChange does the same with an impulse.
        case ForceMode::Acceleration: rigid.applyCentralForce(v * mass); break;
        case ForceMode::Impulse: rigid.applyCentralImpulse(v); break;
        case ForceMode::VelocityChange: rigid.applyCentralImpulse(v * mass); break;
      }
    }
    for (const auto& f : b.pending_torques_) {
      const btVector3 v = ToBt(f.amount);
      const btMatrix3x3& inverse = rigid.getInvInertiaTensorWorld();
      switch (f.mode) {
        case ForceMode::Force: rigid.applyTorque(v); break;
        case ForceMode::Impulse: rigid.applyTorqueImpulse(v); break;
        case ForceMode::Acceleration:
        case ForceMode::VelocityChange: {
          // Whole turns per second squared (or per second) whatever the body's inertia.
          const btScalar det = inverse.determinant();
          // Inverting the inverse tensor gives the inertia, which cancels Bullet's own
          // multiplication as mass does for forces. A tensor whose determinant is nearly zero
          // cannot be inverted, so the amount is passed unchanged.
          const btVector3 scaled = std::abs(det) > 1e-20f ? inverse.inverse() * v : v;
          if (f.mode == ForceMode::Acceleration) rigid.applyTorque(scaled);
          else rigid.applyTorqueImpulse(scaled);
          break;
        }
      }
    }
    b.pending_forces_.clear();
    b.pending_torques_.clear();
  }

  void WriteBack() {
    for (BodyEntry& entry : bodies) {
      Rigidbody& b = *entry.body;
      if (!b.IsAlive() || entry.kinematic) {
        if (b.IsAlive()) {
          b.pending_forces_.clear();  // a kinematic body is not pushed
          b.pending_torques_.clear();
        }
        continue;
      }
      const btTransform& place = entry.rigid->getWorldTransform();
      const glm::vec3 position = FromBt(place.getOrigin());
      const glm::quat rotation = glm::normalize(FromBt(place.getRotation()));
      // A pose that has become infinite or NaN stays out of the transform, which keeps its last
      // good place.
      if (FiniteVector(position)) {
        Transform& t = b.transform();
        if (position != entry.written_position) t.Position(position);
        if (rotation != entry.written_rotation) t.Rotation(rotation);
        // The pose is read back because a transform under a parent may return a slightly rounded
        // value. Keeping that value stops SyncIn from mistaking the rounding for an outside move.
        entry.written_position = t.Position();
        entry.written_rotation = t.Rotation();
      }
      b.velocity = FromBt(entry.rigid->getLinearVelocity());
      b.angularVelocity = FromBt(entry.rigid->getAngularVelocity());
      b.written_velocity_ = b.velocity;
      b.written_angular_ = b.angularVelocity;
    }
    // The writes above raised the edit count themselves, so it is taken only after all of them.
    edits = Transform::Edits();
  }

  void Step(float seconds) {
    // Dead members go first, as the checks and the rebuild below read the bodies' fields.
    std::erase_if(members, [](Rigidbody* b) { return !b->IsAlive(); });
    if (!AnySimulated()) {
      if (!bodies.empty() || !statics.empty()) Clear();
      dirty = true;  // built again when a body is simulated
      return;
    }
    for (const BodyEntry& entry : bodies) {
      // Switching between kinematic and dynamic changes mass, flags and collision filter, so it
      // takes a rebuild.
      if (!entry.body->IsAlive() || entry.body->isKinematic != entry.kinematic) dirty = true;
    }
    for (size_t i = 0; i < colliders.size() && !dirty; ++i) {
      if (colliders[i]->isTrigger != trigger_flags[i]) dirty = true;
    }
    if (dirty) {
      // The flags are stored before rebuilding, otherwise the same change would mark the world
      // dirty again in the next step.
      for (size_t i = 0; i < colliders.size(); ++i) trigger_flags[i] = colliders[i]->isTrigger;
      Rebuild();
    }
    SyncIn();
    // Zero substeps makes Bullet advance by exactly `seconds` in one go, without saving up time or
    // interpolating.
    world.stepSimulation(seconds, 0, seconds);
    WriteBack();
  }

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  // Uses the four objects above by pointer, so it is declared after them and destroyed before
  // them.
  btDiscreteDynamicsWorld world;
  std::vector<Rigidbody*> members;
  std::vector<Collider*> colliders;
  // Runs parallel to `colliders`; both lists must grow and shrink at the same index.
  std::vector<bool> trigger_flags;
  std::vector<BodyEntry> bodies;
  std::vector<StaticEntry> statics;
  std::vector<std::unique_ptr<btGeneric6DofSpring2Constraint>> joints;
  bool dirty = true;
  uint64_t edits = 0;
};

Dynamics::Dynamics(PhysicsWorld& /*world*/, const glm::vec3& gravity)
    : impl_(std::make_unique<Impl>(gravity)) {}
Dynamics::~Dynamics() = default;

void Dynamics::Gravity(const glm::vec3& gravity) {
  impl_->world.setGravity(ToBt(gravity));
  // Bullet's own setGravity passes over sleeping bodies, so each dynamic body that uses gravity is
  // given the new value here.
  for (auto& entry : impl_->bodies) {
    if (!entry.kinematic && entry.body->useGravity) entry.rigid->setGravity(ToBt(gravity));
  }
}

void Dynamics::ColliderJoined(Collider& collider) {
  impl_->colliders.push_back(&collider);
  impl_->trigger_flags.push_back(collider.isTrigger);
  impl_->dirty = true;
}

void Dynamics::ColliderLeft(Collider& collider) {
  auto& list = impl_->colliders;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i] != &collider) continue;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    impl_->trigger_flags.erase(impl_->trigger_flags.begin() + static_cast<std::ptrdiff_t>(i));
    break;
  }
  // Its Bullet object goes before its memory does.
  auto& statics = impl_->statics;
  // Only static entries point back at a collider. A body's compound holds copies of the geometry,
  // so it can keep the shape until the rebuild.
  for (size_t i = 0; i < statics.size(); ++i) {
    if (statics[i].collider != &collider) continue;
    impl_->world.removeCollisionObject(statics[i].object.get());
    statics.erase(statics.begin() + static_cast<std::ptrdiff_t>(i));
    break;
  }
  impl_->dirty = true;
}

void Dynamics::BodyJoined(Rigidbody& body) {
  impl_->members.push_back(&body);
  impl_->dirty = true;
}

void Dynamics::BodyLeft(Rigidbody& body) {
  std::erase(impl_->members, &body);
  // Joints and Bullet bodies refer to it: built again without it.
  impl_->Clear();
  impl_->dirty = true;
}

void Dynamics::JointsChanged() { impl_->dirty = true; }

void Dynamics::Step(float seconds) { impl_->Step(seconds); }

// Counts the dynamic entries of the last build, so it is 0 before the first step and after a
// Clear.
size_t Dynamics::SimulatedBodies() const {
  size_t count = 0;
  for (const auto& entry : impl_->bodies) count += entry.kinematic ? 0 : 1;
  return count;
}

}  // namespace engine
