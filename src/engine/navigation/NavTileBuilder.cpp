/*
 * Runs the Recast stages in a fixed order, each reading the one before: solid voxels, filters,
 * compact field, obstacle marks, erosion, regions, contours, polygons and detail heights, which
 * Detour then packs into one block. All stages share one config measured in cells, so a changed
 * size affects every later step. A failed stage and a tile with nothing to walk on both give null
 * data, and the caller cannot tell them apart. Smart pointers own the intermediate objects, so any
 * early return frees them.
 */
#include "engine/navigation/NavTileBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine {
namespace {

// Each Recast type has its own free function; the overload is picked by the pointer type.
struct RecastDeleter {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastDeleter>;

// Convex hull (x, z) of a box's corners, counter-clockwise, for marking a turned box.
std::vector<float> BoxFootprint(const NavObstacleShape& s, float& ymin, float& ymax) {
  std::vector<glm::vec2> pts;
  ymin = INFINITY;
  ymax = -INFINITY;
  // Bits 0, 1 and 2 of i pick the sign on x, y and z: i = 5 gives (+1, -1, +1).
  for (int i = 0; i < 8; ++i) {
    glm::vec3 sign((i & 1) ? 1.f : -1.f, (i & 2) ? 1.f : -1.f, (i & 4) ? 1.f : -1.f);
    glm::vec3 p = s.center + s.rotation * (sign * s.halfExtents);
    pts.emplace_back(p.x, p.z);
    ymin = std::min(ymin, p.y);
    ymax = std::max(ymax, p.y);
  }
  // The hull passes need the points sorted by x, then by y, which holds world z here.
  std::sort(pts.begin(), pts.end(), [](auto a, auto b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  auto cross = [](glm::vec2 o, glm::vec2 a, glm::vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  // Each pass adds at most one entry per point, so twice the point count holds both.
  std::vector<glm::vec2> hull(pts.size() * 2);
  size_t k = 0;
  // Lower half, left to right. The <= 0 also drops collinear and repeated points, so an unrotated
  // box, whose eight corners fall in pairs on four points, keeps four.
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  // Upper half, back from the second last point. The bound t stops this pass from popping the
  // lower half.
  for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
    hull[k++] = pts[i - 1];
  }
  // The way back ends on the starting point, so its second copy is dropped.
  hull.resize(k > 0 ? k - 1 : 0);
  std::vector<float> verts;
  for (const auto& p : hull) verts.insert(verts.end(), {p.x, 0.0f, p.y});
  return verts;
}

}  // namespace

NavTileData NavTileBuilder::Build(const NavGeometry& geometry, const std::vector<NavObstacleShape>& obstacles,
                                  int tileX, int tileY, const glm::vec3& tileMin,
                                  const glm::vec3& tileMax) const {
  const NavBuildSettings& s = settings_;
  rcContext ctx(false);
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.maxSlope;
  // Height and radius round up and climb rounds down, so the voxel limits are no looser than the
  // agent's. With ch 0.2, a height of 1.9 gives 10 cells and a climb of 0.5 gives 2; with cs 0.3,
  // a radius of 0.5 gives 2.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Square world units become cell counts, rounded down: an area of 2 with cs 0.5 is 2 / 0.25 = 8
  // cells.
  cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
  cfg.mergeRegionArea = static_cast<int>(s.mergeRegionArea / (cfg.cs * cfg.cs));
  cfg.maxVertsPerPoly = 6;
  cfg.tileSize = s.tileSize;
  // The border brings in geometry from around the tile, so erosion and regions at its edge take
  // the neighbours into account. A radius of 2 cells gives a border of 5, and a 64-cell tile
  // becomes 74 wide.
  cfg.borderSize = cfg.walkableRadius + 3;
  cfg.width = cfg.tileSize + cfg.borderSize * 2;
  cfg.height = cfg.tileSize + cfg.borderSize * 2;
  cfg.detailSampleDist = cfg.cs * 6;
  cfg.detailSampleMaxError = cfg.ch * 1;
  cfg.bmin[0] = tileMin.x - cfg.borderSize * cfg.cs;
  cfg.bmin[1] = tileMin.y;
  cfg.bmin[2] = tileMin.z - cfg.borderSize * cfg.cs;
  cfg.bmax[0] = tileMax.x + cfg.borderSize * cfg.cs;
  cfg.bmax[1] = tileMax.y;
  cfg.bmax[2] = tileMax.z + cfg.borderSize * cfg.cs;

  RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return {};

  // Only triangles whose bounds reach the tile's (bordered) area.
  const auto& v = geometry.Vertices();
  const auto& t = geometry.Triangles();
  std::vector<int> tris;
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    float minx = INFINITY, maxx = -INFINITY, minz = INFINITY, maxz = -INFINITY;
    for (int k = 0; k < 3; ++k) {
      const float* p = &v[static_cast<size_t>(t[i + static_cast<size_t>(k)]) * 3];
      minx = std::min(minx, p[0]);
      maxx = std::max(maxx, p[0]);
      minz = std::min(minz, p[2]);
      maxz = std::max(maxz, p[2]);
    }
    // Only x and z are compared, and bounds that just touch stay in. Kept triangles still index
    // the full vertex array.
    if (maxx < cfg.bmin[0] || minx > cfg.bmax[0] || maxz < cfg.bmin[2] || minz > cfg.bmax[2]) continue;
    tris.insert(tris.end(), {t[i], t[i + 1], t[i + 2]});
  }
  if (tris.empty()) return {};
  const int ntris = static_cast<int>(tris.size() / 3);
  // Areas start at 0, the null area, and only triangles within the slope limit are raised to
  // walkable. Steep ones are still rasterized, so they block without carrying anyone.
  std::vector<unsigned char> areas(static_cast<size_t>(ntris), 0);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, v.data(), geometry.VertexCount(), tris.data(), ntris,
                          areas.data());
  if (!rcRasterizeTriangles(&ctx, v.data(), geometry.VertexCount(), tris.data(), areas.data(), ntris, *solid,
                            cfg.walkableClimb)) {
    return {};
  }
  // This filter can make low steps walkable again, so it runs before the two that reject ledges
  // and spans without headroom.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
    return {};
  solid.reset();

  // Obstacles are cut before erosion, so the erosion keeps agents a radius away from them too.
  // Each reaches a step further down, to the floor under one that floats a little above it.
  for (const auto& o : obstacles) {
    if (o.kind == NavObstacleShape::Kind::Cylinder) {
      // Recast wants the cylinder's base, not its centre. Lowering the base and adding the same
      // climb to the height keeps the top in place: centre y 1, height 2 and climb 0.4 give base
      // -0.4, height 2.4 and top 2.
      float base[3] = {o.center.x, o.center.y - o.height * 0.5f - s.agentClimb, o.center.z};
      rcMarkCylinderArea(&ctx, base, o.radius, o.height + s.agentClimb, RC_NULL_AREA, *chf);
    } else {
      float ymin = 0, ymax = 0;
      std::vector<float> hull = BoxFootprint(o, ymin, ymax);
      // Nine floats are three points, the fewest that enclose an area; a box seen from above as a
      // line or a point marks nothing.
      if (hull.size() >= 9) {
        rcMarkConvexPolyArea(&ctx, hull.data(), static_cast<int>(hull.size() / 3), ymin - s.agentClimb, ymax,
                             RC_NULL_AREA, *chf);
      }
    }
  }
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return {};
  // The regions grow from this distance field, so it must be computed after erosion and before
  // them.
  if (!rcBuildDistanceField(&ctx, *chf)) return {};
  if (!rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return {};

  RecastPtr<rcContourSet> contours(rcAllocContourSet());
  if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
    return {};
  if (contours->nconts == 0) return {};
  RecastPtr<rcPolyMesh> mesh(rcAllocPolyMesh());
  if (!mesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *mesh)) return {};
  RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
  if (!detail ||
      !rcBuildPolyMeshDetail(&ctx, *mesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail)) {
    return {};
  }
  if (mesh->npolys == 0) return {};

  // Walkable polygons are area 0 with flag bit 0, so an area mask selects them by bit.
  for (int i = 0; i < mesh->npolys; ++i) {
    // RC_WALKABLE_AREA is 63, and 63 & 15 would set bit 15; mapping it to 0 first gives flag 1.
    // The & 15 keeps the shift within the 16-bit flags.
    if (mesh->areas[i] == RC_WALKABLE_AREA) mesh->areas[i] = 0;
    mesh->flags[i] = static_cast<unsigned short>(1u << (mesh->areas[i] & 15));
  }

  dtNavMeshCreateParams params{};
  params.verts = mesh->verts;
  params.vertCount = mesh->nverts;
  params.polys = mesh->polys;
  params.polyAreas = mesh->areas;
  params.polyFlags = mesh->flags;
  params.polyCount = mesh->npolys;
  params.nvp = mesh->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // Detour takes these in world units, unlike the cell counts in cfg.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentClimb;
  params.tileX = tileX;
  params.tileY = tileY;
  params.tileLayer = 0;
  // The contour step has already taken the border off these bounds, so they are the tile's own and
  // not those in cfg.
  rcVcopy(params.bmin, mesh->bmin);
  rcVcopy(params.bmax, mesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;

  NavTileData out;
  // The arrays are copied into one new block, so mesh and detail can be freed on return.
  if (!dtCreateNavMeshData(&params, &out.data, &out.size)) return {};
  return out;
}

}  // namespace engine
