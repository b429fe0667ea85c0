#pragma once
// An on/off switch. In a group, switching one on first switches the one that was on off; each
// change runs onValueChanged at once. Clicking flips it while interactable.
#include "engine/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  static void Describe(TypeDescription& t);

  UiEvent<bool> onValueChanged;
  Ref<Graphic> graphic;  // the check mark, shown while on

  bool IsOn() const { return is_on_; }
  void IsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  ToggleGroup* Group() const { return group_.Get(); }
  void Group(ToggleGroup* group);

  void OnPointerClick(PointerEventData& e) override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  friend class ToggleGroup;
  static constexpr bool kNotify = true;
  void Set(bool on, bool notify);
  void ShowGraphic();

  bool is_on_ = true;
  Ref<ToggleGroup> group_;
};

}  // namespace engine
