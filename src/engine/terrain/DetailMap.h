#pragma once
// A grid of whole numbers over part of a terrain: how many detail objects (grass, flowers) stand
// in each cell of one detail layer. Cells are read and written at (x, y), x running across the
// width.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class DetailMap {
 public:
  DetailMap() = default;
  // Negative sizes are taken as 0.
  DetailMap(int32_t width, int32_t height);

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  bool Contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // Outside the grid reads 0.
  int32_t At(int32_t x, int32_t y) const { return Contains(x, y) ? cells_[Index(x, y)] : 0; }
  // Outside the grid is ignored.
  void Set(int32_t x, int32_t y, int32_t density) {
    if (Contains(x, y)) cells_[Index(x, y)] = density;
  }
  bool AnyAbove(int32_t density) const;

  friend bool operator==(const DetailMap&, const DetailMap&) = default;

 private:
  std::size_t Index(int32_t x, int32_t y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
  }

  int32_t width_ = 0;
  int32_t height_ = 0;
  std::vector<int32_t> cells_;
};

}  // namespace engine
