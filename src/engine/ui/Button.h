#pragma once
// A button: a click (or Press from code) runs onClick while it is interactable. In scenes
// onClick holds the methods it calls by name.
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  static void Describe(TypeDescription& t);

  UiEvent<> onClick;

  // As a click; nothing while not interactable.
  void Press();
  void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine
