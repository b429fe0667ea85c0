/*
 * Keeps an on/off flag, its check mark and its membership of a group in step. Clicks and setters
 * go through Set, which lets the group switch the others off before this toggle raises its own
 * event.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::Describe(TypeDescription& t) {
  Selectable::Describe(t);
  t.Field("isOn", &Toggle::is_on_);
  t.Field("group", &Toggle::group_);
  t.Field("graphic", &Toggle::graphic);
  t.Field("onValueChanged", &Toggle::onValueChanged);
}
ENGINE_REGISTER(Toggle);

void Toggle::Group(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get(); old && old != group) old->UnregisterToggle(*this);
  group_ = group;
  // An inactive toggle only remembers its group; OnActivate registers it later.
  if (group != nullptr && IsActiveAndEnabled()) {
    group->RegisterToggle(*this);
    if (is_on_) group->NotifyToggleOn(*this);
  }
}

void Toggle::OnActivate() {
  if (ToggleGroup* group = group_.Get()) {
    group->RegisterToggle(*this);
    // Switches the others off silently: if several start on, the last one activated stays on.
    if (is_on_) group->NotifyToggleOn(*this, false);
  }
  ShowGraphic();
}

void Toggle::OnDeactivate() {
  // group_ is kept, so the toggle rejoins on its next activation.
  if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(*this);
}

void Toggle::Set(bool on, bool notify) {
  if (on == is_on_) return;
  ToggleGroup* group = group_.Get();
  if (group != nullptr && IsActiveAndEnabled()) {
    // The last toggle of a group that must keep one on stays on.
    if (!on && !group->allowSwitchOff) {
      bool another_on = false;
      // ActiveToggles lists those that are on, this one included, hence the comparison with
      // `this`.
      for (Toggle* t : group->ActiveToggles()) another_on = another_on || t != this;
      if (!another_on) return;
    }
    // Set before the group is told, so handlers of the toggles going off already see this one on.
    is_on_ = on;
    if (on) group->NotifyToggleOn(*this, notify);
  } else {
    is_on_ = on;
  }
  ShowGraphic();
  if (notify) onValueChanged.Invoke(is_on_);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.Get()) g->Enabled(is_on_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerButton::Left || !IsInteractable()) return;
  IsOn(!is_on_);
}

}  // namespace engine
