#pragma once
// The base the raiders tip the player off about: one of seven layouts, never the one drawn last,
// kept under "BuildingNumberRaiders" for as long as that location exists. The first visit
// chooses the loot afresh; later visits leave the restored contents to option 0. The floors,
// carpets and gardens are built first and the navigation surface rebuilt over them, then walls
// (their work points moved onto the surface) and the rest of the furniture.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"
#include "locations/neighbor/Location.h"
#include "locations/neighbor/NeighborPieces.h"

namespace engine {
class NavMeshSurface;
}

class NeighborLocationFromRaiders : public engine::Component {
 public:
  static constexpr int32_t kLayouts = 7;
  static constexpr std::string_view kBuildingKey = "BuildingNumberRaiders";
  static constexpr std::string_view kPreviousKey = "prevRaiderLocationNumber";
  // The "Big_box" pieces take the loot options 1..4 in turn.
  static constexpr int32_t kBigBoxOptions = 4;

  static void Describe(engine::TypeDescription& t);

  // The stored layout (a number without a layout draws anew), read and built.
  void OnBegin() override;

  // A draw of 0..6 that differs from "prevRaiderLocationNumber", stored there.
  static int32_t GetRandomLocationNumber();
  static void SaveLocationNumber(int32_t number);
  // None, with a log line, for a missing layout or one that does not read.
  static std::optional<::Location> GetLocationFile(int32_t number);
  void BuildLocation(const ::Location& layout, bool isFirstTime);

  const std::optional<::Location>& Location() const { return _location; }

  NeighborPieces::RoofGroups _roofs;
  int32_t _buildingNumber = -1;
  bool _isFirstTime = false;
  engine::Ref<engine::NavMeshSurface> Surface;

 private:
  static bool HasLayout(int32_t number);
  std::optional<::Location> _location;
};
