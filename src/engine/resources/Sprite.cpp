#include "engine/resources/Sprite.h"

#include "engine/resources/ResourceField.h"

namespace engine {

bool FieldCodec<SpritePtr>::Read(const Json& j, SpritePtr& out, ReferenceResolver&) {
  return ReadResourceField(j, out, [](Resources& r, const std::string& path) { return r.LoadSprite(path); });
}

Json FieldCodec<SpritePtr>::Write(const SpritePtr& sprite, ReferenceResolver&) {
  return WriteResourceField(sprite);
}

}  // namespace engine
