#pragma once
// The screen classes the interface corrects for, on the main display's rendering size.
#include <glm/glm.hpp>

class ScreenShape {
 public:
  // The reduction of (rendering height, rendering width).
  static glm::vec2 Reduction();
  // At least twice as wide as high.
  static bool Wide();
  // Exactly 4:3.
  static bool FourByThree();
};
