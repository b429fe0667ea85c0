/*
 * Claims the shared instance when created and gives it up when removed. Credentials builds both
 * pairs anew from the installed services on each call, so nothing is cached.
 */
#include "analytics/AnalyticsSettings.h"

#include "platform/Services.h"

ENGINE_REGISTER(AnalyticsSettings);

void AnalyticsSettings::Describe(engine::TypeDescription&) {}

void AnalyticsSettings::OnCreate() { ClaimInstance(true); }

void AnalyticsSettings::OnRemove() { ReleaseInstance(); }

std::vector<AnalyticsSettings::Credential> AnalyticsSettings::Credentials() const {
  const auto& settings = platform::Current().Settings();
  return {{settings.Get("androidAppId"), settings.Get("androidAppSecret")},
          {settings.Get("iosAppId"), settings.Get("iosAppSecret")}};
}
