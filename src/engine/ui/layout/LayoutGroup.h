#pragma once
// Base of the groups that place their children's rectangles: padding, the children that take
// part (active, with a rectangle, not ignoring layout), and the alignment of the block of
// children in the free space. Layout runs after every frame's late step, and at once through
// SetLayout or Canvas::ForceUpdateCanvases.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct RectOffset {
  int32_t left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  static void Describe(TypeDescription& t);

  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  virtual void SetLayout() = 0;
  // The size the children need, padding included.
  virtual glm::vec2 PreferredSize() = 0;

  void OnLateFrame() override { SetLayout(); }

  // The size a rectangle asks for: its layout element's preferred size where it gives one, else
  // what its own layout group needs, else its current size; raised to the element's minimum.
  static glm::vec2 PreferredOf(RectTransform& rect);

 protected:
  std::vector<RectTransform*> Children() const;
  // The child's flexible size along an axis (0: width, 1: height); 0 when it has none.
  static float FlexibleOf(RectTransform& child, int axis);
  // Places `child` with its top-left corner at `topLeft` (from this rectangle's top-left,
  // y downwards) and the given size.
  static void Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size);
  glm::vec2 AlignmentShare() const;
};

template <>
struct FieldCodec<RectOffset> {
  static bool Read(const Json& j, RectOffset& out, ReferenceResolver&) {
    if (!j.is_array() || j.size() != 4) return false;
    for (const auto& e : j)
      if (!e.is_number_integer()) return false;
    out = {j[0].get<int32_t>(), j[1].get<int32_t>(), j[2].get<int32_t>(), j[3].get<int32_t>()};
    return true;
  }
  static Json Write(const RectOffset& o, ReferenceResolver&) {
    return Json::array({o.left, o.right, o.top, o.bottom});
  }
};

}  // namespace engine
