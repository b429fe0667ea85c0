#pragma once
// The project's quality levels, by index, and the one in use. Levels are project settings; a
// new engine has "Low", "Medium" and "High" and uses the highest. Per engine; the program keeps
// the chosen level between runs.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Signal.h"

namespace engine {

class QualitySettings : public EngineModule {
 public:
  explicit QualitySettings(Engine&) {}
  static QualitySettings* Current();

  const std::vector<std::string>& Names() const { return names_; }
  // An empty list keeps the current one; the level is kept within the new list.
  void Names(std::vector<std::string> names);
  int32_t Count() const { return static_cast<int32_t>(names_.size()); }

  int32_t Level() const { return level_; }
  // A level outside the list is taken to the nearest end. `applyExpensiveChanges` asks for the
  // changes that stall a frame (anti-aliasing and the like) now rather than later.
  void SetLevel(int32_t level, bool applyExpensiveChanges = true);
  // Whether the last change asked for its expensive changes at once.
  bool AppliedExpensiveChanges() const { return applied_expensive_; }

  Signal<int32_t> LevelChanged;

 private:
  std::vector<std::string> names_{"Low", "Medium", "High"};
  int32_t level_ = 2;
  bool applied_expensive_ = false;
};

}  // namespace engine
