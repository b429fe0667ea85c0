#pragma once
// A smoothed mouse look for desktop testing: each frame the view turns by the average of the
// last mouse positions, so one step of the mouse is spread over the following frames.
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class SmoothMouse : public engine::Component {
 public:
  enum class RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };

  static void Describe(engine::TypeDescription& t);
  void OnBegin() override;
  void OnFrame() override;

  // The angle modulo 360 (sign kept), then clamped.
  static float ClampAngle(float angle, float min, float max);

  RotationAxes axes = RotationAxes::MouseXAndY;
  float sensitivityX = 15;
  float sensitivityY = 15;
  float minimumX = -360;
  float maximumX = 360;
  float minimumY = -60;
  float maximumY = 60;
  // A history reaching this many entries drops its oldest.
  float frameCounter = 20;

  float rotationX = 0;
  float rotationY = 0;
  std::vector<float> rotArrayX;
  std::vector<float> rotArrayY;
  float rotAverageX = 0;
  float rotAverageY = 0;
  glm::quat originalRotation{1, 0, 0, 0};

 private:
  float Smoothed(std::vector<float>& history, float sum) const;
};
