#pragma once
// Social sign-in, kept across scene loads: at creation it starts the social SDK (or, when that
// is ready, only reports the app's activation), signs in with three read permissions, fetches
// the player's own profile ("/me" with id, names and picture), downloads the photo and, once the
// photo is in (or failed), logs in to the game server (`NetworkApi`). The player-name window
// shows the photo and the formatted name (`ShowPhoto`). Nothing else waits for these steps.
#include <map>
#include <memory>
#include <string>

#include "analytics/SocialData.h"
#include "engine/SingleInstance.h"
#include "platform/Subscription.h"
#include "platform/social/SocialSdk.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class SocialManager : public engine::SingleInstance<SocialManager> {
 public:
  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;
  void OnBegin() override;
  void OnRemove() override;

  // The SDK's callbacks.
  void InitCallback();
  void AuthCallback(const platform::SocialLoginResult& result);
  void GetMyProfile(const platform::SocialGraphResult& result);
  // On "PhotoDownloaded": the game-server login with the stored profile.
  void Login();
  // The photo on `img` and the formatted name after `tf`'s text; nothing without a photo.
  void ShowPhoto(engine::Image* img, engine::Text* tf);

  // The profile stored under the id, or null.
  const ::SocialData* Profile(const std::string& id) const;

  std::string UserId;
  // Profiles by social user id; in practice only the signed-in player's.
  std::map<std::string, std::shared_ptr<::SocialData>> SocialData;

 private:
  platform::Subscription photoDownloaded_;
};
