#include "hud/XpItem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/Services.h"
#include "startup/state/GameManager.h"

ENGINE_REGISTER(XpItem);

namespace {

constexpr double kMinutesPerDay = 1440;
constexpr double kTicksPerMinute = 60.0 * platform::DateTime::kTicksPerSecond;
// Beyond any date the calendar holds (year 9999), so the parts stay exact in 64 bits.
constexpr double kLongestMinutes = 1e10;

struct Parts {
  std::int64_t days, hours, minutes;
};

Parts Split(double totalTime) {
  if (!std::isfinite(totalTime) || totalTime < 0) totalTime = 0;
  totalTime = std::min(totalTime, kLongestMinutes);
  const auto d = static_cast<std::int64_t>(std::floor(totalTime / kMinutesPerDay));
  const auto h = static_cast<std::int64_t>(std::floor(totalTime / 60)) - d * 24;
  const auto m = static_cast<std::int64_t>(std::floor(totalTime)) - d * 1440 - h * 60;
  return {d, h, m};
}

}  // namespace

void XpItem::Describe(engine::TypeDescription& t) {
  t.Field("timer", &XpItem::timer);
  t.Field("chekTime", &XpItem::chekTime);
}

std::string XpItem::FormatMinutes(double totalTime) {
  const Parts parts = Split(totalTime);
  char text[80];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(parts.days),
                static_cast<long long>(parts.hours), static_cast<long long>(parts.minutes));
  return text;
}

void XpItem::ShowBooster() {
  if (countdownRoutine.IsRunning()) StopRoutine(countdownRoutine);
  GameManager* manager = GameManager::Instance();
  const platform::DateTime now = platform::Current().Clock().LocalNow();
  const platform::DateTime end = manager != nullptr ? manager->ExperienceTime() : now;
  rangeTime = static_cast<double>((end - now).count()) / kTicksPerMinute;
  startTimer = true;
  UpdateLabel(rangeTime);
  countdownRoutine = StartRoutine(UpdateTimer(chekTime));
}

void XpItem::UpdateLabel(double totalTime) {
  const Parts parts = Split(totalTime);
  days = parts.days;
  hours = parts.hours;
  minutes = parts.minutes;
  if (timer) timer->text = FormatMinutes(totalTime);
}

engine::Routine XpItem::UpdateTimer(float waitTime) {
  while (true) {
    co_await engine::WaitSeconds{waitTime};
    rangeTime -= 1;
    if (rangeTime <= 0) break;
    UpdateLabel(rangeTime);
  }
  gameObject().SetActive(false);
}
