#pragma once
// The installed set of device services. Exactly one set is installed at a time; installing a
// fresh set drops the old one with every cache that hangs off it (see State), so each test
// starts clean. Installing also routes the engine's diagnostics into the set's log.
//
//   platform::Install(std::make_unique<platform::Services>(std::move(parts)));
//   platform::Current().Store().SetInt("Gold", 10);
#include <filesystem>
#include <map>
#include <memory>
#include <string_view>
#include <typeindex>

#include "platform/Log.h"
#include "platform/app/AppInfo.h"
#include "platform/cloud/CloudKeyValueStore.h"
#include "platform/cloud/CloudSavedGames.h"
#include "platform/events/EventManager.h"
#include "platform/events/Messenger.h"
#include "platform/files/Files.h"
#include "platform/l10n/Localisation.h"
#include "platform/net/Http.h"
#include "platform/net/Reachability.h"
#include "platform/payments/Payments.h"
#include "platform/random/Random.h"
#include "platform/settings/ServiceSettings.h"
#include "platform/social/AnalyticsSdk.h"
#include "platform/social/AttributionSdk.h"
#include "platform/social/ServiceSink.h"
#include "platform/social/SocialSdk.h"
#include "platform/store/PreferenceStore.h"
#include "platform/time/DeviceClock.h"
#include "platform/time/TamperResistantClock.h"

namespace platform {

class Services {
 public:
  // Every part is required. The log comes first: the other parts may already hold it.
  struct Parts {
    std::unique_ptr<platform::Log> log;
    std::unique_ptr<PreferenceStore> store;
    std::unique_ptr<DeviceClock> deviceClock;
    std::unique_ptr<platform::Random> random;
    std::unique_ptr<platform::Http> http;
    std::unique_ptr<platform::Reachability> reachability;
    std::unique_ptr<platform::Localisation> localisation;
    std::unique_ptr<platform::Files> files;
    std::unique_ptr<AppInfo> appInfo;
    // Optional: without them, both keep their data in the "cloud" folder of the data folder.
    std::unique_ptr<CloudSavedGames> cloud;
    std::unique_ptr<CloudKeyValueStore> cloudKeyValues;
    // Optional: the outside services' settings (default: none set); their secrets are masked in
    // the log from the start.
    ServiceSettings settings;
    // Optional: the outside services' SDKs, writing to `sink` (default: the desktop stand-ins
    // over a sink that drops everything).
    std::unique_ptr<ServiceSink> sink;
    std::unique_ptr<AnalyticsSdk> analytics;
    std::unique_ptr<AttributionSdk> attribution;
    std::unique_ptr<SocialSdk> social;
    // Optional: the billing (default: the desktop stand-in, led by the setting `payments`).
    std::unique_ptr<platform::Payments> payments;
  };

  // Throws std::invalid_argument when a part is missing. The tamper-resistant clock starts
  // running at once.
  explicit Services(Parts parts);
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  platform::Log& Log() { return *parts_.log; }
  PreferenceStore& Store() { return *parts_.store; }
  DeviceClock& Device() { return *parts_.deviceClock; }
  TamperResistantClock& Clock() { return clock_; }
  platform::Random& Random() { return *parts_.random; }
  platform::Http& Http() { return *parts_.http; }
  platform::Reachability& Reachability() { return *parts_.reachability; }
  platform::Localisation& Localisation() { return *parts_.localisation; }
  platform::Files& Files() { return *parts_.files; }
  AppInfo& App() { return *parts_.appInfo; }
  CloudSavedGames& Cloud() { return *parts_.cloud; }
  CloudKeyValueStore& CloudKeyValues() { return *parts_.cloudKeyValues; }
  const ServiceSettings& Settings() const { return parts_.settings; }
  AnalyticsSdk& Analytics() { return *parts_.analytics; }
  AttributionSdk& Attribution() { return *parts_.attribution; }
  SocialSdk& Social() { return *parts_.social; }
  platform::Payments& Payments() { return *parts_.payments; }
  platform::Messenger& Messenger() { return messenger_; }
  EventManager& Events() { return events_; }

  // Process-wide state of the game's static classes, created empty on first use and gone with
  // this set of services. T must be default-constructible.
  template <class T>
  T& State() {
    auto& slot = state_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *std::static_pointer_cast<T>(slot);
  }

  // Once per frame: advances what runs in the background (HTTP transfers, cloud and billing
  // answers).
  void Poll();

 private:
  Parts parts_;
  TamperResistantClock clock_;
  platform::Messenger messenger_;
  EventManager events_;
  std::map<std::type_index, std::shared_ptr<void>> state_;
  Subscription language_relay_;
};

// Replaces the installed set (the previous one is destroyed after the new one is in place).
void Install(std::unique_ptr<Services> services);
void Uninstall();
bool Installed();
// The current set (see UseServices), else the installed one; calling it with neither is a
// programming error (std::logic_error).
Services& Current();

// Makes a set current until the scope ends, over the installed one: several engines of one
// process (the peers of a test), each with its own services, switch while each steps.
class UseServices {
 public:
  explicit UseServices(Services& services);
  ~UseServices();
  UseServices(const UseServices&) = delete;
  UseServices& operator=(const UseServices&) = delete;

 private:
  Services* previous_;
};

// A developer line (info level) on the installed log.
void DevLog(std::string_view line);

}  // namespace platform
