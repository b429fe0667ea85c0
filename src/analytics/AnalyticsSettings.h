#pragma once
// The analytics service's settings on the wrapper's object: the credential pairs, read from
// the service settings (never from the scene, so no secret sits in the repository). Entry 0 is
// the first pair (`androidAppId`, `androidAppSecret`), entry 1 the second (`iosAppId`,
// `iosAppSecret`). It keeps its object across scene loads and removes a second copy of it.
#include <string>
#include <vector>

#include "engine/SingleInstance.h"

class AnalyticsSettings : public engine::SingleInstance<AnalyticsSettings> {
 public:
  struct Credential {
    std::string key;
    std::string secret;
  };

  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;
  void OnRemove() override;

  // Read from the installed services each time.
  std::vector<Credential> Credentials() const;
};
