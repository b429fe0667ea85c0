/*
 * Holds the live numbers of one stat: a raw value and raw maximum, their factors, experience and a
 * level index into the shared definition. The setters store unclamped numbers, and currentValue
 * applies the maximum on reading. Experience picks a level through LevelOfExperience, and SetLevel
 * then brings in that level's maximum. Callers choose for each change whether the signals fire.
 */
#include "inventory/stats/Stat.h"

#include <algorithm>

namespace Velkin::Pallimor {

// The definition's own maximum goes in first, so it stays in force when the start level does not
// exist; otherwise SetLevel replaces it. Without a definition the fields keep their defaults.
Stat::Stat(std::shared_ptr<StatDefinition> def) : definition(std::move(def)) {
  if (!definition) return;
  currentMaxValueRaw = definition->_maxValue;
  SetLevel(definition->_startLevel, kUpdateMaxValue, kNoEvents);
  SetCurrentValueRaw(definition->_baseValue, false);
}

float Stat::currentValue() const { return std::min(currentValueNotClamped(), currentMaxValue()); }

// A maximum of 0 gives 0 instead of a division by zero.
float Stat::currentValueNormalized() const {
  const float max = currentMaxValue();
  return max == 0 ? 0 : currentValue() / max;
}

// Null for a missing definition and for an index outside the level list, so callers must test it.
// The pointer leads into the definition's vector and is good only while that list is unchanged.
const StatLevel* Stat::currentLevel() const {
  if (!definition || _currentLevelIndex < 0) return nullptr;
  const auto index = static_cast<size_t>(_currentLevelIndex);
  return index < definition->_levels.size() ? &definition->_levels[index] : nullptr;
}

void Stat::ValueChanged(bool fireEvents) {
  if (fireEvents) OnValueChanged.Emit(*this);
}

// The field is written before the signal, so listeners read the new number. The signal fires even
// when the value is the same as before.
void Stat::Assign(float& field, float value, bool fireEvents) {
  field = value;
  ValueChanged(fireEvents);
}

void Stat::SetCurrentValueRaw(float value, bool fireEvents) { Assign(currentValueRaw, value, fireEvents); }
void Stat::ChangeCurrentValueRaw(float delta, bool fireEvents) {
  Assign(currentValueRaw, currentValueRaw + delta, fireEvents);
}
void Stat::SetFactor(float value, bool fireEvents) { Assign(currentFactor, value, fireEvents); }
void Stat::ChangeFactor(float delta, bool fireEvents) {
  Assign(currentFactor, currentFactor + delta, fireEvents);
}
void Stat::SetFactorMax(float value, bool fireEvents) { Assign(currentFactorMax, value, fireEvents); }
void Stat::ChangeFactorMax(float delta, bool fireEvents) {
  Assign(currentFactorMax, currentFactorMax + delta, fireEvents);
}
void Stat::SetMaxValueRaw(float value, bool fireEvents) { Assign(currentMaxValueRaw, value, fireEvents); }
void Stat::ChangeMaxValueRaw(float delta, bool fireEvents) {
  Assign(currentMaxValueRaw, currentMaxValueRaw + delta, fireEvents);
}

// Needs levels sorted by rising experienceRequired, as the first one not yet passed ends the
// search. With requirements 0, 100 and 200, experience 150 gives index 1 and 250 gives 2. Exactly
// 100 still gives 0, because the comparison is >=. The first level's requirement is not looked at,
// and -1 means there are no levels.
int32_t Stat::LevelOfExperience(float experience) const {
  if (!definition || definition->_levels.empty()) return -1;
  const auto& levels = definition->_levels;
  for (size_t i = 1; i < levels.size(); ++i) {
    if (levels[i].experienceRequired >= experience) return static_cast<int32_t>(i - 1);
  }
  return static_cast<int32_t>(levels.size() - 1);
}

void Stat::SetExperience(float value, bool fireEvents) {
  const float before = currentExperience;
  currentExperience = value;
  // Emitted before the level is updated, so listeners still see the old level here.
  if (fireEvents) OnExperienceChanged.Emit(*this);
  const int32_t level = LevelOfExperience(value);
  if (level < 0) return;
  const StatLevel* current = currentLevel();
  // A rise needs the current level's own requirement met, or no valid current level; a fall acts
  // only when the index differs. With requirements 0, 100 and 200, going from 50 to 150 sets level
  // 1, and going back to 50 sets level 0.
  const bool rosePast = value > before && (current == nullptr || value >= current->experienceRequired);
  const bool fellOut = value < before && level != _currentLevelIndex;
  if (rosePast || fellOut) SetLevel(level, true, fireEvents);
}
void Stat::ChangeExperience(float delta, bool fireEvents) {
  SetExperience(currentExperience + delta, fireEvents);
}

// An index without a level is stored but leaves the maximum alone. OnLevelChanged fires only when
// the index differs from the previous one.
void Stat::SetLevel(int32_t index, bool updateMaxValue, bool fireEvents) {
  const int32_t before = _currentLevelIndex;
  _currentLevelIndex = index;
  if (updateMaxValue) {
    if (const StatLevel* level = currentLevel()) {
      currentMaxValueRaw = level->maxValue;
      const float excess = currentValueRaw * currentFactor - currentMaxValueRaw * currentFactorMax;
      if (excess > 0) currentValueRaw -= excess;
    }
  }
  if (before != index && fireEvents) OnLevelChanged.Emit(*this);
}
void Stat::IncreaseLevel(bool fireEvents) { SetLevel(_currentLevelIndex + 1, true, fireEvents); }
void Stat::DecreaseLevel(bool fireEvents) { SetLevel(_currentLevelIndex - 1, true, fireEvents); }

void Stat::LowerRawToMaximum() {
  const float max = currentMaxValue();
  // Divides by the factor so that the product lands on the maximum: raw 80 with factor 2 and
  // maximum 100 becomes 50. A factor of 0 is left out, as it cannot be divided by.
  if (currentValueRaw * currentFactor > max && currentFactor != 0) currentValueRaw = max / currentFactor;
}

// The raw value is lowered twice, under the maximum in force and then under the level's. With
// factors of 1, base 100, current maximum 80 and level maximum 120, it ends at 80. Factors,
// experience and level index stay as they are.
void Stat::Reset(bool fireEvents) {
  currentValueRaw = definition ? definition->_baseValue : 0;
  LowerRawToMaximum();
  if (const StatLevel* level = currentLevel()) currentMaxValueRaw = level->maxValue;
  LowerRawToMaximum();
  ValueChanged(fireEvents);
}

}  // namespace Velkin::Pallimor
