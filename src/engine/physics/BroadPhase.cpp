/*
 * Finds the pairs of boxes that overlap without testing every box against every other. Boxes are
 * sorted into a hashed grid and compared within each shared cell, while those covering too many
 * cells stay out of it and are compared with the whole list. Each pair comes out once, lower index
 * first, in sorted order.
 */
#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace engine {
namespace {

constexpr int64_t kMaxCellsPerBox = 64;

struct CellRange {
  int64_t lo[3];
  int64_t hi[3];
};

// Adding 1048576 makes a cell number non-negative. Pairs holds numbers to ±1000000, so the sum
// lies between 48576 and 2048576, below 2097152, and distinct cells get distinct keys.
int64_t CellKey(int64_t x, int64_t y, int64_t z) {
  // 21 bits per axis, enough for any scene within a million cells of the origin.
  auto part = [](int64_t v) { return static_cast<uint64_t>(v + (1 << 20)) & 0x1FFFFF; };
  return static_cast<int64_t>((part(x) << 42) | (part(y) << 21) | part(z));
}

}  // namespace

std::vector<std::pair<int, int>> BroadPhase::Pairs(const std::vector<Aabb>& bounds) {
  std::vector<std::pair<int, int>> out;
  const int n = static_cast<int>(bounds.size());
  if (n < 2) return out;

  // Cell size: twice the median box extent, so a typical box spans a few cells.
  std::vector<float> extents;
  extents.reserve(bounds.size());
  for (const auto& b : bounds) {
    glm::vec3 e = b.max - b.min;
    float largest = std::max({e.x, e.y, e.z});
    extents.push_back(std::isfinite(largest) ? largest : 0.0f);
  }
  std::nth_element(extents.begin(), extents.begin() + n / 2, extents.end());
  // Extents 1, 1, 2, 10 pick index 2, so the cell is 4. The lower bound prevents a zero divisor
  // when most boxes are points.
  const float cell = std::clamp(extents[static_cast<size_t>(n / 2)] * 2.0f, 0.25f, 64.0f);

  std::vector<CellRange> ranges(bounds.size());
  std::vector<int> oversized;
  std::vector<bool> is_oversized(bounds.size(), false);
  std::unordered_map<int64_t, std::vector<int>> cells;
  for (int i = 0; i < n; ++i) {
    CellRange& r = ranges[static_cast<size_t>(i)];
    const Aabb& b = bounds[static_cast<size_t>(i)];
    bool finite = true;
    for (int a = 0; a < 3; ++a) finite = finite && std::isfinite(b.min[a]) && std::isfinite(b.max[a]);
    if (!finite) {
      r = CellRange{{1, 1, 1}, {0, 0, 0}};  // in no cell, so in no pair
      continue;
    }
    double count = 1;
    for (int a = 0; a < 3; ++a) {
      // Far-away coordinates share cells; their pairs are still checked box against box.
      r.lo[a] = static_cast<int64_t>(std::clamp(std::floor(b.min[a] / cell), -1e6f, 1e6f));
      r.hi[a] = static_cast<int64_t>(std::clamp(std::floor(b.max[a] / cell), -1e6f, 1e6f));
      count *= static_cast<double>(r.hi[a] - r.lo[a] + 1);
    }
    // A box over 4×4×4 = 64 cells still enters the grid; one over 5×4×4 = 80 does not.
    if (count > static_cast<double>(kMaxCellsPerBox)) {
      oversized.push_back(i);
      is_oversized[static_cast<size_t>(i)] = true;
      continue;
    }
    for (int64_t x = r.lo[0]; x <= r.hi[0]; ++x)
      for (int64_t y = r.lo[1]; y <= r.hi[1]; ++y)
        for (int64_t z = r.lo[2]; z <= r.hi[2]; ++z) cells[CellKey(x, y, z)].push_back(i);
  }

  for (const auto& [key, members] : cells) {
    for (size_t p = 0; p < members.size(); ++p) {
      for (size_t q = p + 1; q < members.size(); ++q) {
        int i = members[p], j = members[q];
        // With x cells 0..2 and 1..3 and the same y and z, the first shared cell is x = 1, so the
        // pair is skipped at x = 2.
        const CellRange &ri = ranges[static_cast<size_t>(i)], &rj = ranges[static_cast<size_t>(j)];
        // Report the pair only in the first cell both share.
        if (CellKey(std::max(ri.lo[0], rj.lo[0]), std::max(ri.lo[1], rj.lo[1]),
                    std::max(ri.lo[2], rj.lo[2])) != key) {
          continue;
        }
        if (bounds[static_cast<size_t>(i)].Overlaps(bounds[static_cast<size_t>(j)])) {
          out.emplace_back(std::min(i, j), std::max(i, j));
        }
      }
    }
  }
  for (int i : oversized) {
    for (int j = 0; j < n; ++j) {
      // Two oversized boxes would meet twice in this loop, so only the lower index reports them.
      if (j == i || (is_oversized[static_cast<size_t>(j)] && j < i)) continue;
      if (bounds[static_cast<size_t>(i)].Overlaps(bounds[static_cast<size_t>(j)])) {
        out.emplace_back(std::min(i, j), std::max(i, j));
      }
    }
  }
  // The hash map's iteration order is unspecified; sorting makes the result independent of it.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace engine
