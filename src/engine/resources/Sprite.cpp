#include "engine/resources/Sprite.h"

#include "engine/resources/Resources.h"

namespace engine {

bool FieldCodec<SpritePtr>::Read(const Json& j, SpritePtr& out, ReferenceResolver&) {
  if (j.is_null()) {
    out.reset();
    return true;
  }
  if (!j.is_string()) return false;
  Resources* resources = Resources::Current();
  out = resources ? resources->LoadSprite(j.get<std::string>()) : nullptr;
  return true;
}

Json FieldCodec<SpritePtr>::Write(const SpritePtr& sprite, ReferenceResolver&) {
  return sprite ? Json(sprite->path) : Json();
}

}  // namespace engine
