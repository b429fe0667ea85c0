#pragma once
// One row of a container's fill table: how many places to fill, and how likely that is.
#include <cstdint>

#include "engine/FieldCodec.h"

namespace Tessaro::Inventory {

struct CellChance {
  int32_t numberCells = 0;
  float probabilityWeight = 0;
};

}  // namespace Tessaro::Inventory

namespace engine {

// In documents: {"numberCells": 1, "probabilityWeight": 3}.
template <>
struct FieldCodec<Tessaro::Inventory::CellChance> {
  static bool Read(const Json& j, Tessaro::Inventory::CellChance& out, ReferenceResolver&) {
    if (!j.is_object()) return false;
    out.numberCells = j.value("numberCells", 0);
    out.probabilityWeight = j.value("probabilityWeight", 0.0f);
    return true;
  }
  static Json Write(const Tessaro::Inventory::CellChance& row, ReferenceResolver&) {
    return Json{{"numberCells", row.numberCells}, {"probabilityWeight", row.probabilityWeight}};
  }
};

}  // namespace engine
