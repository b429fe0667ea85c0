/*
 * Sets the scroll bar's handle size at begin and again from a routine started on each activation.
 */
#include "hud/screen/scrollbarScript.h"

#include "engine/ui/Scrollbar.h"

namespace {

void SetHandle(engine::GameObject& object) {
  if (auto* bar = object.GetComponent<engine::Scrollbar>()) bar->Size(scrollbarScript::kHandleSize);
}

}  // namespace

void scrollbarScript::OnBegin() { SetHandle(gameObject()); }

void scrollbarScript::OnActivate() { StartRoutine(DoSomething()); }

engine::Routine scrollbarScript::DoSomething() {
  co_await engine::WaitSeconds{0.1f};
  // The handle object is shown only after the wait, just before its size is set again.
  if (engine::GameObject* handle = Handle.Get()) handle->SetActive(true);
  SetHandle(gameObject());
}

ENGINE_REGISTER(scrollbarScript);
