#pragma once
// Pointer handling on a trigger's object: a click uses the trigger when _triggerMouseClick is
// set; entering and leaving mark whether the pointer rests on a trigger. The engine draws no
// cursor, so there is no cursor icon to restore.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/PointerHandlers.h"

namespace Velkin::General {

class TriggerInputHandler : public engine::Component,
                            public engine::IPointerClickHandler,
                            public engine::IPointerEnterHandler,
                            public engine::IPointerExitHandler {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnPointerClick(engine::PointerEventData& e) override;
  void OnPointerEnter(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;

  bool _triggerMouseClick = true;
};

}  // namespace Velkin::General
