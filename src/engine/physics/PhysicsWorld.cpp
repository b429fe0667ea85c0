#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Engine& engine) {
  engine.AddHook(Phase::PhysicsStep, [this] { Step(); });
}

void PhysicsWorld::Add(Collider& collider) {
  if (collider.world_ == this) return;
  collider.world_ = this;
  collider.world_sequence_ = next_sequence_++;
  members_.push_back({&collider, Ref<Collider>(&collider)});
}

void PhysicsWorld::Remove(Collider& collider) {
  if (collider.world_ != this) return;
  collider.world_ = nullptr;
  std::erase_if(members_, [&](const Member& m) { return m.collider == &collider; });
  // The collider may already read as removed; its memory lasts until the end of the frame, so
  // the other side still learns which object left.
  std::vector<std::pair<Collider*, Ref<Collider>>> ended;  // the other side, and whether it lives
  std::vector<bool> triggers;
  for (auto it = contacts_.begin(); it != contacts_.end();) {
    const uint64_t own = collider.world_sequence_;
    if (it->first.first == own || it->first.second == own) {
      Collider* other = it->first.first == own ? it->second.b.Get() : it->second.a.Get();
      if (other != nullptr) {
        ended.emplace_back(other, Ref<Collider>(other));
        triggers.push_back(it->second.trigger);
      }
      it = contacts_.erase(it);
    } else {
      ++it;
    }
  }
  for (size_t i = 0; i < ended.size(); ++i) {
    Tell(Event::Exit, collider, *ended[i].first, triggers[i]);
    if (ended[i].second) Tell(Event::Exit, *ended[i].first, collider, triggers[i]);
  }
}

std::vector<Collider*> PhysicsWorld::Colliders() const {
  std::vector<Collider*> out;
  for (const auto& m : members_) {
    if (m.ref) out.push_back(m.collider);
  }
  return out;
}

bool PhysicsWorld::SeesTriggers(QueryTriggers triggers) const {
  return triggers == QueryTriggers::Collide ||
         (triggers == QueryTriggers::UseGlobal && queries_hit_triggers_);
}

bool PhysicsWorld::Eligible(const Collider& c, uint32_t layerMask, QueryTriggers triggers) const {
  if (!LayerMask::Contains(layerMask, c.gameObject().Layer())) return false;
  return !c.isTrigger || SeesTriggers(triggers);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, uint32_t layerMask,
                                                QueryTriggers triggers) const {
  auto all = RaycastAll(origin, direction, maxDistance, layerMask, triggers);
  if (all.empty()) return std::nullopt;
  return all.front();
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, uint32_t layerMask,
                                                 QueryTriggers triggers) const {
  std::vector<RaycastHit> hits;
  float length2 = glm::dot(direction, direction);
  if (!(length2 > 0) || !(maxDistance >= 0)) return hits;
  glm::vec3 dir = direction / std::sqrt(length2);
  for (const auto& m : members_) {
    if (!m.ref || !Eligible(*m.collider, layerMask, triggers)) continue;
    if (auto hit = RayShape(m.collider->WorldShape(), origin, dir, maxDistance);
        hit && std::isfinite(hit->distance)) {
      hits.push_back({m.collider, origin + dir * hit->distance, hit->normal, hit->distance});
    }
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask,
                                                   QueryTriggers triggers) const {
  std::vector<Collider*> found;
  if (!(radius >= 0)) return found;
  ColliderShape probe = ColliderShape::Sphere(center, radius);
  Aabb probe_bounds = probe.Bounds();
  for (const auto& m : members_) {
    if (!m.ref || !Eligible(*m.collider, layerMask, triggers)) continue;
    ColliderShape shape = m.collider->WorldShape();
    if (shape.Bounds().Overlaps(probe_bounds) && ShapesOverlap(probe, shape)) found.push_back(m.collider);
  }
  return found;
}

// Trigger contact (true), solid contact (false), or none.
std::optional<bool> PhysicsWorld::ContactKind(const Collider& a, const Collider& b) {
  if (&a.gameObject() == &b.gameObject()) return std::nullopt;
  Rigidbody* ra = a.attachedRigidbody();
  Rigidbody* rb = b.attachedRigidbody();
  if (ra != nullptr && ra == rb) return std::nullopt;
  if (a.isTrigger || b.isTrigger) return true;
  if (ra != nullptr || rb != nullptr) return false;
  return std::nullopt;
}

void PhysicsWorld::Step() {
  // Removed colliders keep their memory until the end of the frame: end their contacts now,
  // while the other side can still be told who left.
  std::vector<Collider*> removed;
  for (const auto& m : members_) {
    if (!m.ref) removed.push_back(m.collider);
  }
  for (Collider* c : removed) Remove(*c);
  std::vector<Member> live = members_;
  std::vector<ColliderShape> shapes;
  std::vector<Aabb> bounds;
  shapes.reserve(live.size());
  bounds.reserve(live.size());
  for (const auto& m : live) {
    shapes.push_back(m.collider->WorldShape());
    bounds.push_back(shapes.back().Bounds());
  }

  std::map<Key, ContactState> now;
  for (auto [i, j] : broad_phase_.Pairs(bounds)) {
    Collider& a = *live[static_cast<size_t>(i)].collider;
    Collider& b = *live[static_cast<size_t>(j)].collider;
    auto kind = ContactKind(a, b);
    if (!kind || !ShapesOverlap(shapes[static_cast<size_t>(i)], shapes[static_cast<size_t>(j)])) continue;
    bool a_first = a.world_sequence_ < b.world_sequence_;
    Collider& first = a_first ? a : b;
    Collider& second = a_first ? b : a;
    now.emplace(Key{first.world_sequence_, second.world_sequence_}, ContactState{&first, &second, *kind});
  }

  std::vector<Delivery> deliveries;
  for (const auto& [key, state] : contacts_) {
    auto after = now.find(key);
    if (after == now.end() || after->second.trigger != state.trigger) {
      deliveries.push_back({Event::Exit, state.a, state.b, state.trigger});
    }
  }
  for (const auto& [key, state] : now) {
    auto before = contacts_.find(key);
    bool same = before != contacts_.end() && before->second.trigger == state.trigger;
    deliveries.push_back({same ? Event::Stay : Event::Enter, state.a, state.b, state.trigger});
  }
  contacts_ = std::move(now);
  Dispatch(deliveries);
}

void PhysicsWorld::Dispatch(const std::vector<Delivery>& deliveries) {
  for (const auto& d : deliveries) {
    Collider* a = d.a.Get();
    Collider* b = d.b.Get();
    if (a == nullptr || b == nullptr) continue;
    // A collider that left the world during this dispatch has had its exit already.
    if (d.event != Event::Exit && (!a->InWorld() || !b->InWorld())) continue;
    Tell(d.event, *a, *b, d.trigger);
    if (d.a && d.b) Tell(d.event, *b, *a, d.trigger);
  }
}

void PhysicsWorld::Tell(Event event, Collider& self, Collider& other, bool trigger) {
  std::vector<GameObject*> receivers{&self.gameObject()};
  if (Rigidbody* body = self.attachedRigidbody();
      body != nullptr && &body->gameObject() != &self.gameObject()) {
    receivers.push_back(&body->gameObject());
  }
  Contact contact{&other.gameObject(), &other, trigger};
  for (GameObject* object : receivers) {
    std::vector<Ref<Component>> components;
    for (const auto& c : object->AllComponents()) components.emplace_back(c.get());
    for (const auto& ref : components) {
      Component* c = ref.Get();
      if (c == nullptr) continue;
      switch (event) {
        case Event::Enter: c->OnContactEnter(contact); break;
        case Event::Stay: c->OnContactStay(contact); break;
        case Event::Exit: c->OnContactExit(contact); break;
      }
    }
  }
}

}  // namespace engine
