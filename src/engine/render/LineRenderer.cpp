/*
 * Holds a line's points and describes them along with its widths and colours. PositionCount()
 * sizes the list first, since SetPosition() never grows it.
 */
#include "engine/render/LineRenderer.h"

#include "engine/Diagnostics.h"

namespace engine {

void LineRenderer::Describe(TypeDescription& t) {
  Renderer::Describe(t);
  t.Field("useWorldSpace", &LineRenderer::useWorldSpace);
  t.Field("startWidth", &LineRenderer::startWidth);
  t.Field("endWidth", &LineRenderer::endWidth);
  t.Field("startColor", &LineRenderer::startColor);
  t.Field("endColor", &LineRenderer::endColor);
  t.Field("positions", &LineRenderer::positions_);
}
ENGINE_REGISTER(LineRenderer);

void LineRenderer::PositionCount(int32_t count) {
  // A negative count empties the list instead of turning into a huge unsigned size; shrinking
  // drops points from the end.
  positions_.resize(count < 0 ? 0 : static_cast<size_t>(count));
}

void LineRenderer::SetPosition(int32_t index, const glm::vec3& position) {
  if (index < 0 || index >= PositionCount()) {
    Report(LogLevel::Warning, "line renderer: no position " + std::to_string(index));
    return;
  }
  positions_[static_cast<size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int32_t index) const {
  // An index out of range yields the origin without a warning, unlike SetPosition().
  if (index < 0 || index >= PositionCount()) return {0, 0, 0};
  return positions_[static_cast<size_t>(index)];
}

}  // namespace engine
