#pragma once
// The user interface's event system, per engine: finds the objects under a screen point, turns
// pointer presses, moves and releases into enter, exit, down, up, click and drag events, and
// keeps the selected object. Pointers are driven by calls (tests, scripts) and, each frame,
// from the engine's input (the left mouse button and the fingers).
//
// A drag starts once the pointer has moved the drag threshold (in pixels) from where it was
// pressed, unless the drag handler turned the threshold off in its potential-drag step.
//
// A press that no interface element takes goes into the world: the pointer-down handlers of the
// first collider the main camera's ray meets (within its far plane, on the layers it sees), from
// that collider's object upwards, take it.
#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <vector>

#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Canvas;

class EventSystem : public EngineModule {
 public:
  explicit EventSystem(Engine& engine);
  static EventSystem* Current();

  int32_t PixelDragThreshold() const { return drag_threshold_; }
  void PixelDragThreshold(int32_t pixels) { drag_threshold_ = pixels < 0 ? 0 : pixels; }

  // Objects under the point, the topmost first: active graphics that take ray casts, on
  // screen-space canvases, inside their rectangles and not blocked by a canvas group.
  std::vector<RaycastResult> RaycastAll(const glm::vec2& screenPoint) const;
  // The same limited to one canvas (and the canvases nested in it).
  std::vector<RaycastResult> Raycast(const Canvas& canvas, const glm::vec2& screenPoint) const;
  GameObject* ObjectUnder(const glm::vec2& screenPoint) const;
  // The object of the first collider the main camera's ray through the point meets; null without
  // a main camera or a hit.
  GameObject* WorldObjectUnder(const glm::vec2& screenPoint) const;
  // Whether the pointer is over any user-interface object (the mouse when -1).
  bool IsPointerOverGameObject(int32_t pointerId = -1) const;

  void PointerDown(const glm::vec2& position, int32_t pointerId = -1,
                   PointerButton button = PointerButton::Left);
  void PointerMove(const glm::vec2& position, int32_t pointerId = -1);
  void PointerUp(const glm::vec2& position, int32_t pointerId = -1);
  // Down and up at one point.
  void Click(const glm::vec2& position, int32_t pointerId = -1);
  // Down at `from`, `steps` moves to `to`, up at `to`.
  void Drag(const glm::vec2& from, const glm::vec2& to, int steps = 4, int32_t pointerId = -1);

  // Null when the pointer was never used.
  const PointerEventData* Pointer(int32_t pointerId = -1) const;

  GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(GameObject* object);

  // Off: only calls drive the pointers.
  void ReadsInput(bool reads) { reads_input_ = reads; }

 private:
  PointerEventData& Data(int32_t pointerId);
  void HandleEnterExit(PointerEventData& data, GameObject* entered);
  void ProcessMove(PointerEventData& data, const glm::vec2& position);
  void PollInput();
  std::vector<RaycastResult> Cast(const Canvas* only, const glm::vec2& screenPoint) const;

  Engine& engine_;
  int32_t drag_threshold_ = 10;
  std::map<int32_t, PointerEventData> pointers_;
  Ref<GameObject> selected_;
  bool reads_input_ = true;
  bool mouse_down_ = false;
  glm::vec2 last_mouse_{0, 0};  // where the input's mouse starts
};

}  // namespace engine
