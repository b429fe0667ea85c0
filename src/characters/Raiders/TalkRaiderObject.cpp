/*
 * Tags the raider object and loads its dialog icon on creation, then answers an interaction by
 * putting one translated line on the HUD, or an empty one when no translation is found.
 */
#include "characters/Raiders/TalkRaiderObject.h"

#include "engine/GameObject.h"
#include "engine/resources/Resources.h"
#include "hud/Status.h"
#include "inventory/items/Translate.h"
#include "platform/Services.h"

ENGINE_REGISTER(TalkRaiderObject);

namespace {

struct TalkRaiderIconState {
  engine::SpritePtr icon;
};

TalkRaiderIconState& TalkRaiderShared() {
  // One sprite serves all instances: it sits in the services' state, or in the function static
  // while no services are installed.
  if (platform::Installed()) return platform::Current().State<TalkRaiderIconState>();
  static TalkRaiderIconState without_services;
  return without_services;
}

}  // namespace

void TalkRaiderObject::Describe(engine::TypeDescription& t) { InteractionObject::Describe(t); }

engine::SpritePtr& TalkRaiderObject::InteractionIcon() { return TalkRaiderShared().icon; }

void TalkRaiderObject::OnCreate() {
  gameObject().Tag(kBenchTag);
  engine::SpritePtr& icon = InteractionIcon();
  // An icon that is still empty, as when no Resources exist, is tried again by the next creation.
  if (!icon) {
    if (engine::Resources* resources = engine::Resources::Current()) icon = resources->LoadSprite(kIcon);
  }
}

void TalkRaiderObject::ApplyIteraction() {
  if (Status* hud = Status::Instance())
    hud->AddQuestMessage(Velkin::Pallimor::TranslateTerm(kLineTerm).value_or(""));
}
