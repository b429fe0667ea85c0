#pragma once
// One downloaded social profile: the names, the photo's address and the photo itself.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Routine.h"
#include "engine/resources/Sprite.h"

class SocialData : public std::enable_shared_from_this<SocialData> {
 public:
  // The photo's address comes from the profile reply: it is fetched over https only (redirects
  // too), at most 1 MiB, and kept only when it is a PNG or JPEG of at most 2048 pixels a side.
  static constexpr std::int64_t kMaxPhotoBytes = 1024 * 1024;
  static constexpr std::int32_t kMaxPhotoPixels = 2048;

  std::string ViewerId;  // kept in the record; nothing sets or reads it
  std::string FirstName;
  std::string LastName;
  std::string Photo;
  engine::SpritePtr PhotoImg;

  // First and last name with a blank; past 20 UTF-16 units, the first 17 and "..." (a cut that
  // would split a character outside the Basic Multilingual Plane leaves it out).
  std::string FormatName() const;
  // Downloads `Photo`, keeps it when it is a picture, then raises "PhotoDownloaded" (also after
  // a failure). The profile lives until the routine ends.
  engine::Routine DownloadPhoto();
  void SavePhoto(engine::SpritePtr img);
  // Takes the built-in picture "avatar/<img>" when there is one.
  void CreatePhoto(const std::string& img);
  // A sprite of the bytes when they are a PNG or JPEG within the size caps; else null.
  static engine::SpritePtr PhotoFromBytes(std::string bytes);
};
