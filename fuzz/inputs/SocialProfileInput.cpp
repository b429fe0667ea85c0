// The social network's profile reply: read into a stored profile whose name is formatted, and
// whose photo address, when the request is refused, still ends in the game-server login step.
#include "FuzzInputs.h"
#include "FuzzServices.h"
#include "analytics/SocialManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "platform/text/Utf16.h"

namespace fuzz {

void SocialProfile(std::string_view bytes) {
  FuzzServices services;
  engine::Engine engine;
  auto* manager = engine.CreateObject("SocialManager")->AddComponent<SocialManager>();
  manager->UserId = "1";
  platform::SocialGraphResult reply;
  reply.rawResult = std::string(bytes);
  manager->GetMyProfile(reply);
  for (int i = 0; i < 3; ++i) engine.Step(0.02f);
  if (const SocialData* profile = manager->Profile("1")) {
    const std::string shown = profile->FormatName();
    Check(platform::text::Utf16Length(shown) <= 20 || shown == profile->FirstName + " " + profile->LastName,
          "a formatted name is longer than 20 units");
    Check(!profile->PhotoImg, "a refused download left a photo");
  }
}

}  // namespace fuzz
