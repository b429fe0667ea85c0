#include "analytics/DevToDevVorlane.h"

ENGINE_REGISTER(DevToDevVorlane);

void DevToDevVorlane::Describe(engine::TypeDescription&) {}

void DevToDevVorlane::OnCreate() { ClaimInstance(true); }

void DevToDevVorlane::OnRemove() { ReleaseInstance(); }

void DevToDevVorlane::LevelUp(float) {}
