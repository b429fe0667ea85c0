#pragma once
// Sizes its own rectangle to what its content asks (its layout group's preferred size, or its
// layout element's), along each axis set to the preferred size; a scroll view's content grows
// with its rows this way. Runs with the layout, after every frame's late step and at once
// through SetLayout or Canvas::ForceUpdateCanvases.
#include <cstdint>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

namespace engine {

enum class FitMode : int32_t { Unconstrained = 0, PreferredSize = 2 };

class ContentSizeFitter : public Component {
 public:
  static void Describe(TypeDescription& t);

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayout();
  void OnLateFrame() override { SetLayout(); }
};

}  // namespace engine
