/*
 * Turns mouse, touch and scripted input into pointer events on objects. Each pointer id has its
 * own record, which carries hover, press, click and drag state from PointerDown through
 * PointerMove to PointerUp. Presses and moves cast against the screen-space graphics, update enter
 * and exit, and then call handlers on the object hit or its ancestors. The selected object is
 * shared by all pointers.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {
// Measured from press to press in unscaled time, so the engine's time scale does not affect it.
constexpr float kDoubleClickSeconds = 0.3f;
}

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
  engine.AddHook(Phase::FrameStart, [this] { PollInput(); });
}

EventSystem* EventSystem::Current() {
  Engine* e = Engine::Current();
  return e ? &e->Module<EventSystem>() : nullptr;
}

// Collects the graphics under a screen point, topmost first. A null canvas searches them all;
// otherwise only graphics on that canvas or below its object count.
std::vector<RaycastResult> EventSystem::Cast(const Canvas* only, const glm::vec2& point) const {
  std::vector<RaycastResult> hits;
  int32_t order = 0;
  engine_.ForEachObject(
      [&](GameObject& o) {
        // Counted before any filter, so the number reflects an object's place in the visiting
        // order, whatever was skipped.
        ++order;
        for (Graphic* g : o.GetComponents<Graphic>()) {
          if (!g->Enabled() || !g->raycastTarget) continue;
          Canvas* canvas = g->canvas();
          if (canvas == nullptr || !canvas->Enabled()) continue;
          Canvas* root = canvas->RootCanvas();
          // World-space canvases are not placed in screen coordinates, so this screen test leaves
          // them out.
          if (root->renderMode == RenderMode::WorldSpace) continue;
          if (only != nullptr &&
              !(canvas == only || o.IsChildOf(only->gameObject()) || &o == &only->gameObject()))
            continue;
          RectTransform* rt = g->rectTransform();
          if (rt == nullptr || !rt->ScreenRect().Contains(point)) continue;
          if (!CanvasGroup::AllowRaycasts(o)) continue;
          hits.push_back(RaycastResult{&o, g, root->sortingOrder, order});
          // One hit per object is enough, even when it carries several graphics.
          break;
        }
      },
      false);
  // The root's sorting order decides first, then the later visited object wins: order 1 depth 3
  // comes before order 0 depth 9, which comes before order 0 depth 4.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return a.depth > b.depth;
  });
  return hits;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const glm::vec2& point) const {
  return Cast(nullptr, point);
}

std::vector<RaycastResult> EventSystem::Raycast(const Canvas& canvas, const glm::vec2& point) const {
  return Cast(&canvas, point);
}

GameObject* EventSystem::ObjectUnder(const glm::vec2& point) const {
  auto hits = RaycastAll(point);
  return hits.empty() ? nullptr : hits.front().gameObject.Get();
}

GameObject* EventSystem::WorldObjectUnder(const glm::vec2& point) const {
  Camera* camera = Camera::Main();
  if (camera == nullptr) return nullptr;
  const Ray ray = camera->ScreenPointToRay(point);
  // A layer must be in both masks: one the camera does not draw cannot be hit, nor one outside the
  // default ray-cast layers.
  const uint32_t seen = static_cast<uint32_t>(camera->cullingMask) & LayerMask::kDefaultRaycast;
  auto hit = engine_.Module<PhysicsWorld>().Raycast(ray.origin, ray.direction, camera->farClipPlane, seen);
  return hit && hit->collider != nullptr ? &hit->collider->gameObject() : nullptr;
}

// Casts again at the pointer's last position instead of trusting the stored hover, so it notices
// graphics that moved or vanished. An id that has sent no event gives false.
bool EventSystem::IsPointerOverGameObject(int32_t pointerId) const {
  const PointerEventData* data = Pointer(pointerId);
  return data != nullptr && ObjectUnder(data->position) != nullptr;
}

const PointerEventData* EventSystem::Pointer(int32_t pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

// Creates the record on first use. It stays in the map after a release, which lets the next press
// compare itself with the last one.
PointerEventData& EventSystem::Data(int32_t pointerId) {
  auto [it, added] = pointers_.try_emplace(pointerId);
  if (added) it->second.pointerId = pointerId;
  return it->second;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  if (selected_.Get() == object) return;
  if (GameObject* old = selected_.Get()) {
    // Cleared before the handlers run, so one that asks for the selection during OnDeselect does
    // not find the old object.
    selected_.Reset();
    for (Selectable* s : old->GetComponents<Selectable>()) s->OnDeselect();
  }
  selected_ = object;
  if (object != nullptr) {
    for (Selectable* s : object->GetComponents<Selectable>()) s->OnSelect();
  }
}

// Moves the hover between objects. Going from Panel/A to Panel/B exits A and enters B, while Panel
// hears nothing because it is the common ancestor. A null target exits the whole old chain.
void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* entered) {
  GameObject* old = data.pointerEnter.Get();
  if (old == entered) return;
  // Exit the old chain up to the common ancestor, enter the new one below it.
  GameObject* common = nullptr;
  for (GameObject* a = old; a != nullptr && common == nullptr; a = a->Parent()) {
    for (GameObject* b = entered; b != nullptr; b = b->Parent()) {
      if (a == b) {
        common = a;
        break;
      }
    }
  }
  for (GameObject* o = old; o != nullptr && o != common; o = o->Parent()) {
    Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
  }
  // Changed between the two passes: exit handlers still see the old object, enter handlers the new
  // one.
  data.pointerEnter = entered;
  std::vector<GameObject*> chain;
  for (GameObject* o = entered; o != nullptr && o != common; o = o->Parent()) chain.push_back(o);
  // The chain was gathered from the inside out; reversing it enters parents before their children.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    Execute<IPointerEnterHandler>(*it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
  }
}

// Starts a press. The order matters: hover is updated first, then the old selection is dropped,
// the press handlers run, and the click, selection and drag targets are recorded for later moves
// and the release.
void EventSystem::PointerDown(const glm::vec2& position, int32_t pointerId, PointerButton button) {
  PointerEventData& data = Data(pointerId);
  data.button = button;
  data.delta = position - data.position;
  data.position = position;
  data.pressPosition = position;
  data.pressed = true;
  auto hits = RaycastAll(position);
  RaycastResult hit = hits.empty() ? RaycastResult{} : hits.front();
  GameObject* current = hit.gameObject.Get();
  data.pointerCurrentRaycast = hit;
  data.pointerPressRaycast = hit;
  HandleEnterExit(data, current);
  data.eligibleForClick = true;
  // The enter and exit handlers above saw the jump to this position; the press itself reports no
  // movement.
  data.delta = {0, 0};
  data.dragging = false;
  data.useDragThreshold = true;

  // Pressing anything outside the selected object clears the selection, and pressing empty space
  // does too.
  if (GameObject* selected = selected_.Get(); selected && selected != EventHandlerOf<Selectable>(current))
    SetSelectedGameObject(nullptr);

  GameObject* pressed =
      ExecuteHierarchy<IPointerDownHandler>(current, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  if (current == nullptr) {
    // The physics world hears the press only when no graphic was hit, so the interface covers what
    // lies behind it.
    ExecuteHierarchy<IPointerDownHandler>(WorldObjectUnder(position),
                                          [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  }
  // Without a press handler, the object that would take the click becomes the pressed one, so the
  // release can still match it.
  if (pressed == nullptr) pressed = EventHandlerOf<IPointerClickHandler>(current);
  const float now = engine_.Time().UnscaledNow();
  // Presses on one object at 1.0 s and 1.2 s count as 2; another at 1.6 s is 0.4 s later and
  // starts again at 1.
  if (pressed != nullptr && pressed == data.lastPress.Get() && now - data.clickTime < kDoubleClickSeconds)
    ++data.clickCount;
  else data.clickCount = 1;
  data.clickTime = now;
  data.pointerPress = pressed;
  data.rawPointerPress = current;
  data.lastPress = pressed;
  if (GameObject* selectable = EventHandlerOf<Selectable>(current)) {
    for (Selectable* s : selectable->GetComponents<Selectable>()) {
      if (s->IsInteractable()) {
        SetSelectedGameObject(selectable);
        break;
      }
    }
  }

  // May be an ancestor of the object pressed, as when a button sits inside a draggable panel.
  data.pointerDrag = EventHandlerOf<IDragHandler>(current);
  // Runs before any movement, so a handler can clear useDragThreshold and have the drag begin on
  // the first move.
  Execute<IInitializePotentialDragHandler>(
      data.pointerDrag.Get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::ProcessMove(PointerEventData& data, const glm::vec2& position) {
  data.delta = position - data.position;
  data.position = position;
  auto hits = RaycastAll(position);
  data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  HandleEnterExit(data, data.pointerCurrentRaycast.gameObject.Get());
  if (!data.pressed || !data.pointerDrag) return;
  if (!data.dragging) {
    // Measured from the press position, not the last one, so many small moves add up to a drag.
    const float moved = glm::length(data.pressPosition - data.position);
    if (data.useDragThreshold && moved < static_cast<float>(drag_threshold_)) return;
    Execute<IBeginDragHandler>(data.pointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    // Set after OnBeginDrag, so that handler still sees dragging as false.
    data.dragging = true;
    // A press that became a drag is no click, even on the object that drags.
    data.eligibleForClick = false;
  }
  // Tested again because the OnBeginDrag handler may have removed the drag target.
  if (data.dragging && data.pointerDrag) {
    // The press goes up at once when another object takes the drag.
    if (data.pointerPress.Get() != data.pointerDrag.Get() && data.pointerPress) {
      // A button pressed inside a draggable panel gets its OnPointerUp here, once. Clearing
      // pointerPress below keeps the release from sending it a second time.
      Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
      data.eligibleForClick = false;
      data.pointerPress.Reset();
      data.rawPointerPress.Reset();
    }
    Execute<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
  }
}

void EventSystem::PointerMove(const glm::vec2& position, int32_t pointerId) {
  ProcessMove(Data(pointerId), position);
}

// Ends a press: up first, then either click or drop, then the end of the drag. Press and drag
// targets are cleared only after the handlers that need them.
void EventSystem::PointerUp(const glm::vec2& position, int32_t pointerId) {
  PointerEventData& data = Data(pointerId);
  // A release at a new position counts as a move first, so hover, drag and the object under the
  // pointer are current. Otherwise the last cast is reused.
  if (position != data.position) ProcessMove(data, position);
  GameObject* current = data.pointerCurrentRaycast.gameObject.Get();
  Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  GameObject* click_handler = EventHandlerOf<IPointerClickHandler>(current);
  // A click needs the press and the release to resolve to the same object, with no drag begun in
  // between.
  if (data.pointerPress && data.pointerPress.Get() == click_handler && data.eligibleForClick) {
    Execute<IPointerClickHandler>(data.pointerPress.Get(),
                                  [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  } else if (data.pointerDrag && data.dragging) {
    // The drop goes to what lies under the pointer, not to the dragged object, which gets
    // OnEndDrag afterwards.
    ExecuteHierarchy<IDropHandler>(current, [&](IDropHandler& h) { h.OnDrop(data); });
  }
  data.eligibleForClick = false;
  data.pointerPress.Reset();
  data.rawPointerPress.Reset();
  data.pressed = false;
  if (data.pointerDrag && data.dragging) {
    Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  }
  data.dragging = false;
  data.pointerDrag.Reset();
  // A finger that lifts leaves what it was over.
  if (pointerId >= 0) HandleEnterExit(data, nullptr);
}

void EventSystem::Click(const glm::vec2& position, int32_t pointerId) {
  PointerDown(position, pointerId);
  PointerUp(position, pointerId);
}

// Four steps from x 0 to x 100 move to 25, 50, 75 and 100. A count below 1 is treated as one step.
void EventSystem::Drag(const glm::vec2& from, const glm::vec2& to, int steps, int32_t pointerId) {
  PointerDown(from, pointerId);
  steps = std::max(steps, 1);
  for (int i = 1; i <= steps; ++i) {
    PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)), pointerId);
  }
  PointerUp(to, pointerId);
}

// Called at the start of each frame. The mouse is handled before the touches, and a press and
// release in the same frame are both delivered.
void EventSystem::PollInput() {
  if (!reads_input_) return;
  Input* input = engine_.FindModule<Input>();
  if (input == nullptr) return;
  // Only changes of the input's mouse move the pointer, so calls that drive it stay in charge.
  const glm::vec2 mouse = input->MousePosition();
  const bool moved = last_mouse_ != mouse;
  last_mouse_ = mouse;
  // A press carries its own position and updates the hover itself, so no separate move is sent.
  if (input->GetMouseButtonDown(0)) {
    PointerDown(mouse);
    mouse_down_ = true;
  } else if (moved) {
    PointerMove(mouse);
  }
  // Only a press that was started here is released, so a button already held when polling begins
  // sends no stray release.
  if (input->GetMouseButtonUp(0) && mouse_down_) {
    PointerUp(mouse);
    mouse_down_ = false;
  }
  for (const Touch& t : input->Touches()) {
    switch (t.phase) {
      // The finger id serves as the pointer id, which keeps each finger's press and drag apart.
      case TouchPhase::Began: PointerDown(t.position, t.fingerId); break;
      case TouchPhase::Moved: PointerMove(t.position, t.fingerId); break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled: PointerUp(t.position, t.fingerId); break;
      case TouchPhase::Stationary: break;
    }
  }
}

}  // namespace engine
