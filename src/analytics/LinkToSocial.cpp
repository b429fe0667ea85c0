/*
 * Turns taps on two social-page buttons into opening a configured page and an analytics report.
 * Both handlers give Open a settings key; it checks the address before the platform gets it, and
 * the report follows either way.
 */
#include "analytics/LinkToSocial.h"

#include "analytics/DevToDevVorlane.h"
#include "engine/TypeRegistry.h"
#include "platform/Services.h"

ENGINE_REGISTER(LinkToSocial);

void LinkToSocial::Describe(engine::TypeDescription& t) {
  t.Method("OpenFacebook", &LinkToSocial::OpenFacebook);
  t.Method("OpenVk", &LinkToSocial::OpenVk);
}

void LinkToSocial::Open(std::string_view settingKey) {
  const std::string& address = platform::Current().Settings().Get(settingKey);
  // An empty setting fails this test too, so an unset page only logs a line.
  if (!address.starts_with("https://")) {
    platform::DevLog("LinkToSocial: " + std::string(settingKey) + " is not an https address; nothing opened");
    return;
  }
  platform::Current().App().OpenAddress(address);
}

void LinkToSocial::OpenFacebook() {
  Open("socialPageFirst");
  if (auto* analytics = DevToDevVorlane::Instance()) analytics->BlogTap("FB blog tap");
}

void LinkToSocial::OpenVk() {
  Open("socialPageSecond");
  if (auto* analytics = DevToDevVorlane::Instance()) analytics->BlogTap("Vk blog tap");
}
