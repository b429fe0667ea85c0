#pragma once
// One cell of the home grid, or one wall place when its side is meant. The grid and its cell
// objects share one Cell per place; a built item or a roof branch keeps its own copy (Clone).
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string_view>

class Cell {
 public:
  // The side a wall stands on; stored by name.
  enum class Positions : int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };

  static std::string_view PositionName(Positions position);
  // Nothing for a text that names no side.
  static std::optional<Positions> ParsePosition(std::string_view name);

  Cell() = default;
  Cell(int32_t mapI, int32_t mapJ);
  Cell(int32_t mapI, int32_t mapJ, Positions position);
  // A grid cell at its world centre, on side Right.
  Cell(float posX, float posY, float posZ, int32_t mapI, int32_t mapJ);

  int32_t MapI() const { return mapI; }
  void MapI(int32_t value) { mapI = value; }
  int32_t MapJ() const { return mapJ; }
  void MapJ(int32_t value) { mapJ = value; }
  Positions Position() const { return position; }
  void Position(Positions value) { position = value; }
  float PosX() const { return posX; }
  void PosX(float value) { posX = value; }
  float PosY() const { return posY; }
  void PosY(float value) { posY = value; }
  float PosZ() const { return posZ; }
  void PosZ(float value) { posZ = value; }
  float DeltaX() const { return deltaX; }
  void DeltaX(float value) { deltaX = value; }
  float DeltaZ() const { return deltaZ; }
  void DeltaZ(float value) { deltaZ = value; }

  // Where a wall on this side stands, from the cell centre.
  glm::vec3 DeltaPosition() const;
  // How a wall on this side is turned (Euler angles, degrees).
  glm::vec3 DeltaRotation() const;

  std::shared_ptr<Cell> Clone() const { return std::make_shared<Cell>(*this); }

  int32_t mapI = 0;
  int32_t mapJ = 0;
  Positions position = Positions::Left;
  float posX = 0;
  float posY = 0;
  float posZ = 0;
  float deltaX = 0;
  float deltaZ = 0;
  bool isPlacedSomeResource = false;
};
