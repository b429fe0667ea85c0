/*
 * Finds the outermost canvas of a tree and lays out fitters and layout groups on demand, across
 * the whole current engine and not just one canvas.
 */
#include "engine/ui/Canvas.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

void Canvas::Describe(TypeDescription& t) {
  t.Field("renderMode", &Canvas::renderMode);
  t.Field("sortingOrder", &Canvas::sortingOrder);
  t.Field("worldCamera", &Canvas::worldCamera);
  t.Field("planeDistance", &Canvas::planeDistance);
}
ENGINE_REGISTER(Canvas);

void Canvas::OnCreate() { engine().Module<EventSystem>(); }

bool Canvas::IsRootCanvas() const {
  GameObject* parent = gameObject().Parent();
  return parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr;
}

// The walk goes on past the first canvas found, so the outermost one wins: for canvases A > B > C,
// C yields A. A canvas with none above it yields itself, so the result is never null.
Canvas* Canvas::RootCanvas() {
  Canvas* root = this;
  for (GameObject* o = gameObject().Parent(); o != nullptr; o = o->Parent()) {
    if (auto* c = o->GetComponent<Canvas>()) root = c;
  }
  return root;
}

void Canvas::ForceUpdateCanvases() {
  Engine* e = Engine::Current();
  // Without a current engine there is nothing to lay out.
  if (e == nullptr) return;
  // Fitted rectangles take their size first; depth-first order then visits parents first, so
  // nested groups see their final size.
  for (ContentSizeFitter* fitter : e->FindObjectsOfType<ContentSizeFitter>()) {
    if (fitter->IsActiveAndEnabled()) fitter->SetLayout();
  }
  for (LayoutGroup* group : e->FindObjectsOfType<LayoutGroup>()) {
    if (group->IsActiveAndEnabled()) group->SetLayout();
  }
}

}  // namespace engine
