/*
 * Adds mouse movement to running yaw and pitch totals, averages the recent totals and applies the
 * clamped averages to the rotation saved in OnBegin. Starting from that saved rotation on each
 * frame keeps errors from building up.
 */
#include "player/SmoothMouse.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"

ENGINE_REGISTER(SmoothMouse);

void SmoothMouse::Describe(engine::TypeDescription& t) {
  t.Field("axes", &SmoothMouse::axes);
  t.Field("sensitivityX", &SmoothMouse::sensitivityX);
  t.Field("sensitivityY", &SmoothMouse::sensitivityY);
  t.Field("minimumX", &SmoothMouse::minimumX);
  t.Field("maximumX", &SmoothMouse::maximumX);
  t.Field("minimumY", &SmoothMouse::minimumY);
  t.Field("maximumY", &SmoothMouse::maximumY);
  t.Field("frameCounter", &SmoothMouse::frameCounter);
}

float SmoothMouse::ClampAngle(float angle, float min, float max) {
  return engine::math::Clamp(std::fmod(angle, 360.0f), min, max);
}

void SmoothMouse::OnBegin() {
  if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) body->freezeRotation = true;
  originalRotation = transform().LocalRotation();
}

float SmoothMouse::Smoothed(std::vector<float>& history, float sum) const {
  history.push_back(sum);
  // The entry is dropped on reaching the limit, so 20 keeps at most 19 totals. A limit of 1 or
  // less empties the history each time and yields 0.
  if (static_cast<float>(history.size()) >= frameCounter) history.erase(history.begin());
  float total = 0;
  for (float value : history) total += value;
  return history.empty() ? 0.0f : total / static_cast<float>(history.size());
}

void SmoothMouse::OnFrame() {
  auto& input = engine().Module<engine::Input>();
  glm::quat rotation = originalRotation;
  if (axes != RotationAxes::MouseY) {
    rotationX += input.GetAxis("Mouse X") * sensitivityX;
    // Only the average is clamped; rotationX itself keeps growing past the limits.
    rotAverageX = ClampAngle(Smoothed(rotArrayX, rotationX), minimumX, maximumX);
    rotation = rotation * engine::math::AngleAxis(rotAverageX, engine::math::kUp);
  }
  if (axes != RotationAxes::MouseX) {
    rotationY += input.GetAxis("Mouse Y") * sensitivityY;
    rotAverageY = ClampAngle(Smoothed(rotArrayY, rotationY), minimumY, maximumY);
    // Multiplied after the yaw, so the pitch tilts around the already turned sideways axis.
    rotation = rotation * engine::math::AngleAxis(rotAverageY, -engine::math::kRight);
  }
  transform().LocalRotation(rotation);
}
