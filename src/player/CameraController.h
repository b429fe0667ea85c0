#pragma once
// The camera of a location or the home: in play it stays at a fixed offset from the player and
// follows every frame without turning. In the home's building mode it rises and tilts, the
// player pans it by dragging within fixed bounds, and a tap selects a built object (no
// blueprint chosen) or the grid cell under the finger (a blueprint chosen). The building
// service also has it glide to an object, select the cell in the middle of the view, and show an
// assembled vehicle for a moment.
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

class CameraController : public engine::Component {
 public:
  // A finger moving further than this many pixels pans instead of tapping.
  static constexpr float kDragPixels = 5;
  static constexpr float kViewGlideSeconds = 0.5f;
  static constexpr float kObjectGlideSeconds = 0.2f;
  static constexpr float kVehicleSpeed = 4;
  static constexpr float kTapDistance = 100;
  // Where a pan may take the camera (world units).
  static constexpr float kMinX = -21, kMaxX = 35, kMinZ = -34, kMaxZ = 23;

  static void Describe(engine::TypeDescription& t);
  // The first controller created in the scene; a later one does not replace it.
  static CameraController* Instance();

  void OnCreate() override;
  void OnBegin() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnRemove() override;

  void SetBuildingMode(bool isAutoBuild);
  void SetNormalMode();
  // Selects the grid cell at the view point (0.5, 0.6).
  void SetCentralCell();
  // Glides to frame a selected or newly placed object.
  void MoveCameraToPosition(const glm::vec3& pos);
  // Shows an assembled vehicle and comes back.
  void MoveCameraToVehicle(const glm::vec3& pos);
  bool IsPointerOverUIObject() const;

  engine::Ref<engine::GameObject> target;
  glm::vec3 offset{-8, 20, -8};
  glm::vec3 buildingOffset{2, 10, 2};
  glm::vec3 buildingOffsetRotation{15, 0, 0};
  // Screen pixels of drag per world unit of pan.
  int32_t dragSpeed = 100;

  bool isFollowTarget = true;
  bool isCanUseClick = false;
  bool isMouseDown = false;
  bool isDraging = false;
  glm::vec2 startTouch{0, 0};
  glm::vec3 startCameraPosition{0, 0, 0};
  glm::vec2 swipeDelta{0, 0};
  glm::vec3 swipeDelta3{0, 0, 0};
  // The layer taps are tested against.
  int32_t defaulLayer = 0;

 private:
  glm::vec2 PointerPosition() const;
  bool InBuildingMode() const;
  void MouseDown();
  void MouseUp();
  void BuildingClick();
  void CameraDrag();
  engine::Routine ChangeCameraView(glm::vec3 start, glm::vec3 goal, glm::quat goalRotation, bool followFlag);
  engine::Routine CameraMover(glm::vec3 start, glm::vec3 goal, float time);
  engine::Routine CameraMoverToVehicle(glm::vec3 start, glm::vec3 goal);
};
