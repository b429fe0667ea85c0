/*
 * Formats a profile's name and obtains its picture, either from the web or from built-in
 * resources. DownloadPhoto checks the received bytes with PhotoFromBytes and stores the sprite
 * through SavePhoto; a failed attempt leaves the earlier picture in place.
 */
#include "analytics/SocialData.h"

#include <chrono>

#include "engine/resources/Resources.h"
#include "platform/Services.h"
#include "platform/net/LoggedAddress.h"
#include "platform/text/Utf16.h"

std::string SocialData::FormatName() const {
  const std::string name = FirstName + " " + LastName;
  if (platform::text::Utf16Length(name) <= 20) return name;
  // 17 units plus three dots make the limit of 20: "Alexandria Montgomery-Smith", 27 units,
  // becomes "Alexandria Montgo...".
  return platform::text::Utf16Truncate(name, 17) + "...";
}

engine::SpritePtr SocialData::PhotoFromBytes(std::string bytes) {
  auto sprite = engine::SpriteFromImageBytes(std::move(bytes), "photo");
  if (!sprite || sprite->width > kMaxPhotoPixels || sprite->height > kMaxPhotoPixels) return nullptr;
  return sprite;
}

engine::Routine SocialData::DownloadPhoto() {
  // The routine would otherwise hold only a bare `this`. The reference keeps the profile alive if
  // SocialManager replaces its map entry during a wait, and it requires the object to be owned by
  // a shared_ptr.
  const auto keep = shared_from_this();
  // One frame first, so whoever hears "PhotoDownloaded" has subscribed by then.
  co_await engine::NextFrame{};
  platform::HttpOptions options;
  options.httpsOnly = true;
  options.maxBytes = kMaxPhotoBytes;
  options.maxRedirects = 3;
  options.timeout = std::chrono::seconds(30);
  auto request = platform::Current().Http().GetText(Photo, options);
  auto done = [request] { return request->Done(); };
  co_await engine::WaitUntil{done};
  if (!request->Succeeded()) {
    platform::DevLog("SocialData: the photo at " + platform::LoggedAddress(Photo) +
                     " did not arrive: " + request->Error());
  } else if (auto photo = PhotoFromBytes(request->Text())) {
    SavePhoto(std::move(photo));
  } else {
    platform::DevLog("SocialData: the photo at " + platform::LoggedAddress(Photo) +
                     " is no PNG or JPEG within 2048 pixels");
  }
  if (platform::Installed()) platform::Current().Events().TriggerEvent("PhotoDownloaded");
}

void SocialData::SavePhoto(engine::SpritePtr img) {
  if (img) PhotoImg = std::move(img);
}

void SocialData::CreatePhoto(const std::string& img) {
  if (img.empty()) return;
  if (auto* resources = engine::Resources::Current()) {
    if (auto sprite = resources->LoadSprite("avatar/" + img)) PhotoImg = std::move(sprite);
  }
}
