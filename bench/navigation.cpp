// Navigation on a 100 x 100 m floor with pillars and walls: 200 agents following paths each
// frame, path queries (and the same queries straight on Detour, for reference), carving an
// obstacle and rebuilding the whole surface.
#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/navigation/DetourNavigation.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavTileBuilder.h"
#include "engine/navigation/NavigationService.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/BenchFloor.h"
#include "support/Ratios.h"
#include "support/Sequence.h"

namespace {

using bench::Sequence;

// Measures the engine's navigation on one kind of test floor and sets its path queries against
// plain Detour calls. Arena puts up the floor, boxes and walls first and only then switches Detour
// on, since Point needs a walkable surface to pick from. Each benchmark makes its own Arena, so
// none sees the changes of another. RawDetour builds a second mesh from the same colliders, and
// the two query benchmarks draw their pairs in the same way, which makes their times comparable.
struct Arena {
  engine::Engine engine;
  engine::Navigation* nav = nullptr;
  Sequence random;

  Arena() {
    bench::Floor(engine);
    for (int i = 0; i < 60; ++i)
      bench::SolidBox(engine, {random.Next(5, 95), 1, random.Next(5, 95)}, {2, 2, 2});
    bench::Walls(engine, random);
    nav = &engine.Module<engine::NavigationService>().UseDetour();
  }
  glm::vec3 Point() { return bench::WalkablePoint(*nav, random); }
};

void AgentsFollowingPaths(benchmark::State& state) {
  Arena arena;
  std::vector<engine::NavAgent*> agents;
  for (int i = 0; i < 200; ++i) {
    auto* o = arena.engine.CreateObject("agent");
    o->transform().Position(arena.Point());
    auto* a = o->AddComponent<engine::NavAgent>();
    a->speed = 3.5f;
    a->SetDestination(arena.Point());
    agents.push_back(a);
  }
  int64_t replans = 0;
  for (auto _ : state) {
    arena.engine.Step(1.0f / 60.0f);
    for (auto* a : agents) {
      // An agent gets a new goal only when it has no path and none is pending; without the second
      // test, an agent still waiting would be given another goal each frame. The first goals, set
      // before the loop, are not counted as replans.
      if (!a->HasPath() && !a->PathPending()) {
        a->SetDestination(arena.Point());
        ++replans;
      }
    }
  }
  state.counters["replans_per_frame"] =
      benchmark::Counter(static_cast<double>(replans) / static_cast<double>(state.iterations()));
}
BENCHMARK(AgentsFollowingPaths)->Unit(benchmark::kMicrosecond);

void PathQueries(benchmark::State& state) {
  Arena arena;
  std::vector<std::pair<glm::vec3, glm::vec3>> pairs;
  // Pairs are drawn before the loop, so the search for walkable points is not timed.
  for (int i = 0; i < 10000; ++i) pairs.emplace_back(arena.Point(), arena.Point());
  engine::NavPath path;
  int64_t complete = 0;
  for (auto _ : state) {
    for (const auto& [from, to] : pairs) {
      arena.nav->CalculatePath(from, to, engine::NavAreas::kAll, path);
      complete += path.status == engine::NavPathStatus::Complete ? 1 : 0;
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pairs.size()));
  // The share lies between 0 and 1. The literal 10000 has to follow the number of pairs drawn
  // above.
  state.counters["complete_share"] =
      benchmark::Counter(static_cast<double>(complete) / static_cast<double>(state.iterations() * 10000));
}
BENCHMARK(PathQueries)->Unit(benchmark::kMillisecond);

// A Detour mesh of the arena's tiles, built with the default settings the way the engine lays
// tiles out, and the calls a path query makes, on buffers made once.
class RawDetour {
 public:
  explicit RawDetour(engine::Engine& engine) {
    const engine::NavBuildSettings settings;
    const engine::NavGeometry geometry =
        engine::NavGeometry::FromColliders(engine.Module<engine::PhysicsWorld>(), engine::LayerMask::kAll);
    // Pads the bounds by 1 m below and above only; the tile grid starts exactly at the lowest x
    // and z of the geometry.
    const glm::vec3 origin = geometry.Min() - glm::vec3(0, 1, 0);
    const glm::vec3 top = geometry.Max() + glm::vec3(0, 1, 0);
    // Tile side in metres: cells per tile times cell size. Were these 64 and 0.25, a tile would be
    // 16 m and a floor of 100 m would need 7 tiles each way, as 6.25 is rounded up.
    const float tile = static_cast<float>(settings.tileSize) * settings.cellSize;
    const int across = std::max(1, static_cast<int>(std::ceil((top.x - origin.x) / tile)));
    const int deep = std::max(1, static_cast<int>(std::ceil((top.z - origin.z) / tile)));
    // Finds the smallest power of two that holds all tiles: 7 x 7 = 49 tiles give 6 bits, so 64
    // tiles and 1 << 16 polygons per tile. Tile and polygon bits add up to 22, which leaves 10 of
    // a 32-bit Detour reference for the salt, the fewest that init accepts. The cap of 14 keeps at
    // least 8 bits for polygons.
    int bits = 0;
    while ((1 << bits) < across * deep) ++bits;
    bits = std::min(bits, 14);
    dtNavMeshParams params{};
    params.orig[0] = origin.x;
    params.orig[1] = origin.y;
    params.orig[2] = origin.z;
    params.tileWidth = params.tileHeight = tile;
    params.maxTiles = 1 << bits;
    params.maxPolys = 1 << (22 - bits);
    mesh_ = dtAllocNavMesh();
    query_ = dtAllocNavMeshQuery();
    // The mesh comes first because the query keeps a pointer to it. The query's pool of 8192 nodes
    // limits how far one search can spread.
    mesh_->init(&params);
    query_->init(mesh_, 8192);
    const engine::NavTileBuilder builder(settings);
    for (int z = 0; z < deep; ++z) {
      for (int x = 0; x < across; ++x) {
        const glm::vec3 lo =
            origin + glm::vec3(static_cast<float>(x) * tile, 0, static_cast<float>(z) * tile);
        // Every tile spans the full padded height; only x and z change from tile to tile.
        const glm::vec3 hi{lo.x + tile, top.y, lo.z + tile};
        engine::NavTileData data = builder.Build(geometry, {}, x, z, lo, hi);
        // With DT_TILE_FREE_DATA the mesh owns the buffer once addTile succeeds and frees it with
        // the tile. After a failure the buffer is still ours and is freed here. A tile without
        // data is skipped.
        if (data.data != nullptr &&
            dtStatusFailed(mesh_->addTile(data.data, data.size, DT_TILE_FREE_DATA, 0, nullptr)))
          dtFree(data.data);
      }
    }
    // Detour passes a polygon only if it shares a flag with the include mask, so this admits every
    // polygon that has at least one flag set.
    filter_.setIncludeFlags(0xFFFF);
    filter_.setExcludeFlags(0);
    // Half extents of the box in which the nearest polygon is sought: an agent radius of 0.5 gives
    // 1 m to each side, while 0.2 is raised to the minimum of 0.5 m.
    const float across2 = std::max(settings.agentRadius * 2, 0.5f);
    extents_[0] = extents_[2] = across2;
    extents_[1] = settings.agentHeight;
  }
  // The query goes first, as it refers to the mesh.
  ~RawDetour() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
  }
  // A copy would hold the same raw pointers and free them a second time.
  RawDetour(const RawDetour&) = delete;
  RawDetour& operator=(const RawDetour&) = delete;

  // Gives the number of corners on the straightened path, or 0 when either end has no polygon
  // nearby or no corridor is found. If the goal can't be reached, Detour returns the corridor to
  // the closest polygon it found, so a result above 0 does not prove that the goal was reached.
  int Path(const glm::vec3& from, const glm::vec3& to) {
    dtPolyRef start = 0, end = 0;
    float startPos[3], endPos[3];
    query_->findNearestPoly(&from.x, extents_, &filter_, &start, startPos);
    query_->findNearestPoly(&to.x, extents_, &filter_, &end, endPos);
    if (start == 0 || end == 0) return 0;
    int count = 0;
    query_->findPath(start, end, startPos, endPos, &filter_, polys_.data(), &count,
                     static_cast<int>(polys_.size()));
    if (count == 0) return 0;
    int corners = 0;
    // Detour takes the capacity in corners, not floats, hence the division by 3: 768 floats hold
    // 256 corners.
    query_->findStraightPath(startPos, endPos, polys_.data(), count, corners_.data(), nullptr, nullptr,
                             &corners, static_cast<int>(corners_.size() / 3));
    return corners;
  }

 private:
  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  dtQueryFilter filter_;
  float extents_[3] = {0, 0, 0};
  std::vector<dtPolyRef> polys_ = std::vector<dtPolyRef>(1024);
  std::vector<float> corners_ = std::vector<float>(256 * 3);
};

void RawDetourPathQueries(benchmark::State& state) {
  Arena arena;
  std::vector<std::pair<glm::vec3, glm::vec3>> pairs;
  for (int i = 0; i < 10000; ++i) pairs.emplace_back(arena.Point(), arena.Point());
  RawDetour detour(arena.engine);
  int64_t corners = 0;
  for (auto _ : state) {
    for (const auto& [from, to] : pairs) corners += detour.Path(from, to);
  }
  // Uses the sum, so the compiler cannot drop the queries as having no effect.
  benchmark::DoNotOptimize(corners);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pairs.size()));
}
BENCHMARK(RawDetourPathQueries)->Unit(benchmark::kMillisecond);

void CarvingObstacleMoved(benchmark::State& state) {
  Arena arena;
  auto* o = arena.engine.CreateObject("crate");
  auto* obstacle = o->AddComponent<engine::NavObstacle>();
  obstacle->size = {2, 2, 2};
  obstacle->carving = true;
  float x = 20;
  for (auto _ : state) {
    // Runs 23, 26 and so on up to 83, then back to 20. Each step of 3 m is longer than the 2 m
    // box, so the old and new footprints never overlap.
    x = x > 80 ? 20 : x + 3;
    o->transform().Position({x, 1, 50});
    arena.engine.Step(1.0f / 60.0f);
  }
}
BENCHMARK(CarvingObstacleMoved)->Unit(benchmark::kMicrosecond);

void WholeSurfaceRebuild(benchmark::State& state) {
  Arena arena;
  for (auto _ : state) arena.nav->Rebuild();
}
BENCHMARK(WholeSurfaceRebuild)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(
      argc, argv,
      {{"10,000 path queries / the same on raw Detour", "PathQueries", "RawDetourPathQueries", 1.1}});
}
