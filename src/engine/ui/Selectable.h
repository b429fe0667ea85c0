#pragma once
// Base of the widgets a player works (buttons, toggles, sliders, input fields, dropdowns): an
// interactable flag, and selection by the event system.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {

class Graphic;

class Selectable : public Component {
 public:
  static void Describe(TypeDescription& t);

  Ref<Graphic> targetGraphic;

  bool Interactable() const { return interactable_; }
  void Interactable(bool interactable) { interactable_ = interactable; }
  // Interactable, active and enabled, and allowed by every canvas group above it.
  bool IsInteractable() const;

  // Called by the event system when selection moves to or away from this object.
  virtual void OnSelect() {}
  virtual void OnDeselect() {}

 private:
  bool interactable_ = true;
};

}  // namespace engine
