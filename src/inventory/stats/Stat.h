#pragma once
// A live stat of a player: a raw value and maximum, each scaled by a factor, a level and
// experience. Every change has a fire-events flag.
#include <cstdint>
#include <memory>

#include "engine/Signal.h"
#include "inventory/stats/StatDefinition.h"

namespace Velkin::Pallimor {

class Stat {
 public:
  // Factor 1, maximum from the definition, the start level, then the base value.
  explicit Stat(std::shared_ptr<StatDefinition> definition);
  Stat(const Stat&) = delete;
  Stat& operator=(const Stat&) = delete;

  // raw × factor, at most the maximum.
  float currentValue() const;
  float currentValueNotClamped() const { return currentValueRaw * currentFactor; }
  float currentValueNormalized() const;
  float currentMaxValue() const { return currentMaxValueRaw * currentFactorMax; }
  // The level record at the current index, or null.
  const StatLevel* currentLevel() const;
  int32_t currentLevelIndex() const { return _currentLevelIndex; }

  void SetCurrentValueRaw(float value, bool fireEvents = true);
  void ChangeCurrentValueRaw(float delta, bool fireEvents = true);
  void SetFactor(float value, bool fireEvents = true);
  void ChangeFactor(float delta, bool fireEvents = true);
  void SetFactorMax(float value, bool fireEvents = true);
  void ChangeFactorMax(float delta, bool fireEvents = true);
  void SetMaxValueRaw(float value, bool fireEvents = true);
  void ChangeMaxValueRaw(float delta, bool fireEvents = true);
  void SetExperience(float value, bool fireEvents = true);
  void ChangeExperience(float delta, bool fireEvents = true);
  static constexpr bool kUpdateMaxValue = true, kFireEvents = true, kNoEvents = false;
  void SetLevel(int32_t index, bool updateMaxValue = true, bool fireEvents = true);
  void IncreaseLevel(bool fireEvents = true);
  void DecreaseLevel(bool fireEvents = true);
  void Reset(bool fireEvents = true);

  std::shared_ptr<StatDefinition> definition;
  float currentFactor = 1;
  float currentFactorMax = 1;
  float currentValueRaw = 0;
  float currentExperience = 0;
  float currentMaxValueRaw = 0;
  int32_t _currentLevelIndex = 0;

  engine::Signal<Stat&> OnValueChanged;
  engine::Signal<Stat&> OnLevelChanged;
  engine::Signal<Stat&> OnExperienceChanged;

 private:
  // The level whose band holds this much experience; -1 without levels.
  int32_t LevelOfExperience(float experience) const;
  void LowerRawToMaximum();
  void ValueChanged(bool fireEvents);
  void Assign(float& field, float value, bool fireEvents);
};

}  // namespace Velkin::Pallimor
