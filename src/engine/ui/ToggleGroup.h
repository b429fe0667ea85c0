#pragma once
// At most one toggle of the group is on; without allowSwitchOff exactly one stays on.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  static void Describe(TypeDescription& t);

  bool allowSwitchOff = false;

  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  // Switches every other toggle off (their handlers run), as `toggle` turns on.
  void NotifyToggleOn(Toggle& toggle, bool notify = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  // Only with allowSwitchOff.
  void SetAllTogglesOff(bool notify = true);
  // Without allowSwitchOff and nothing on, the first toggle goes on.
  void EnsureValidState();
  const std::vector<Ref<Toggle>>& Toggles() const { return toggles_; }

  void OnBegin() override { EnsureValidState(); }

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
