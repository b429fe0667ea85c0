#pragma once
// The texture weights of part of a terrain: for each texel (x, y) one weight per texture layer,
// x running across the width. Weights of a texel usually add up to 1.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Alphamaps {
 public:
  Alphamaps() = default;
  // Negative sizes are taken as 0.
  Alphamaps(int32_t width, int32_t height, int32_t layers);

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  int32_t Layers() const { return layers_; }
  bool Contains(int32_t x, int32_t y, int32_t layer) const {
    return x >= 0 && y >= 0 && layer >= 0 && x < width_ && y < height_ && layer < layers_;
  }
  // Outside reads 0.
  float At(int32_t x, int32_t y, int32_t layer) const {
    return Contains(x, y, layer) ? weights_[Index(x, y, layer)] : 0;
  }
  // Outside is ignored.
  void Set(int32_t x, int32_t y, int32_t layer, float weight) {
    if (Contains(x, y, layer)) weights_[Index(x, y, layer)] = weight;
  }

  friend bool operator==(const Alphamaps&, const Alphamaps&) = default;

 private:
  std::size_t Index(int32_t x, int32_t y, int32_t layer) const {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) *
               static_cast<std::size_t>(layers_) +
           static_cast<std::size_t>(layer);
  }

  int32_t width_ = 0;
  int32_t height_ = 0;
  int32_t layers_ = 0;
  std::vector<float> weights_;
};

}  // namespace engine
