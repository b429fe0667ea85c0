/*
 * Turns show and hide calls into messenger broadcasts and holds the class's single-instance slot
 * from creation to removal. With no platform installed both calls do nothing, because Current() is
 * reached only after that check.
 */
#include "building/UIAssistant.h"

#include "hud/UIEvent.h"
#include "platform/Services.h"
#include "platform/events/Messenger.h"

ENGINE_REGISTER(UIAssistant);

void UIAssistant::Describe(engine::TypeDescription& t) {
  t.Method("ShowUI", &UIAssistant::ShowUI);
  t.Method("HideUI", &UIAssistant::HideUI);
}

void UIAssistant::OnCreate() { ClaimInstance(false); }

void UIAssistant::OnRemove() { ReleaseInstance(); }

void UIAssistant::ShowUI() {
  if (platform::Installed())
    platform::Current().Messenger().Broadcast(platform::MessengerMode::DontRequireListener, UIEvent::SHOW_UI);
}

void UIAssistant::HideUI() {
  if (platform::Installed())
    platform::Current().Messenger().Broadcast(platform::MessengerMode::DontRequireListener, UIEvent::HIDE_UI);
}
