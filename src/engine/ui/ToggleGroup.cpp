/*
 * Tracks member toggles through references and keeps at most one on when told of a switch. Toggles
 * register themselves while active and report to NotifyToggleOn, which changes the others
 * directly.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Describe(TypeDescription& t) { t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }
ENGINE_REGISTER(ToggleGroup);

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
  // Registering twice is harmless; Group and OnActivate may both do it.
  if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  const std::vector<Ref<Toggle>> toggles = toggles_;  // handlers may change the group
  for (const auto& ref : toggles) {
    Toggle* other = ref.Get();
    if (other == nullptr || other == &toggle || !other->is_on_) continue;
    // Written directly rather than through Set, so the rule that keeps one toggle on is not
    // consulted.
    other->is_on_ = false;
    other->ShowGraphic();
    if (notify) other->onValueChanged.Invoke(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

// Selects by the on flag, in order of registration.
std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const auto& ref : toggles_) {
    if (Toggle* t = ref.Get(); t && t->IsOn()) on.push_back(t);
  }
  return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  if (!allowSwitchOff) return;
  // Set may run handlers that change toggles_, so the loop walks a copy.
  const std::vector<Ref<Toggle>> toggles = toggles_;
  for (const auto& ref : toggles) {
    if (Toggle* t = ref.Get()) t->Set(false, notify);
  }
}

void ToggleGroup::EnsureValidState() {
  if (allowSwitchOff || AnyTogglesOn()) return;
  for (const auto& ref : toggles_) {
    if (Toggle* t = ref.Get()) {
      t->Set(true, Toggle::kNotify);
      // Leaving at once also matters because handlers run by Set may have changed the list being
      // walked.
      return;
    }
  }
}

}  // namespace engine
