#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Dynamics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Cells a box may span in the query grid before it is tested against every query instead.
constexpr int64_t kMaxQueryCellsPerBox = 64;
// Cells a ray may walk before the query tests every collider instead (a grid stretched by a
// collider far away).
constexpr int kMaxRayCells = 4096;

int64_t QueryCell(float v, float cell) {
  return static_cast<int64_t>(std::clamp(std::floor(v / cell), -1e6f, 1e6f));
}

uint64_t QueryCellKey(int64_t x, int64_t y, int64_t z) {
  auto part = [](int64_t v) { return static_cast<uint64_t>(v + (1 << 20)) & 0x1FFFFF; };
  return (part(x) << 42) | (part(y) << 21) | part(z);
}

constexpr uint32_t kNoCell = 0xFFFFFFFFu;

size_t CellSlot(uint64_t key, size_t mask) {
  return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

bool FiniteBox(const Aabb& b) {
  for (int a = 0; a < 3; ++a) {
    if (!std::isfinite(b.min[a]) || !std::isfinite(b.max[a])) return false;
  }
  return true;
}

// Whether the transform or one above it changed after `stamp`.
bool MovedSince(const Transform& t, uint64_t stamp) {
  for (const Transform* at = &t; at != nullptr; at = at->Parent()) {
    if (at->Version() > stamp) return true;
  }
  return false;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) {
  engine.AddHook(Phase::PhysicsStep, [this] { Step(); });
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Gravity(const glm::vec3& gravity) {
  gravity_ = gravity;
  if (dynamics_) dynamics_->Gravity(gravity);
}

void PhysicsWorld::Add(Collider& collider) {
  if (collider.world_ == this) return;
  collider.world_ = this;
  collider.world_sequence_ = next_sequence_++;
  members_.push_back({&collider, Ref<Collider>(&collider), {}, {}, 0});
  members_changed_ = true;
  grid_valid_ = false;
  if (dynamics_) dynamics_->ColliderJoined(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
  if (collider.world_ != this) return;
  collider.world_ = nullptr;
  std::erase_if(members_, [&](const Member& m) { return m.collider == &collider; });
  members_changed_ = true;
  grid_valid_ = false;
  if (dynamics_) dynamics_->ColliderLeft(collider);
  // The collider may already read as removed; its memory lasts until the end of the frame, so
  // the other side still learns which object left.
  struct Ended {
    Collider* other;
    Ref<Collider> alive;
    bool trigger;
  };
  std::vector<Ended> ended;
  const uint64_t own = collider.world_sequence_;
  for (const ContactState& state : contacts_) {
    if (state.first != own && state.second != own) continue;
    Collider* other = state.first == own ? state.b : state.a;
    if (other->IsAlive()) ended.push_back({other, Ref<Collider>(other), state.trigger});
  }
  std::erase_if(contacts_, [own](const ContactState& s) { return s.first == own || s.second == own; });
  for (auto& e : ended) {
    Tell(Event::Exit, collider, *e.other, e.trigger);
    if (e.alive) Tell(Event::Exit, *e.other, collider, e.trigger);
  }
}

void PhysicsWorld::Add(Rigidbody& body) {
  if (std::find(bodies_.begin(), bodies_.end(), &body) != bodies_.end()) return;
  bodies_.push_back(&body);
  if (!dynamics_) {
    dynamics_ = std::make_unique<Dynamics>(*this, gravity_);
    for (const Member& m : members_) dynamics_->ColliderJoined(*m.collider);
  }
  dynamics_->BodyJoined(body);
}

void PhysicsWorld::Remove(Rigidbody& body) {
  std::erase(bodies_, &body);
  if (dynamics_) dynamics_->BodyLeft(body);
}

void PhysicsWorld::JointsChanged() {
  if (dynamics_) dynamics_->JointsChanged();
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

// ---------------------------------------------------------------- the query grid

void PhysicsWorld::Refresh() const {
  if (grid_valid_ && grid_edits_ == Transform::Edits()) return;
  const uint64_t now = Transform::Edits();
  const uint64_t stamp = now == 0 ? 1 : now;
  if (grid_valid_ && !members_changed_) {
    // Something moved: only the members below a changed transform take new shapes, and those
    // that left their cells are tested by every query until the grid is built again.
    for (size_t i = 0; i < members_.size(); ++i) {
      Member& m = members_[i];
      if (!m.ref || !MovedSince(m.collider->transform(), m.stamp)) continue;
      m.shape = m.collider->WorldShape();
      m.bounds = m.shape.Bounds();
      m.stamp = stamp;
      if (grid_oversized_[i] || grid_loose_[i]) continue;
      bool inside = FiniteBox(m.bounds);
      for (int a = 0; a < 3 && inside; ++a) {
        inside = QueryCell(m.bounds.min[a], cell_) >= grid_lo_[i][a] &&
                 QueryCell(m.bounds.max[a], cell_) <= grid_hi_[i][a];
      }
      if (!inside) {
        grid_loose_[i] = true;
        loose_.push_back(static_cast<int>(i));
      }
    }
    grid_edits_ = now;
    if (loose_.size() * 4 <= members_.size() + 8) return;
  } else {
    for (Member& m : members_) {
      if (!m.ref) continue;
      if (members_changed_ || m.stamp == 0 || MovedSince(m.collider->transform(), m.stamp)) {
        m.shape = m.collider->WorldShape();
        m.bounds = m.shape.Bounds();
        m.stamp = stamp;
      }
    }
  }
  members_changed_ = false;
  RebuildGrid();
  grid_edits_ = now;
  grid_valid_ = true;
}

void PhysicsWorld::RebuildGrid() const {
  cells_.clear();
  oversized_.clear();
  const size_t n = members_.size();
  seen_.assign(n, 0);
  query_mark_ = 0;
  grid_lo_.assign(n, {0, 0, 0});
  grid_hi_.assign(n, {0, 0, 0});
  grid_oversized_.assign(n, false);
  loose_.clear();
  grid_loose_.assign(n, false);
  // Cell size: twice the median extent of the members, so a typical member spans a few cells.
  std::vector<float> extents;
  extents.reserve(n);
  bool any = false;
  for (const Member& m : members_) {
    if (!m.ref || !FiniteBox(m.bounds)) continue;
    glm::vec3 e = m.bounds.max - m.bounds.min;
    extents.push_back(std::max({e.x, e.y, e.z}));
    if (!any) grid_bounds_ = m.bounds;
    any = true;
    grid_bounds_.min = glm::min(grid_bounds_.min, m.bounds.min);
    grid_bounds_.max = glm::max(grid_bounds_.max, m.bounds.max);
  }
  if (!any) grid_bounds_ = Aabb{};
  if (!extents.empty()) {
    std::nth_element(extents.begin(), extents.begin() + static_cast<std::ptrdiff_t>(extents.size() / 2),
                     extents.end());
    cell_ = std::clamp(extents[extents.size() / 2] * 2.0f, 0.25f, 64.0f);
  }
  // Out to whole cells: a member that moves within its cells stays inside, so rays and boxes
  // clipped to these bounds still reach it.
  if (any) {
    for (int a = 0; a < 3; ++a) {
      grid_bounds_.min[a] = static_cast<float>(QueryCell(grid_bounds_.min[a], cell_)) * cell_;
      grid_bounds_.max[a] = static_cast<float>(QueryCell(grid_bounds_.max[a], cell_) + 1) * cell_;
    }
  }
  for (size_t i = 0; i < n; ++i) {
    const Member& m = members_[i];
    if (!m.ref) continue;
    if (!FiniteBox(m.bounds)) {
      oversized_.push_back(static_cast<int>(i));
      grid_oversized_[i] = true;
      continue;
    }
    int64_t lo[3], hi[3];
    double count = 1;
    for (int a = 0; a < 3; ++a) {
      lo[a] = QueryCell(m.bounds.min[a], cell_);
      hi[a] = QueryCell(m.bounds.max[a], cell_);
      count *= static_cast<double>(hi[a] - lo[a] + 1);
    }
    grid_lo_[i] = {lo[0], lo[1], lo[2]};
    grid_hi_[i] = {hi[0], hi[1], hi[2]};
    if (count > static_cast<double>(kMaxQueryCellsPerBox)) {
      oversized_.push_back(static_cast<int>(i));
      grid_oversized_[i] = true;
      continue;
    }
    for (int64_t x = lo[0]; x <= hi[0]; ++x)
      for (int64_t y = lo[1]; y <= hi[1]; ++y)
        for (int64_t z = lo[2]; z <= hi[2]; ++z)
          cells_.emplace_back(QueryCellKey(x, y, z), static_cast<int>(i));
  }
  std::sort(cells_.begin(), cells_.end());
  cell_starts_.clear();  // made by the first query that needs it (a step alone never does)
}

void PhysicsWorld::IndexCells() const {
  size_t distinct = 0;
  for (size_t i = 0; i < cells_.size(); ++i) distinct += i == 0 || cells_[i].first != cells_[i - 1].first;
  size_t slots = 16;
  while (slots < 2 * distinct) slots *= 2;
  cell_starts_.assign(slots, kNoCell);
  for (size_t i = 0; i < cells_.size(); ++i) {
    if (i > 0 && cells_[i].first == cells_[i - 1].first) continue;
    size_t slot = CellSlot(cells_[i].first, slots - 1);
    while (cell_starts_[slot] != kNoCell) slot = (slot + 1) & (slots - 1);
    cell_starts_[slot] = static_cast<uint32_t>(i);
  }
}

template <class Visit>
void PhysicsWorld::VisitCell(uint64_t key, Visit&& visit) const {
  if (cell_starts_.empty()) IndexCells();
  const size_t mask = cell_starts_.size() - 1;
  for (size_t slot = CellSlot(key, mask);; slot = (slot + 1) & mask) {
    const uint32_t start = cell_starts_[slot];
    if (start == kNoCell) return;
    if (cells_[start].first != key) continue;
    for (size_t i = start; i < cells_.size() && cells_[i].first == key; ++i) visit(cells_[i].second);
    return;
  }
}

template <class Visit>
void PhysicsWorld::VisitCells(const Aabb& box, Visit&& visit) const {
  int64_t lo[3], hi[3];
  double count = 1;
  for (int a = 0; a < 3; ++a) {
    lo[a] = QueryCell(std::max(box.min[a], grid_bounds_.min[a]), cell_);
    hi[a] = QueryCell(std::min(box.max[a], grid_bounds_.max[a]), cell_);
    if (hi[a] < lo[a]) return;
    count *= static_cast<double>(hi[a] - lo[a] + 1);
  }
  if (count > static_cast<double>(cells_.size())) {
    // A box wider than the grid is filled: every member is a candidate.
    for (const auto& [key, index] : cells_) visit(index);
    return;
  }
  for (int64_t x = lo[0]; x <= hi[0]; ++x)
    for (int64_t y = lo[1]; y <= hi[1]; ++y)
      for (int64_t z = lo[2]; z <= hi[2]; ++z) {
        VisitCell(QueryCellKey(x, y, z), visit);
      }
}

// Walks the cells the ray passes within maxDistance (clipped to the grid); false when the walk
// would be too long, so the caller tests everything instead.
template <class Visit>
bool PhysicsWorld::VisitRayCells(const glm::vec3& origin, const glm::vec3& dir, float maxDistance,
                                 Visit&& visit) const {
  if (cells_.empty()) return true;
  // The part of the ray inside the grid's bounds.
  float enter = 0, leave = maxDistance;
  for (int a = 0; a < 3; ++a) {
    if (std::abs(dir[a]) < 1e-12f) {
      if (origin[a] < grid_bounds_.min[a] || origin[a] > grid_bounds_.max[a]) return true;
      continue;
    }
    float t1 = (grid_bounds_.min[a] - origin[a]) / dir[a];
    float t2 = (grid_bounds_.max[a] - origin[a]) / dir[a];
    if (t1 > t2) std::swap(t1, t2);
    enter = std::max(enter, t1);
    leave = std::min(leave, t2);
    if (enter > leave) return true;
  }
  const glm::vec3 start = origin + dir * enter;
  int64_t cell[3], step[3];
  float next[3], delta[3];
  for (int a = 0; a < 3; ++a) {
    cell[a] = QueryCell(start[a], cell_);
    if (dir[a] > 0) {
      step[a] = 1;
      next[a] = enter + ((static_cast<float>(cell[a] + 1) * cell_) - start[a]) / dir[a];
      delta[a] = cell_ / dir[a];
    } else if (dir[a] < 0) {
      step[a] = -1;
      next[a] = enter + ((static_cast<float>(cell[a]) * cell_) - start[a]) / dir[a];
      delta[a] = -cell_ / dir[a];
    } else {
      step[a] = 0;
      next[a] = kInfinity;
      delta[a] = kInfinity;
    }
  }
  const float span = (leave - enter) / cell_;
  if (!(span < static_cast<float>(kMaxRayCells) / 3.0f)) return false;
  for (int walked = 0; walked < kMaxRayCells; ++walked) {
    VisitCell(QueryCellKey(cell[0], cell[1], cell[2]), visit);
    int axis = next[0] < next[1] ? (next[0] < next[2] ? 0 : 2) : (next[1] < next[2] ? 1 : 2);
    if (next[axis] > leave) break;
    cell[axis] += step[axis];
    next[axis] += delta[axis];
  }
  return true;
}

template <class Walk>
const std::vector<int>& PhysicsWorld::Candidates(Walk&& walk) const {
  Refresh();
  if (++query_mark_ == 0) {
    std::fill(seen_.begin(), seen_.end(), 0);
    query_mark_ = 1;
  }
  candidates_.clear();
  auto take = [this](int index) {
    if (seen_[static_cast<size_t>(index)] == query_mark_) return;
    seen_[static_cast<size_t>(index)] = query_mark_;
    candidates_.push_back(index);
  };
  for (int index : oversized_) take(index);
  for (int index : loose_) take(index);
  if (!walk(take))
    for (size_t i = 0; i < members_.size(); ++i) take(static_cast<int>(i));
  std::sort(candidates_.begin(), candidates_.end());
  return candidates_;
}

// ---------------------------------------------------------------- queries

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
  const bool finite_origin = std::isfinite(origin.x) && std::isfinite(origin.y) && std::isfinite(origin.z);
  // In the order the colliders joined, so equal distances keep that order.
  for (int index : Candidates([&](const auto& take) {
         return finite_origin && VisitRayCells(origin, dir, maxDistance, take);
       })) {
    const Member& m = members_[static_cast<size_t>(index)];
    if (!m.ref || !Eligible(*m.collider, layerMask, triggers)) continue;
    if (auto hit = RayShape(m.shape, origin, dir, maxDistance); hit && std::isfinite(hit->distance)) {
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
  for (int index : Candidates([&](const auto& take) {
         if (!FiniteBox(probe_bounds)) return false;
         VisitCells(probe_bounds, take);
         return true;
       })) {
    const Member& m = members_[static_cast<size_t>(index)];
    if (!m.ref || !Eligible(*m.collider, layerMask, triggers)) continue;
    if (m.bounds.Overlaps(probe_bounds) && ShapesOverlap(probe, m.shape)) found.push_back(m.collider);
  }
  return found;
}

// ---------------------------------------------------------------- contacts

// Trigger contact (true), solid contact (false), or none.
std::optional<bool> PhysicsWorld::ContactKind(const Collider& a, const Collider& b, const Rigidbody* ra,
                                              const Rigidbody* rb) {
  if (&a.gameObject() == &b.gameObject()) return std::nullopt;
  if (ra != nullptr && ra == rb) return std::nullopt;
  if (a.isTrigger || b.isTrigger) return true;
  if (ra != nullptr || rb != nullptr) return false;
  return std::nullopt;
}

void PhysicsWorld::Step() {
  if (dynamics_) dynamics_->Step(Time::kFixedDeltaTime);
  Contacts();
}

void PhysicsWorld::Contacts() {
  // Removed colliders keep their memory until the end of the frame: end their contacts now,
  // while the other side can still be told who left.
  std::vector<Collider*> removed;
  for (const auto& m : members_) {
    if (!m.ref) removed.push_back(m.collider);
  }
  for (Collider* c : removed) Remove(*c);

  // Fresh shapes for every member (fields may have changed too), which also serve the queries.
  const uint64_t stamp = Transform::Edits();
  member_bodies_.clear();
  for (Member& m : members_) {
    m.shape = m.collider->WorldShape();
    m.bounds = m.shape.Bounds();
    m.stamp = stamp == 0 ? 1 : stamp;
    member_bodies_.push_back(m.collider->attachedRigidbody());
  }
  members_changed_ = false;
  RebuildGrid();
  grid_edits_ = stamp;
  grid_valid_ = true;

  FindPairs();
  now_.clear();
  for (auto [i, j] : pairs_) {
    const auto ui = static_cast<size_t>(i), uj = static_cast<size_t>(j);
    Collider& a = *members_[ui].collider;
    Collider& b = *members_[uj].collider;
    auto kind = ContactKind(a, b, member_bodies_[ui], member_bodies_[uj]);
    if (!kind || !ShapesOverlap(members_[ui].shape, members_[uj].shape)) continue;
    const bool a_first = a.world_sequence_ < b.world_sequence_;
    Collider& first = a_first ? a : b;
    Collider& second = a_first ? b : a;
    Rigidbody* first_body = a_first ? member_bodies_[ui] : member_bodies_[uj];
    Rigidbody* second_body = a_first ? member_bodies_[uj] : member_bodies_[ui];
    now_.push_back(
        {first.world_sequence_, second.world_sequence_, &first, &second, first_body, second_body, *kind});
  }
  auto by_key = [](const ContactState& x, const ContactState& y) {
    return x.first != y.first ? x.first < y.first : x.second < y.second;
  };
  std::sort(now_.begin(), now_.end(), by_key);

  // Both lists in key order: one merge finds what ended, what lasts and what is new.
  deliveries_.clear();
  size_t p = 0;
  for (const ContactState& state : contacts_) {
    while (p < now_.size() && by_key(now_[p], state)) ++p;
    const bool lasts = p < now_.size() && !by_key(state, now_[p]) && now_[p].trigger == state.trigger;
    if (!lasts)
      deliveries_.push_back({Event::Exit, state.a, state.b, state.body_a, state.body_b, state.trigger});
  }
  size_t q = 0;
  for (const ContactState& state : now_) {
    while (q < contacts_.size() && by_key(contacts_[q], state)) ++q;
    const bool same =
        q < contacts_.size() && !by_key(state, contacts_[q]) && contacts_[q].trigger == state.trigger;
    deliveries_.push_back(
        {same ? Event::Stay : Event::Enter, state.a, state.b, state.body_a, state.body_b, state.trigger});
  }
  contacts_.swap(now_);
  Dispatch();
}

void PhysicsWorld::Dispatch() {
  // Handlers may start another step's worth of work; the list is taken so a nested step (a test
  // stepping the world from a handler) cannot change it underneath.
  std::vector<Delivery> deliveries;
  deliveries.swap(deliveries_);
  for (const auto& d : deliveries) {
    // Memory lasts to the end of the frame; removed ones read as not alive.
    if (!d.a->IsAlive() || !d.b->IsAlive()) continue;
    // A collider that left the world during this dispatch has had its exit already.
    if (d.event != Event::Exit && (!d.a->InWorld() || !d.b->InWorld())) continue;
    Tell(d.event, *d.a, *d.b, d.trigger, d.body_a);
    if (d.a->IsAlive() && d.b->IsAlive()) Tell(d.event, *d.b, *d.a, d.trigger, d.body_b);
  }
  deliveries.clear();
  if (deliveries_.empty()) deliveries_.swap(deliveries);  // keeps the buffer for the next step
}

void PhysicsWorld::TellObject(Event event, GameObject& object, const Contact& contact) {
  // By index and up to the count at the start: a handler may add components, and removed ones
  // stay in the list until the end of the frame.
  const auto& components = object.AllComponents();
  const size_t count = components.size();
  for (size_t i = 0; i < count && i < components.size(); ++i) {
    Component* c = components[i].get();
    if (!c->IsAlive() || !c->HandlesContacts()) continue;
    switch (event) {
      case Event::Enter: c->OnContactEnter(contact); break;
      case Event::Stay: c->OnContactStay(contact); break;
      case Event::Exit: c->OnContactExit(contact); break;
    }
  }
}

void PhysicsWorld::Tell(Event event, Collider& self, Collider& other, bool trigger, Rigidbody* body) {
  Contact contact{&other.gameObject(), &other, trigger};
  GameObject& own = self.gameObject();
  TellObject(event, own, contact);
  if (body != nullptr && body->IsAlive() && &body->gameObject() != &own)
    TellObject(event, body->gameObject(), contact);
}

void PhysicsWorld::Tell(Event event, Collider& self, Collider& other, bool trigger) {
  Tell(event, self, other, trigger, self.attachedRigidbody());
}

void PhysicsWorld::FindPairs() {
  // Pairs of members sharing a cell of the grid, each reported only in the first cell both
  // share; members too large for the grid are paired with everything their bounds touch.
  pairs_.clear();
  for (size_t s = 0; s < cells_.size();) {
    size_t e = s;
    while (e < cells_.size() && cells_[e].first == cells_[s].first) ++e;
    for (size_t p = s; p < e; ++p) {
      for (size_t q = p + 1; q < e; ++q) {
        const int i = cells_[p].second, j = cells_[q].second;
        const auto &li = grid_lo_[static_cast<size_t>(i)], &lj = grid_lo_[static_cast<size_t>(j)];
        if (QueryCellKey(std::max(li[0], lj[0]), std::max(li[1], lj[1]), std::max(li[2], lj[2])) !=
            cells_[s].first)
          continue;
        if (members_[static_cast<size_t>(i)].bounds.Overlaps(members_[static_cast<size_t>(j)].bounds))
          pairs_.emplace_back(std::min(i, j), std::max(i, j));
      }
    }
    s = e;
  }
  for (int i : oversized_) {
    const Member& a = members_[static_cast<size_t>(i)];
    if (!FiniteBox(a.bounds)) continue;  // in no pair
    for (size_t uj = 0; uj < members_.size(); ++uj) {
      const int j = static_cast<int>(uj);
      const Member& b = members_[uj];
      if (j == i || !b.ref || !FiniteBox(b.bounds)) continue;
      if (grid_oversized_[uj] && j < i) continue;  // that pair came from j's turn
      if (a.bounds.Overlaps(b.bounds)) pairs_.emplace_back(std::min(i, j), std::max(i, j));
    }
  }
}

}  // namespace engine
