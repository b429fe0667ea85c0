#pragma once
// Builds one tile of a tiled Detour mesh with Recast: voxelise the geometry around the tile, cut
// out the carving obstacles (grown by the agent radius), and turn what is left into polygons.
#include <glm/glm.hpp>
#include <vector>

#include "engine/navigation/NavBuildSettings.h"
#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavObstacleShape.h"

namespace engine {

struct NavTileData {
  unsigned char* data = nullptr;  // dtAlloc'ed; the mesh frees it once added
  int size = 0;
};

class NavTileBuilder {
 public:
  explicit NavTileBuilder(const NavBuildSettings& settings) : settings_(settings) {}

  // Empty data when the tile holds no walkable surface.
  NavTileData Build(const NavGeometry& geometry, const std::vector<NavObstacleShape>& obstacles, int tileX,
                    int tileY, const glm::vec3& tileMin, const glm::vec3& tileMax) const;

 private:
  NavBuildSettings settings_;
};

}  // namespace engine
