/*
 * Owns the live stats in one list per category and finds them by a linear search on the name. Add
 * passes each stat's value and level signals on to the collection's own, so one connection hears
 * every stat. Set turns a decorator into a change of the matching stat.
 */
#include "inventory/stats/StatsCollection.h"

#include <algorithm>

#include "inventory/framework/VelkinLogger.h"
#include "inventory/stats/IStatsProvider.h"

namespace Velkin::Pallimor {

// The collection keeps ownership, so the pointer dangles after Remove, Clear or Prepare. Among
// duplicate names the first one added answers.
Stat* StatsCollection::Get(std::string_view category, std::string_view name) const {
  const StatList* list = GetCategory(category);
  if (list == nullptr) return nullptr;
  for (const auto& stat : *list) {
    if (stat->definition && stat->definition->statName() == name) return stat.get();
  }
  return nullptr;
}

Stat* StatsCollection::Get(const StatDefinition& stat) const { return Get(stat.category(), stat.statName()); }

const StatsCollection::StatList* StatsCollection::GetCategory(std::string_view category) const {
  auto it = _stats.find(category);
  return it == _stats.end() ? nullptr : &it->second;
}

bool StatsCollection::ContainsCategory(std::string_view category) const {
  return GetCategory(category) != nullptr;
}

bool StatsCollection::ContainsStat(std::string_view category, std::string_view name) const {
  return Get(category, name) != nullptr;
}

// The stat must not be null. The returned reference survives growth of the list, which moves only
// the owning pointers.
Stat& StatsCollection::Add(std::string category, std::unique_ptr<Stat> stat) {
  Stat& added = *stat;
  added.OnValueChanged.Connect([this](Stat& s) { OnStatValueChanged.Emit(s); });
  added.OnLevelChanged.Connect([this](Stat& s) { OnStatLevelChanged.Emit(s); });
  _stats[std::move(category)].push_back(std::move(stat));
  return added;
}

bool StatsCollection::Remove(std::string_view category, std::string_view name) {
  auto it = _stats.find(category);
  if (it == _stats.end()) return false;
  // Duplicates of the name all go. The category stays behind with an empty list, so
  // ContainsCategory still answers true.
  const auto removed = std::erase_if(it->second, [name](const std::unique_ptr<Stat>& s) {
    return s->definition && s->definition->statName() == name;
  });
  return removed > 0;
}

void StatsCollection::Clear() { _stats.clear(); }

void StatsCollection::Prepare() {
  // Providers append through Add, so without this a second Prepare would double the stats.
  Clear();
  for (const auto& provider : dataProviders) {
    if (provider) provider->Provide(*this);
  }
}

void StatsCollection::Set(const StatDecorator& decorator, float multiplier, bool fireEvents) {
  if (!decorator.stat()) return;
  Stat* stat = Get(*decorator.stat());
  if (stat == nullptr) return;
  const float value = decorator.floatValue();
  switch (decorator.actionEffect) {
    case ActionEffect::Add:
      if (decorator.isFactor) {
        // Factors add up by their distance from 1: "1.25" gives +0.25 with multiplier 1 and -0.25
        // with -1.
        stat->ChangeFactor((value - 1) * multiplier, fireEvents);
      } else {
        stat->ChangeCurrentValueRaw(value * multiplier, fireEvents);
      }
      return;
    case ActionEffect::AddExperience:
      stat->ChangeExperience(
          decorator.isFactor ? stat->currentExperience * value * multiplier : value * multiplier, fireEvents);
      return;
    case ActionEffect::Restore:
    case ActionEffect::Decrease: {
      const float sign = decorator.actionEffect == ActionEffect::Decrease ? -1.0f : 1.0f;
      // A factor works on the clamped current value: at 80, a Restore of 1.25 adds 80 × 0.25 = 20
      // to the raw value.
      const float delta =
          decorator.isFactor ? stat->currentValue() * (value - 1) * multiplier : value * multiplier;
      stat->ChangeCurrentValueRaw(sign * delta, fireEvents);
      return;
    }
  }
  General::VelkinLogger::LogWarning("Action effect" +
                                    std::to_string(static_cast<int>(decorator.actionEffect)) + " not found.");
}

void StatsCollection::SetAll(const std::vector<StatDecorator>& decorators, float multiplier,
                             bool fireEvents) {
  for (const auto& decorator : decorators) Set(decorator, multiplier, fireEvents);
}

}  // namespace Velkin::Pallimor
