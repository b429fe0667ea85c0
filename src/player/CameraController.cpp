/*
 * Moves the camera between following its target and a raised building view, and turns touches into
 * pans or selections. OnFrame tracks the first touch in building mode, and OnLateFrame decides
 * whether it has become a drag and then places the camera. Mode changes and glides run as routines
 * over several frames. They share isFollowTarget, which lets OnLateFrame overwrite the position,
 * and isCanUseClick, which gates touches, so both must be set to suit whichever code is moving the
 * camera.
 */
#include "player/CameraController.h"

#include "building/grid/CellController.h"
#include "building/manager/BuildingAssistant.h"
#include "building/objects/BuildingController.h"
#include "building/windows/UIAssistant.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

ENGINE_REGISTER(CameraController);

namespace {

// Returns the first collider the ray meets within kTapDistance on the masked layers, or null.
// `point` is written only on a hit.
engine::Collider* TapTarget(engine::Engine& e, const engine::Ray& ray, uint32_t mask, glm::vec3& point) {
  auto hit = e.Module<engine::PhysicsWorld>().Raycast(
      ray.origin, ray.direction, CameraController::kTapDistance, mask, engine::QueryTriggers::UseGlobal);
  if (!hit || hit->collider == nullptr) return nullptr;
  point = hit->point;
  return hit->collider;
}

}  // namespace

void CameraController::Describe(engine::TypeDescription& t) {
  t.Field("target", &CameraController::target);
  t.Field("offset", &CameraController::offset);
  t.Field("buildingOffset", &CameraController::buildingOffset);
  t.Field("buildingOffsetRotation", &CameraController::buildingOffsetRotation);
  t.Field("dragSpeed", &CameraController::dragSpeed);
  t.Field("defaulLayer", &CameraController::defaulLayer);
  t.Method("SetNormalMode", &CameraController::SetNormalMode);
  t.Method("SetBuildingMode", &CameraController::SetBuildingMode);
  t.Method("SetCentralCell", &CameraController::SetCentralCell);
}

CameraController* CameraController::Instance() {
  engine::Engine* e = engine::Engine::Current();
  return e ? static_cast<CameraController*>(e->InstanceOf(std::type_index(typeid(CameraController))))
           : nullptr;
}

void CameraController::OnCreate() {
  if (Instance() == nullptr) engine().SetInstance(std::type_index(typeid(CameraController)), this);
}

void CameraController::OnRemove() {
  // Only the registered controller clears the slot, so removing a later duplicate leaves the first
  // one reachable.
  if (Instance() == this) engine().SetInstance(std::type_index(typeid(CameraController)), nullptr);
}

void CameraController::OnBegin() {
  if (target) transform().Position(target->transform().Position() + offset);
  startCameraPosition = transform().Position();
  isMouseDown = false;
  isFollowTarget = true;
  isCanUseClick = true;
}

glm::vec2 CameraController::PointerPosition() const {
  auto& input = engine().Module<engine::Input>();
  if (input.TouchCount() > 0) return input.GetTouch(0).position;
  return input.MousePosition();
}

bool CameraController::IsPointerOverUIObject() const {
  return !engine().Module<engine::EventSystem>().RaycastAll(PointerPosition()).empty();
}

bool CameraController::InBuildingMode() const {
  BuildingAssistant* service = BuildingAssistant::Instance();
  return service != nullptr && service->isBuildingMode;
}

void CameraController::OnFrame() {
  if (!InBuildingMode()) return;
  // This must run before the touch phase is handled: a release over the UI skips MouseUp, so the
  // pan has to be ended here while isMouseDown is still true. If the finger slides off the UI
  // still pressed, OnLateFrame starts the pan again.
  if (isDraging && isMouseDown && IsPointerOverUIObject()) isDraging = false;
  if (!isCanUseClick) return;
  auto& input = engine().Module<engine::Input>();
  if (input.TouchCount() == 0) return;
  engine::TouchPhase phase = input.GetTouch(0).phase;
  if (phase == engine::TouchPhase::Began) {
    isMouseDown = true;
    if (!IsPointerOverUIObject()) MouseDown();
  } else if (phase == engine::TouchPhase::Ended) {
    isMouseDown = false;
    if (!IsPointerOverUIObject()) MouseUp();
  }
}

// Records the anchors of a possible pan. CameraDrag works from these two positions, not from the
// last frame, so no error builds up while dragging.
void CameraController::MouseDown() {
  isDraging = false;
  startTouch = PointerPosition();
  startCameraPosition = transform().Position();
}

void CameraController::MouseUp() {
  // A release counts as a tap only if the finger never went past kDragPixels; isDraging is
  // therefore reset after this test.
  if (!isDraging && InBuildingMode()) BuildingClick();
  isDraging = false;
}

void CameraController::BuildingClick() {
  engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr || !InBuildingMode()) return;
  // A layer number outside the mask's 32 bits tests no layer.
  uint32_t mask = defaulLayer >= 0 && defaulLayer < 32 ? 1u << defaulLayer : 0u;
  glm::vec3 point{0};
  engine::Collider* hit = TapTarget(engine(), camera->ScreenPointToRay(PointerPosition()), mask, point);
  if (hit == nullptr) return;
  engine::GameObject& object = hit->gameObject();
  if (!BuildingAssistant::Instance()->currentBlueprint) {
    if (auto* building = object.GetComponent<BuildingController>()) building->SelectObject();
  } else if (auto* cell = object.GetComponent<CellController>()) {
    cell->SelectObject(point, false, false);
  }
}

void CameraController::OnLateFrame() {
  if (isMouseDown && !IsPointerOverUIObject()) {
    swipeDelta = PointerPosition() - startTouch;
    // A swipe of (3, 4) pixels has length 5 and is still a tap; (4, 4) has about 5.7 and pans. The
    // flag stays set when the finger moves back, so a pan cannot turn into a tap.
    if (glm::length(swipeDelta) > kDragPixels) isDraging = true;
  }
  if (isDraging) CameraDrag();
  // Following comes last and wins over a pan or a glide, which is why SetBuildingMode and
  // MoveCameraToVehicle switch it off first.
  if (isFollowTarget && target) transform().Position(target->transform().Position() + offset);
}

void CameraController::CameraDrag() {
  float yaw = transform().EulerAngles().y;
  // A zero speed would throw the camera to the bounds; one pixel per unit is the slowest pan.
  float speed = static_cast<float>(dragSpeed < 1 ? 1 : dragSpeed);
  // The camera moves against the finger, so the ground appears to go with it: at yaw 0 and speed
  // 100, a drag of 200 pixels right shifts it 2 units towards -x. Only yaw is applied, leaving out
  // the tilt, so panning never changes the height.
  swipeDelta3 = engine::math::AngleAxis(yaw, engine::math::kUp) *
                glm::vec3(-swipeDelta.x / speed, 0, -swipeDelta.y / speed);
  glm::vec3 p = startCameraPosition + swipeDelta3;
  if (p.x > kMaxX) p.x = kMaxX;
  if (p.x < kMinX) p.x = kMinX;
  if (p.z > kMaxZ) p.z = kMaxZ;
  if (p.z < kMinZ) p.z = kMinZ;
  transform().Position(p);
}

// Raises and tilts the camera from its current pose, at once for isAutoBuild and otherwise over
// kViewGlideSeconds. The offsets are added to whatever pose it finds, so calls should alternate
// with SetNormalMode, which takes the tilt back off.
void CameraController::SetBuildingMode(bool isAutoBuild) {
  isCanUseClick = true;
  isFollowTarget = false;
  glm::vec3 start = transform().LocalPosition();
  glm::vec3 goal = transform().Position() + buildingOffset;
  glm::quat goalRotation = engine::math::FromEuler(transform().EulerAngles() + buildingOffsetRotation);
  if (isAutoBuild) {
    transform().LocalPosition(goal);
    transform().LocalRotation(goalRotation);
  } else {
    StartRoutine(ChangeCameraView(start, goal, goalRotation, false));
  }
}

void CameraController::SetNormalMode() {
  // With clicks off, OnFrame no longer sees the finger lift, so the press and drag flags have to
  // be cleared by hand or the camera would go on panning.
  isCanUseClick = false;
  isMouseDown = false;
  isDraging = false;
  glm::vec3 follow = target ? target->transform().Position() + offset : transform().Position();
  // Jumps to the raised spot above the target first, dropping any pan, so the glide comes straight
  // down to the follow position.
  transform().Position(follow + buildingOffset);
  glm::quat goalRotation = engine::math::FromEuler(transform().EulerAngles() - buildingOffsetRotation);
  StartRoutine(ChangeCameraView(transform().LocalPosition(), follow, goalRotation, true));
}

engine::Routine CameraController::ChangeCameraView(glm::vec3 start, glm::vec3 goal, glm::quat goalRotation,
                                                   bool followFlag) {
  // Glides position and rotation together, then hands control to following if followFlag is set.
  // The start rotation is read after the first wait, while the start position is the caller's.
  co_await engine::NextFrame{};
  glm::quat startRotation = transform().LocalRotation();
  float elapsed = 0;
  while (elapsed < kViewGlideSeconds) {
    float fraction = elapsed / kViewGlideSeconds;
    transform().LocalPosition(engine::math::Lerp(start, goal, fraction));
    transform().LocalRotation(engine::math::Slerp(startRotation, goalRotation, fraction));
    elapsed += engine().Time().DeltaTime();
    co_await engine::NextFrame{};
  }
  // The loop stops short of fraction 1: frames of 0.2 s give 0, 0.4 and 0.8, then elapsed passes
  // 0.5. Setting the goal exactly closes the gap before following resumes.
  transform().LocalPosition(goal);
  transform().LocalRotation(goalRotation);
  isFollowTarget = followFlag;
  co_await engine::NextFrame{};
}

void CameraController::MoveCameraToPosition(const glm::vec3& pos) {
  isCanUseClick = false;
  isMouseDown = false;
  isDraging = false;
  // Keeps the current height and adds the follow offset plus half the building offset. With the
  // default offsets, an object at x 10, z 5 puts the camera at x 3, z -2.
  glm::vec3 goal = glm::vec3(pos.x, transform().Position().y, pos.z) + glm::vec3(offset.x, 0, offset.z) +
                   glm::vec3(buildingOffset.x * 0.5f, 0, buildingOffset.z * 0.5f);
  StartRoutine(CameraMover(transform().LocalPosition(), goal, kObjectGlideSeconds));
}

engine::Routine CameraController::CameraMover(glm::vec3 start, glm::vec3 goal, float time) {
  co_await engine::NextFrame{};
  float elapsed = 0;
  // A time of zero skips the loop, so there is no division by zero and the camera lands on the
  // goal directly.
  while (elapsed < time) {
    transform().LocalPosition(engine::math::Lerp(start, goal, elapsed / time));
    elapsed += engine().Time().DeltaTime();
    co_await engine::NextFrame{};
  }
  transform().LocalPosition(goal);
  // Ends the block on clicks that MoveCameraToPosition put in place.
  isCanUseClick = true;
  co_await engine::NextFrame{};
}

void CameraController::MoveCameraToVehicle(const glm::vec3& pos) {
  isFollowTarget = false;
  glm::vec3 goal = glm::vec3(pos.x, transform().Position().y, pos.z) + glm::vec3(offset.x, 0, offset.z);
  StartRoutine(CameraMoverToVehicle(transform().Position(), goal));
}

engine::Routine CameraController::CameraMoverToVehicle(glm::vec3 start, glm::vec3 goal) {
  if (UIAssistant* broker = UIAssistant::Instance()) broker->HideUI();
  isCanUseClick = false;
  isMouseDown = false;
  isDraging = false;
  // Each frame covers a share of the remaining distance, 8% at 0.02 s per frame, so the motion
  // slows down and may never arrive exactly. The loop therefore ends within 0.1 units, 0.01 when
  // squared.
  while (engine::math::SqrMagnitude(transform().Position() - goal) > 0.01f) {
    transform().Position(
        engine::math::Lerp(transform().Position(), goal, engine().Time().DeltaTime() * kVehicleSpeed));
    co_await engine::NextFrame{};
  }
  co_await engine::WaitSeconds{0.5f};
  // After half a second on the vehicle, the same easing leads back to where the camera was when
  // the call was made.
  while (engine::math::SqrMagnitude(transform().Position() - start) > 0.01f) {
    transform().Position(
        engine::math::Lerp(transform().Position(), start, engine().Time().DeltaTime() * kVehicleSpeed));
    co_await engine::NextFrame{};
  }
  if (UIAssistant* broker = UIAssistant::Instance()) broker->ShowUI();
  isFollowTarget = true;
}

void CameraController::SetCentralCell() {
  auto* camera = gameObject().GetComponent<engine::Camera>();
  if (camera == nullptr) return;
  glm::vec3 point{0};
  // Mask 1 tests layer 0 alone, whatever defaulLayer holds.
  engine::Collider* hit = TapTarget(engine(), camera->ViewportPointToRay({0.5f, 0.6f}), 1u, point);
  if (hit == nullptr) return;
  if (auto* cell = hit->gameObject().GetComponent<CellController>()) cell->SelectObject(point, true, true);
}
