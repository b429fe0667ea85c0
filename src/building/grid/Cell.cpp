/*
 * Converts sides to and from their saved names, and gives the offset and turn of a wall standing
 * on a side. Both conversions use one name table, indexed by the enum's value.
 */
#include "building/grid/Cell.h"

#include <array>

namespace {
// The order must match the values of Positions, since the index is the value.
constexpr std::array<std::string_view, 4> kPositionNames{"Left", "Right", "Top", "Bottom"};
}  // namespace

std::string_view Cell::PositionName(Positions position) {
  // A negative value becomes a huge index here, so the one bound check covers both ends.
  const auto index = static_cast<size_t>(position);
  return index < kPositionNames.size() ? kPositionNames[index] : std::string_view();
}

std::optional<Cell::Positions> Cell::ParsePosition(std::string_view name) {
  for (size_t i = 0; i < kPositionNames.size(); ++i) {
    if (kPositionNames[i] == name) return static_cast<Positions>(i);
  }
  return std::nullopt;
}

Cell::Cell(int32_t mapI, int32_t mapJ) : mapI(mapI), mapJ(mapJ) {}

Cell::Cell(int32_t mapI, int32_t mapJ, Positions position) : mapI(mapI), mapJ(mapJ), position(position) {}

Cell::Cell(float posX, float posY, float posZ, int32_t mapI, int32_t mapJ)
    : mapI(mapI), mapJ(mapJ), position(Positions::Right), posX(posX), posY(posY), posZ(posZ) {}

// The offset runs from the cell centre to its edge, so the half sizes must be set first. With
// deltaX 2, Left gives x = -2 and Right x = 2.
glm::vec3 Cell::DeltaPosition() const {
  switch (position) {
    case Positions::Left: return {-deltaX, 0, 0};
    case Positions::Right: return {deltaX, 0, 0};
    case Positions::Top: return {0, 0, deltaZ};
    case Positions::Bottom: return {0, 0, -deltaZ};
  }
  return {0, 0, 0};
}

glm::vec3 Cell::DeltaRotation() const {
  switch (position) {
    case Positions::Left: return {0, 90, 0};
    case Positions::Right: return {0, -90, 0};
    case Positions::Top: return {0, 180, 0};
    case Positions::Bottom: return {0, 0, 0};
  }
  return {0, 0, 0};
}
