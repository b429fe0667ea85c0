#pragma once
// A text with the real time and date, refreshed every second from the tamper-resistant clock:
// the text as the scene wrote it is the template, "{0}" the long time and "{1}" the long date.
// The template is taken once, so a clock shown again keeps running.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Text;
}

class DateUpdater : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnActivate() override;
  void OnDeactivate() override;

  engine::Ref<engine::Text> timeDate;
  engine::RoutineHandle timeUpdater;

 private:
  engine::Routine UpdateTime();

  std::string pattern_;
  bool pattern_taken_ = false;
};
