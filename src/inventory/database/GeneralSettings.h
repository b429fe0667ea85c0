#pragma once
// The framework's general settings record.
#include <cstdint>

#include "inventory/framework/VelkinLogger.h"

namespace Velkin::General {

struct GeneralSettings {
  float triggerUseDistance = 10.0f;
  LogType minimalLogType = LogType::LogVerbose;
  int32_t reserveAudioSources = 8;
  bool useExceptionsForAssertions = false;
};

}  // namespace Velkin::General
