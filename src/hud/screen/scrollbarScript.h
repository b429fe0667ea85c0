#pragma once
// Keeps a scroll bar's handle at 0.3 of the bar: before the first frame and again 0.1 s after
// each activation, when the scroll view has laid itself out.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

// The class keeps the lower-case name scene documents use.
class scrollbarScript : public engine::Component {
 public:
  static constexpr float kHandleSize = 0.3f;
  static void Describe(engine::TypeDescription& t) { t.Field("Handle", &scrollbarScript::Handle); }
  void OnBegin() override;
  void OnActivate() override;
  engine::Routine DoSomething();

  engine::Ref<engine::GameObject> Handle;
};
