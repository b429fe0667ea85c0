#pragma once
// The interaction icon one kind of interactable shares by all its objects, kept with the
// installed services; the first object of the run that finds it empty loads it.
#include <string_view>

#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "platform/Services.h"

template <class Kind>
engine::SpritePtr& KindIcon() {
  struct Slot {
    engine::SpritePtr icon;
  };
  if (platform::Installed()) return platform::Current().State<Slot>().icon;
  static Slot without_services;
  return without_services.icon;
}

// Loads `icon` from the sprite resource when it is still empty.
inline void FillKindIcon(engine::SpritePtr& icon, std::string_view resource) {
  if (icon) return;
  if (engine::Resources* resources = engine::Resources::Current()) icon = resources->LoadSprite(resource);
}
