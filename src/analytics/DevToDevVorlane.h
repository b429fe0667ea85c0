#pragma once
// The analytics wrapper: one method per game event, each reported to the analytics service,
// the install-attribution service and the social network's event log. Null until its object
// exists; every caller skips its call then. The service ports come with the analytics work.
#include "engine/SingleInstance.h"

class DevToDevVorlane : public engine::SingleInstance<DevToDevVorlane> {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;
  void OnRemove() override;

  // A new player level.
  virtual void LevelUp(float level);
};
