/*
 * Takes the player from social sign-in to game-server login through a chain of callbacks. OnCreate
 * starts the SDK, InitCallback asks for the login, AuthCallback requests the profile, and
 * GetMyProfile stores it and starts the photo download. The "PhotoDownloaded" event, subscribed to
 * in OnBegin, then leads to Login. `UserId` and the profile map link these steps, so the id must
 * be set before a profile is stored or looked up.
 */
#include "analytics/SocialManager.h"

#include "analytics/NetworkApi.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Services.h"
#include "platform/codec/Json.h"

ENGINE_REGISTER(SocialManager);

namespace {
// A member that is no text (or is missing) reads as empty.
std::string TextAt(const engine::Json& object, std::initializer_list<const char*> path) {
  const engine::Json* at = &object;
  // Each step checks for an object before going deeper, so {"picture":{}} with the path picture,
  // data, url stops at "data" and gives an empty text.
  for (const char* key : path) {
    if (!at->is_object() || !at->contains(key)) return "";
    at = &(*at)[key];
  }
  return at->is_string() ? at->get<std::string>() : "";
}
}  // namespace

void SocialManager::Describe(engine::TypeDescription& t) { t.Method("Login", &SocialManager::Login); }

void SocialManager::OnCreate() {
  TakeInstance();
  KeepAcrossScenes(gameObject());
  auto& social = platform::Current().Social();
  if (social.IsInitialized()) {
    social.ActivateApp();
    // With the SDK already initialised, this path requests neither a sign-in nor a profile.
    return;
  }
  // The SDK may call back after this component is gone, so the lambdas hold a Ref and test it
  // instead of capturing `this`.
  engine::Ref<SocialManager> self(this);
  social.Init(
      [self] {
        if (self) self->InitCallback();
      },
      [self](bool shown) {
        // A false `shown` sets the time scale to 0, which halts scaled game time until the SDK
        // reports true.
        if (self) self->engine().Time().TimeScale(shown ? 1.0f : 0.0f);
      });
}

void SocialManager::OnBegin() {
  engine::Ref<SocialManager> self(this);
  photoDownloaded_ = platform::Current().Events().StartListening("PhotoDownloaded", [self] {
    if (self) self->Login();
  });
}

void SocialManager::OnRemove() { ReleaseInstance(); }

void SocialManager::InitCallback() {
  auto& social = platform::Current().Social();
  if (!social.IsInitialized()) {
    platform::DevLog("SocialManager: the social SDK failed to initialise");
    return;
  }
  engine::Ref<SocialManager> self(this);
  // "email" is asked for and never used.
  social.LogInWithReadPermissions({"public_profile", "email", "user_friends"},
                                  [self](const platform::SocialLoginResult& result) {
                                    if (self) self->AuthCallback(result);
                                  });
  social.ActivateApp();
}

void SocialManager::AuthCallback(const platform::SocialLoginResult&) {
  auto& social = platform::Current().Social();
  // The outcome is read from the SDK's login state, not from the result passed in.
  if (!social.IsLoggedIn()) {
    platform::DevLog("User cancelled login");
    return;
  }
  // The id is taken before the request, so a profile that answers at once is stored under it.
  UserId = social.AccessTokenUserId();
  platform::DevLog("SocialManager: signed in");
  engine::Ref<SocialManager> self(this);
  social.GraphRequest("/me?fields=id,first_name,last_name,picture", "GET", {},
                      [self](const platform::SocialGraphResult& result) {
                        if (self) self->GetMyProfile(result);
                      });
}

void SocialManager::GetMyProfile(const platform::SocialGraphResult& result) {
  if (!result.error.empty() || result.cancelled) {
    platform::DevLog("SocialManager: no profile");
    return;
  }
  const auto reply = platform::codec::ParseJson(result.rawResult);
  if (!reply || !reply->is_object()) {
    platform::DevLog("SocialManager: the profile reply is not a JSON object");
    return;
  }
  // The leading `::` names the type; inside this class plain `SocialData` means the map.
  auto data = std::make_shared<::SocialData>();
  data->FirstName = TextAt(*reply, {"first_name"});
  data->LastName = TextAt(*reply, {"last_name"});
  data->Photo = TextAt(*reply, {"picture", "data", "url"});
  // Stored before the download starts, because Login looks the profile up once the event arrives
  // and does nothing without it.
  SocialData[UserId] = data;
  StartRoutine(data->DownloadPhoto());
}

void SocialManager::Login() {
  NetworkApi* api = NetworkApi::Instance();
  if (api == nullptr || Profile(UserId) == nullptr) return;
  // The routine is started on the NetworkApi component, which also owns the fields it reads across
  // the wait.
  api->StartRoutine(api->Login(UserId));
}

const ::SocialData* SocialManager::Profile(const std::string& id) const {
  const auto found = SocialData.find(id);
  return found == SocialData.end() ? nullptr : found->second.get();
}

void SocialManager::ShowPhoto(engine::Image* img, engine::Text* tf) {
  const ::SocialData* profile = Profile(UserId);
  if (profile == nullptr || !profile->PhotoImg) return;
  if (img != nullptr) img->sprite = profile->PhotoImg;
  // The name is appended to the text already there, so every call adds it once more.
  if (tf != nullptr) tf->text = tf->text + profile->FormatName();
}
