/*
 * Writes the bonus and the remaining time of one buff slot. Parameters copies both bonuses from
 * GameManager and prints the one `id` selects, so `id` must be set first. TinctureTimer formats
 * the seconds it is given and keeps no countdown, so the caller has to repeat the call.
 */
#include "hud/TinctureItem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/culture/FloatText.h"
#include "startup/state/GameManager.h"

ENGINE_REGISTER(TinctureItem);

namespace {

// Longer than any stored end date can give (32-bit seconds), so the minutes stay exact.
constexpr double kLongestSeconds = 1e12;

}  // namespace

void TinctureItem::Describe(engine::TypeDescription& t) {
  t.Field("tinctureIcon", &TinctureItem::tinctureIcon);
  t.Field("timer", &TinctureItem::timer);
  t.Field("parameter", &TinctureItem::parameter);
  t.Field("id", &TinctureItem::id);
}

std::string TinctureItem::FormatTime(double totalSeconds) {
  if (!std::isfinite(totalSeconds) || totalSeconds < 0) totalSeconds = 0;
  totalSeconds = std::min(totalSeconds, kLongestSeconds);
  auto minutes = static_cast<long long>(std::floor(totalSeconds / 60));
  // The default rounding mode sends halves to the even neighbour.
  auto seconds = static_cast<long long>(std::nearbyint(std::fmod(totalSeconds, 60)));
  // 119.7 splits into 1 minute and 59.7 seconds, which round to 60; the carry gives 02:00 instead
  // of 01:60.
  if (seconds == 60) {
    ++minutes;
    seconds = 0;
  }
  char text[48];
  std::snprintf(text, sizeof text, "%02lld:%02lld", minutes, seconds);
  return text;
}

void TinctureItem::Parameters() {
  if (GameManager* manager = GameManager::Instance())
    info = {manager->resistanceDamage, manager->damageColdWeapons};
  // An id outside the array leaves the old text standing.
  if (!parameter || id < 0 || id >= static_cast<std::int32_t>(info.size())) return;
  parameter->text = "+ " + platform::culture::FormatFloat(info[static_cast<std::size_t>(id)]) + "%";
}

void TinctureItem::TinctureTimer(float totalSeconds) {
  if (timer) timer->text = FormatTime(totalSeconds);
}
