#pragma once
// A grid recipe of a blueprint: which item lies in which cell of the station's grid, and how
// many. Cells are laid out in rows; a cell's place in row-major order over all rows is the slot
// of the grid it is matched against. A cell counts as an input only with an item and an amount
// above 0.
#include <cstdint>
#include <memory>
#include <vector>

namespace Velkin::Pallimor {

class InventoryItemBase;

struct CraftingBlueprintLayout {
  struct Cell {
    // Where a tapped inventory item is put in the station grid; expected to equal the cell's
    // row-major place.
    int32_t index = 0;
    std::shared_ptr<InventoryItemBase> item;
    int32_t amount = 0;
    bool IsInput() const { return item != nullptr && amount > 0; }
  };
  struct Row {
    int32_t index = 0;  // not read
    std::vector<Cell> columns;
  };

  // Calls f(place, cell) for every cell in row-major order.
  template <class F>
  void ForEachCell(F&& f) const {
    uint32_t place = 0;
    for (const Row& row : rows) {
      for (const Cell& cell : row.columns) f(place++, cell);
    }
  }
  // The number of input cells.
  uint32_t InputCellCount() const {
    uint32_t n = 0;
    ForEachCell([&n](uint32_t, const Cell& cell) { n += cell.IsInput() ? 1 : 0; });
    return n;
  }

  int32_t ID = 0;
  bool enabled = true;  // disabled layouts are skipped everywhere
  std::vector<Row> rows;
};

}  // namespace Velkin::Pallimor
