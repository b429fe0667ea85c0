#pragma once
// The HUD's double-experience countdown: the time left to the stored end as "dd:hh:mm", one
// minute less every 60 s; the object hides itself when no minute is left.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Text;
}

class XpItem : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  // "dd:hh:mm" of a number of minutes, each part at least two digits; negative or non-finite
  // minutes read 00:00:00.
  static std::string FormatMinutes(double totalTime);

  // (Re)starts the countdown from the stored end of double experience.
  void ShowBooster();
  void UpdateLabel(double totalTime);
  engine::Routine UpdateTimer(float waitTime);

  engine::Ref<engine::Text> timer;
  // Seconds between two countdown steps.
  float chekTime = 60;

  double RemainingMinutes() const { return rangeTime; }
  bool Running() const { return countdownRoutine.IsRunning(); }

 private:
  std::int64_t days = 0;
  std::int64_t hours = 0;
  std::int64_t minutes = 0;
  double rangeTime = 0;
  bool startTimer = false;
  engine::RoutineHandle countdownRoutine;
};
