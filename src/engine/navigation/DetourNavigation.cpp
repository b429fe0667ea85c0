/*
 * Builds a tiled Detour mesh from the source's geometry and answers position, path, movement and
 * ray queries on it. Rebuild lays out the tile grid and builds every tile, while the obstacle
 * calls only store shapes and mark the tiles they touch. Update then rebuilds the marked tiles, so
 * queries made before it still see the earlier surface. version_ rises with each Rebuild and each
 * Update that had work. Queries snap their start to a polygon through Nearest, and a null query_
 * means there is no surface.
 */
#include "engine/navigation/DetourNavigation.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Diagnostics.h"

namespace engine {
namespace {

constexpr int kMaxPathPolys = 1024;
constexpr int kMaxCorners = 256;
constexpr int kQueryNodes = 8192;
// As many tiles as the mesh can address (14 tile bits).
constexpr double kMaxTiles = 1 << 14;

// A polygon passes when its flags share a bit with the mask. Only the low 16 bits count, as
// Detour's flags are that wide, and a mask without any of them matches nothing.
dtQueryFilter FilterFor(uint32_t areaMask) {
  dtQueryFilter filter;
  filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xFFFFu));
  filter.setExcludeFlags(0);
  return filter;
}

// Rounds up, 5 to 8, so that Log2 of the result gives enough bits to number v things.
unsigned int NextPowerOfTwo(unsigned int v) {
  unsigned int p = 1;
  while (p < v) p <<= 1;
  return p;
}

int Log2(unsigned int v) {
  int r = 0;
  while (v > 1) {
    v >>= 1;
    ++r;
  }
  return r;
}

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool Nearest(const dtNavMeshQuery& query, const glm::vec3& point, const glm::vec3& extents,
             const dtQueryFilter& filter, dtPolyRef& ref, glm::vec3& nearest) {
  ref = 0;
  // Detour turns coordinates into tile indices; a NaN or infinity must never get that far.
  if (!Finite(point) || !Finite(extents)) return false;
  float p[3] = {point.x, point.y, point.z};
  float e[3] = {extents.x, extents.y, extents.z};
  float n[3] = {0, 0, 0};
  // Detour reports success even when no polygon lies in the box; only a zero ref tells.
  if (dtStatusFailed(query.findNearestPoly(p, e, &filter, &ref, n)) || ref == 0) return false;
  nearest = {n[0], n[1], n[2]};
  return true;
}

}  // namespace

// Detour's objects come from its own allocator and have to go back through its own free functions.
void DetourNavigation::MeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
void DetourNavigation::MeshDeleter::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }

DetourNavigation::DetourNavigation(const NavBuildSettings& settings, GeometrySource source)
    : settings_(settings), source_(std::move(source)), builder_(settings) {
  settings_.tileSize = std::max(settings_.tileSize, 8);
  Rebuild();
}

DetourNavigation::~DetourNavigation() = default;

int DetourNavigation::TileCount() const { return tiles_x_ * tiles_z_; }

glm::vec3 DetourNavigation::PlacementExtents() const {
  // Half sizes of the box in which a point is snapped to the surface: a radius of 0.4 gives 0.8
  // across, and a radius of 0.2 gives the minimum of 0.5.
  float across = std::max(settings_.agentRadius * 2, 0.5f);
  return {across, settings_.agentHeight, across};
}

void DetourNavigation::Rebuild() {
  ++version_;
  // The query holds a pointer to the mesh, so it goes first.
  query_.reset();
  mesh_.reset();
  // Marks belong to the old grid, and all tiles are built below anyway. The obstacles themselves
  // stay and are cut into the new tiles.
  dirty_.clear();
  tiles_x_ = tiles_z_ = 0;
  geometry_ = source_ ? source_() : NavGeometry{};
  if (geometry_.Empty()) return;

  // One unit of room below and above gives even flat geometry a volume with height.
  origin_ = geometry_.Min() - glm::vec3(0, 1, 0);
  top_ = geometry_.Max() + glm::vec3(0, 1, 0);
  // World length of a tile side: 48 cells of 0.25 make 12 units, so a width of 100 needs 9 tiles.
  tile_world_ = static_cast<float>(settings_.tileSize) * settings_.cellSize;
  // Geometry from scene data may be huge or not finite: count the tiles before any cast.
  const double across_x = std::ceil((static_cast<double>(top_.x) - origin_.x) / tile_world_);
  const double across_z = std::ceil((static_cast<double>(top_.z) - origin_.z) / tile_world_);
  // The comparisons are written negated so that NaN, which fails every comparison, is turned away
  // too.
  if (!Finite(origin_) || !Finite(top_) || !(tile_world_ > 0) || !(across_x * across_z <= kMaxTiles)) {
    Report(LogLevel::Error, "navigation: the walkable geometry needs more than " + std::to_string(kMaxTiles) +
                                " tiles (or is not finite); no surface is built");
    geometry_ = NavGeometry{};
    return;
  }
  // Geometry without any width still gets one tile.
  tiles_x_ = std::max(1, static_cast<int>(across_x));
  tiles_z_ = std::max(1, static_cast<int>(across_z));

  // Tile and polygon numbers share 22 bits of a Detour reference. A grid of 9 by 9 has 81 tiles,
  // rounded up to 128, which takes 7 bits and leaves 15, or 32768 polygons per tile.
  int tile_bits = std::min(Log2(NextPowerOfTwo(static_cast<unsigned int>(tiles_x_ * tiles_z_))), 14);
  dtNavMeshParams params{};
  params.orig[0] = origin_.x;
  params.orig[1] = origin_.y;
  params.orig[2] = origin_.z;
  params.tileWidth = tile_world_;
  params.tileHeight = tile_world_;
  params.maxTiles = 1 << tile_bits;
  params.maxPolys = 1 << (22 - tile_bits);

  mesh_.reset(dtAllocNavMesh());
  query_.reset(dtAllocNavMeshQuery());
  if (!mesh_ || !query_ || dtStatusFailed(mesh_->init(&params)) ||
      dtStatusFailed(query_->init(mesh_.get(), kQueryNodes))) {
    // A half-made surface is dropped completely, so the null checks in the queries are enough.
    query_.reset();
    mesh_.reset();
    tiles_x_ = tiles_z_ = 0;
    return;
  }
  for (int z = 0; z < tiles_z_; ++z) {
    for (int x = 0; x < tiles_x_; ++x) BuildTile(x, z);
  }
}

void DetourNavigation::BuildTile(int tx, int tz) {
  glm::vec3 lo =
      origin_ + glm::vec3(static_cast<float>(tx) * tile_world_, 0, static_cast<float>(tz) * tile_world_);
  glm::vec3 hi{lo.x + tile_world_, top_.y, lo.z + tile_world_};
  // Obstacles a little outside the tile count too, since the agent's radius widens their effect
  // across the border.
  float margin = settings_.agentRadius + settings_.cellSize * 4;
  std::vector<NavObstacleShape> touching;
  for (const auto& [id, o] : obstacles_) {
    if (!Finite(o.center) || !Finite(o.halfExtents) || !std::isfinite(o.radius) || !std::isfinite(o.height))
      continue;
    // For shapes other than cylinders the length of the half extents is a radius that covers them
    // at any rotation: 3, 0, 4 gives 5.
    float reach = o.kind == NavObstacleShape::Kind::Cylinder ? o.radius : glm::length(o.halfExtents);
    if (o.center.x + reach < lo.x - margin || o.center.x - reach > hi.x + margin ||
        o.center.z + reach < lo.z - margin || o.center.z - reach > hi.z + margin) {
      continue;
    }
    touching.push_back(o);
  }
  // Detour refuses a tile where one already lies, so the old one goes first. It also has to go
  // when the new build turns out empty.
  if (dtTileRef old = mesh_->getTileRefAt(tx, tz, 0)) mesh_->removeTile(old, nullptr, nullptr);
  NavTileData tile = builder_.Build(geometry_, touching, tx, tz, lo, hi);
  ++tiles_built_;
  if (tile.data == nullptr) return;
  // With DT_TILE_FREE_DATA the mesh owns the data once the tile is added; after a failure it is
  // still ours to free.
  if (dtStatusFailed(mesh_->addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr))) dtFree(tile.data);
}

void DetourNavigation::MarkTiles(const NavObstacleShape& o) {
  if (!mesh_ || !Finite(o.center) || !Finite(o.halfExtents) || !std::isfinite(o.radius)) return;
  // The same reach and margin as in BuildTile, so every tile that would take the shape in gets
  // marked.
  float reach = (o.kind == NavObstacleShape::Kind::Cylinder ? o.radius : glm::length(o.halfExtents)) +
                settings_.agentRadius + settings_.cellSize * 4;
  // Clamped before the cast: a finite coordinate far outside the surface would overflow an int.
  auto tile = [&](float v, float base, int count) {
    const double at = std::floor((static_cast<double>(v) - base) / tile_world_);
    // Places before the grid give tile 0 and places past it the last tile. With tiles of 12 units,
    // 30 units from the origin gives tile 2.
    return at > 0 ? static_cast<int>(std::min(at, static_cast<double>(count - 1))) : 0;
  };
  for (int z = tile(o.center.z - reach, origin_.z, tiles_z_);
       z <= tile(o.center.z + reach, origin_.z, tiles_z_); ++z) {
    for (int x = tile(o.center.x - reach, origin_.x, tiles_x_);
         x <= tile(o.center.x + reach, origin_.x, tiles_x_); ++x) {
      // dirty_ keeps a tile once however many obstacles mark it.
      dirty_.insert({x, z});
    }
  }
}

Navigation::ObstacleId DetourNavigation::AddObstacle(const NavObstacleShape& shape) {
  ObstacleId id = next_obstacle_++;
  obstacles_[id] = shape;
  MarkTiles(shape);
  return id;
}

void DetourNavigation::MoveObstacle(ObstacleId id, const NavObstacleShape& shape) {
  auto it = obstacles_.find(id);
  // An unchanged shape marks nothing, so repeating the same placement costs no rebuild.
  if (it == obstacles_.end() || it->second == shape) return;
  // Both places need marking, the old one to be filled again and the new one to be cut out; the
  // old shape must be used before it is overwritten.
  MarkTiles(it->second);
  it->second = shape;
  MarkTiles(shape);
}

void DetourNavigation::RemoveObstacle(ObstacleId id) {
  auto it = obstacles_.find(id);
  if (it == obstacles_.end()) return;
  // Needs the shape, so it comes before the erase. The tiles are rebuilt in Update, when the
  // obstacle is no longer in the map.
  MarkTiles(it->second);
  obstacles_.erase(it);
}

void DetourNavigation::Update() {
  if (dirty_.empty() || !mesh_) return;
  for (const auto& [x, z] : dirty_) BuildTile(x, z);
  dirty_.clear();
  // Raised once per batch, however many tiles were built.
  ++version_;
}

std::optional<NavHit> DetourNavigation::SamplePosition(const glm::vec3& point, float maxDistance,
                                                       uint32_t areaMask) {
  // Written negated so that a NaN distance is refused as well.
  if (!query_ || !(maxDistance >= 0)) return std::nullopt;
  dtQueryFilter filter = FilterFor(areaMask);
  dtPolyRef ref = 0;
  glm::vec3 nearest{0};
  if (!Nearest(*query_, point, glm::vec3(maxDistance), filter, ref, nearest)) return std::nullopt;
  float distance = glm::distance(point, nearest);
  // The search box is a cube whose corners lie farther off than maxDistance. With 1, a point 0.9
  // away on both x and z is found in the box but is 1.27 away and refused.
  if (distance > maxDistance) return std::nullopt;
  return NavHit{nearest, {0, 1, 0}, distance};
}

bool DetourNavigation::CalculatePath(const glm::vec3& from, const glm::vec3& to, uint32_t areaMask,
                                     NavPath& path) {
  // Cleared first, so a failed call does not leave the corners of an earlier path.
  path.Clear();
  if (!query_) return false;
  dtQueryFilter filter = FilterFor(areaMask);
  dtPolyRef start = 0, end = 0;
  glm::vec3 start_pos{0}, end_pos{0};
  if (!Finite(to) || !Nearest(*query_, from, PlacementExtents(), filter, start, start_pos)) return false;
  bool snapped_far = false;
  if (!Nearest(*query_, to, PlacementExtents(), filter, end, end_pos)) {
    // A target off the surface is approached as near as the surface allows.
    glm::vec3 wide = PlacementExtents() * 10.0f;
    // The second try searches ten times as far. A target found only this way makes the path
    // Partial, even if it reaches that point.
    if (!Nearest(*query_, to, wide, filter, end, end_pos)) return false;
    snapped_far = true;
  }
  std::vector<dtPolyRef> polys(kMaxPathPolys);
  int count = 0;
  dtStatus status =
      query_->findPath(start, end, &start_pos.x, &end_pos.x, &filter, polys.data(), &count, kMaxPathPolys);
  if (dtStatusFailed(status) || count == 0) return false;
  // When the target cannot be reached, or the path outgrows the buffer, the last polygon differs
  // from `end`.
  bool partial =
      snapped_far || (status & DT_PARTIAL_RESULT) != 0 || polys[static_cast<size_t>(count - 1)] != end;
  if (polys[static_cast<size_t>(count - 1)] != end) {
    glm::vec3 closest = end_pos;
    // The straight path must end on the last polygon of the corridor, so the end point is moved to
    // the nearest place on it. `closest` starts as end_pos, which therefore stays if the call
    // fails.
    query_->closestPointOnPoly(polys[static_cast<size_t>(count - 1)], &end_pos.x, &closest.x, nullptr);
    end_pos = closest;
  }
  std::vector<float> corners(kMaxCorners * 3);
  int corner_count = 0;
  // Turns the corridor of polygons into corner points, three floats each.
  if (dtStatusFailed(query_->findStraightPath(&start_pos.x, &end_pos.x, polys.data(), count, corners.data(),
                                              nullptr, nullptr, &corner_count, kMaxCorners))) {
    return false;
  }
  for (int i = 0; i < corner_count; ++i) {
    const float* c = &corners[static_cast<size_t>(i) * 3];
    path.corners.emplace_back(c[0], c[1], c[2]);
  }
  path.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
  return !path.corners.empty();
}

glm::vec3 DetourNavigation::MoveAlongSurface(const glm::vec3& from, const glm::vec3& to, uint32_t areaMask) {
  if (!query_) return from;
  dtQueryFilter filter = FilterFor(areaMask);
  dtPolyRef start = 0;
  glm::vec3 start_pos{0};
  if (!Finite(to) || !Nearest(*query_, from, PlacementExtents(), filter, start, start_pos)) return from;
  glm::vec3 result = start_pos;
  dtPolyRef visited[16];
  int visited_count = 0;
  // Slides along the borders of the surface instead of leaving it. Failures give back `from`
  // unchanged, so the caller stays put.
  if (dtStatusFailed(query_->moveAlongSurface(start, &start_pos.x, &to.x, &filter, &result.x, visited,
                                              &visited_count, 16)) ||
      visited_count == 0) {
    return from;
  }
  float height = result.y;
  // moveAlongSurface does not fit the height to the detailed surface, so it is looked up on the
  // last polygon visited, where the move ended. If that fails, the height it gave stays.
  if (dtStatusSucceed(query_->getPolyHeight(visited[visited_count - 1], &result.x, &height)))
    result.y = height;
  return result;
}

bool DetourNavigation::Raycast(const glm::vec3& from, const glm::vec3& to, uint32_t areaMask, NavHit& hit) {
  // The answer for every early exit: blocked at the start, at distance 0. Returning true means
  // that the way is not clear, which covers a missing surface and a start off it.
  hit = NavHit{from, {0, 0, 0}, 0};
  if (!query_) return true;
  dtQueryFilter filter = FilterFor(areaMask);
  dtPolyRef start = 0;
  glm::vec3 start_pos{0};
  if (!Finite(to) || !Nearest(*query_, from, PlacementExtents(), filter, start, start_pos)) return true;
  float t = 0;
  glm::vec3 normal{0};
  std::vector<dtPolyRef> polys(kMaxPathPolys);
  int count = 0;
  if (dtStatusFailed(query_->raycast(start, &start_pos.x, &to.x, &filter, &t, &normal.x, polys.data(), &count,
                                     kMaxPathPolys))) {
    return true;
  }
  if (t > 1) {  // FLT_MAX: nothing in the way
    hit = NavHit{to, {0, 0, 0}, glm::distance(from, to)};
    return false;
  }
  // t is the share of the way from the snapped start: 0.25 of 8 units stops after 2. The distance
  // below is measured from the caller's own point instead.
  glm::vec3 at = start_pos + (to - start_pos) * t;
  hit = NavHit{at, normal, glm::distance(from, at)};
  return true;
}

}  // namespace engine
