/*
 * Keeps the quality level a valid index into a list of names that is never empty, and signals
 * level changes made through SetLevel.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

namespace engine {

QualitySettings* QualitySettings::Current() {
  Engine* e = Engine::Current();
  return e ? &e->Module<QualitySettings>() : nullptr;
}

void QualitySettings::Names(std::vector<std::string> names) {
  if (names.empty()) return;
  names_ = std::move(names);
  // A shorter list can lower the level without a LevelChanged: level 2 with two names becomes 1.
  level_ = std::clamp(level_, 0, Count() - 1);
}

void QualitySettings::SetLevel(int32_t level, bool applyExpensiveChanges) {
  const int32_t clamped = std::clamp(level, 0, Count() - 1);
  applied_expensive_ = applyExpensiveChanges;
  if (clamped == level_) return;
  level_ = clamped;
  LevelChanged.Emit(level_);
}

}  // namespace engine
