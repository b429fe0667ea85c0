#pragma once
// The navigation surface on Recast/Detour: a tiled mesh built from the walkable geometry that a
// source hands over (the scene's colliders, usually). Carving obstacles rebuild only the tiles
// they touch, at the next Update; Rebuild asks the source again and builds every tile.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "engine/navigation/NavBuildSettings.h"
#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavTileBuilder.h"
#include "engine/navigation/Navigation.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

class DetourNavigation final : public Navigation {
 public:
  using GeometrySource = std::function<NavGeometry()>;

  DetourNavigation(const NavBuildSettings& settings, GeometrySource source);
  ~DetourNavigation() override;

  const NavBuildSettings& Settings() const { return settings_; }
  int TileCount() const;
  int TilesBuilt() const { return tiles_built_; }  // since creation, for tests and benchmarks

  std::optional<NavHit> SamplePosition(const glm::vec3& point, float maxDistance, uint32_t areaMask) override;
  bool CalculatePath(const glm::vec3& from, const glm::vec3& to, uint32_t areaMask, NavPath& path) override;
  glm::vec3 MoveAlongSurface(const glm::vec3& from, const glm::vec3& to, uint32_t areaMask) override;
  bool Raycast(const glm::vec3& from, const glm::vec3& to, uint32_t areaMask, NavHit& hit) override;
  ObstacleId AddObstacle(const NavObstacleShape& shape) override;
  void MoveObstacle(ObstacleId id, const NavObstacleShape& shape) override;
  void RemoveObstacle(ObstacleId id) override;
  void Update() override;
  void Rebuild() override;
  uint64_t Version() const override { return version_; }

 private:
  using Tile = std::pair<int, int>;
  struct MeshDeleter {
    void operator()(dtNavMesh* mesh) const;
    void operator()(dtNavMeshQuery* query) const;
  };

  void BuildTile(int tx, int tz);
  void MarkTiles(const NavObstacleShape& o);
  // How far from a path's ends or a ray's start the surface is looked for.
  glm::vec3 PlacementExtents() const;

  NavBuildSettings settings_;
  GeometrySource source_;
  NavTileBuilder builder_;
  NavGeometry geometry_;
  std::unique_ptr<dtNavMesh, MeshDeleter> mesh_;
  std::unique_ptr<dtNavMeshQuery, MeshDeleter> query_;
  glm::vec3 origin_{0};
  glm::vec3 top_{0};
  float tile_world_ = 0;
  int tiles_x_ = 0;
  int tiles_z_ = 0;
  std::map<ObstacleId, NavObstacleShape> obstacles_;
  ObstacleId next_obstacle_ = 1;
  std::set<Tile> dirty_;
  int tiles_built_ = 0;
  uint64_t version_ = 1;
};

}  // namespace engine
