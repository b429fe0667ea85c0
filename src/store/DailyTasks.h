#pragma once
// The daily tasks of the store. So far the number the HUD's badges show; the tasks themselves
// arrive with the rewards.
#include <cstdint>

#include "engine/SingleInstance.h"
#include "engine/TypeRegistry.h"

class DailyTasks : public engine::SingleInstance<DailyTasks> {
 public:
  static void Describe(engine::TypeDescription&) {}
  void OnCreate() override { ClaimInstance(false); }
  void OnRemove() override { ReleaseInstance(); }

  // Daily tasks accepted or waiting for their reward; none until the tasks exist.
  virtual std::int32_t NumberTasks() { return 0; }
};
