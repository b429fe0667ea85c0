#pragma once
// A fixed neighbour base: the layout "NeighborBuildings/Building<N>/Step<M>" built at the first
// frame (roof groups, walls with their roofs, furniture with its containers' names, floors),
// with the walls and furniture grouped by room.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "locations/neighbor/Location.h"
#include "locations/neighbor/LocationRoom.h"
#include "locations/neighbor/NeighborPieces.h"

class NeighborLocationController : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  // The number of layouts under "NeighborBuildings/Building1".
  static int32_t GetCountLocations();

  void OnBegin() override;
  // Reads the layout into Location; none when it is missing or does not read.
  void LoadFile();
  void CreateLocation();

  int32_t BuildingNumber = 0;
  int32_t StepNumber = 0;
  std::optional<::Location> Location;
  NeighborPieces::RoofGroups Roofs;
  // By the roof groups' order in the layout; a group's number finds its room.
  std::vector<LocationRoom> Rooms;
  std::vector<engine::Ref<engine::GameObject>> Items;

 private:
  // The room of roof group `number`; none, with a log line, for a number without a group.
  LocationRoom* Room(int32_t number, const char* what);
  std::map<int32_t, size_t> roomOfGroup_;
};
