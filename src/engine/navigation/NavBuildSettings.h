#pragma once
// How the surface is voxelised and which agent it is built for (world units and degrees).
namespace engine {

struct NavBuildSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentClimb = 0.4f;
  float maxSlope = 45.0f;
  float cellSize = 0.2f;
  float cellHeight = 0.1f;
  int tileSize = 32;           // cells along a tile's side
  float minRegionArea = 2.0f;  // square units; smaller islands are dropped
  float mergeRegionArea = 20.0f;
};

}  // namespace engine
