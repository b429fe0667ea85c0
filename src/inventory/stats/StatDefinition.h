#pragma once
// A stat the database defines (health, hunger, durability, damage...). Items name stats through
// decorators; the player carries one live stat per enabled definition.
#include <cstdint>
#include <string>
#include <vector>

namespace Velkin::Pallimor {

struct StatLevel {
  float maxValue = 0;  // the stat's maximum at this level
  float experienceRequired = 0;
};

struct StatColor {
  float r = 1, g = 1, b = 1, a = 1;
};

class StatDefinition {
 public:
  const std::string& statName() const { return _statName; }
  const std::string& category() const { return _category; }
  // The translation of "StatsDefinition/Stat_" + name, else the name.
  std::string statNameLocalize() const;

  int32_t ID = 0;
  bool _enabled = true;
  std::string _statName;
  std::string _category;
  bool _showInUI = true;
  std::string _valueStringFormat;
  StatColor _color;
  std::string _icon;  // resource name
  float _baseValue = 0;
  float _maxValue = 100;
  int32_t _startLevel = 0;
  bool _autoProgressLevels = true;
  std::vector<StatLevel> _levels;
};

}  // namespace Velkin::Pallimor
