/*
 * Reads and writes sprite fields as resource paths, and makes sprites from picture bytes handed
 * over at run time. Such a sprite shares one allocation with its bytes, while a static map holds
 * weak pointers to those bytes by path, so RuntimePicture finds them only while someone still
 * holds the sprite or the bytes.
 */
#include "engine/resources/Sprite.h"

#include <atomic>
#include <map>

#include "engine/resources/MediaHeaders.h"
#include "engine/resources/ResourceField.h"

namespace engine {

bool FieldCodec<SpritePtr>::Read(const Json& j, SpritePtr& out, ReferenceResolver&) {
  return ReadResourceField(j, out, [](Resources& r, const std::string& path) { return r.LoadSprite(path); });
}

namespace {
struct RuntimeSprite {
  Sprite sprite;
  std::string bytes;
};
std::map<std::string, std::weak_ptr<const std::string>>& RuntimePictures() {
  static std::map<std::string, std::weak_ptr<const std::string>> pictures;
  return pictures;
}
}  // namespace

SpritePtr SpriteFromImageBytes(std::string bytes, const std::string& name) {
  auto size = PngSize(bytes);
  if (!size) size = JpegSize(bytes);
  if (!size) return nullptr;
  static std::atomic<unsigned> made{0};
  auto held = std::make_shared<RuntimeSprite>();
  held->sprite = {name, "runtime/" + name + "#" + std::to_string(++made), size->first, size->second};
  held->bytes = std::move(bytes);
  auto& pictures = RuntimePictures();
  // A dying sprite leaves its entry behind, so expired ones are swept whenever a new sprite is
  // made.
  std::erase_if(pictures, [](const auto& entry) { return entry.second.expired(); });
  // Both pointers share held's count, so a SpritePtr alone keeps the bytes alive.
  pictures[held->sprite.path] = std::shared_ptr<const std::string>(held, &held->bytes);
  return SpritePtr(held, &held->sprite);
}

std::shared_ptr<const std::string> RuntimePicture(const std::string& path) {
  const auto& pictures = RuntimePictures();
  const auto found = pictures.find(path);
  return found == pictures.end() ? nullptr : found->second.lock();
}

Json FieldCodec<SpritePtr>::Write(const SpritePtr& sprite, ReferenceResolver&) {
  return WriteResourceField(sprite);
}

}  // namespace engine
