/*
 * Ties a trigger's use to a window, its visuals and the active-trigger slot. DoUse releases the
 * previous trigger, subscribes to the window and then notifies the callbacks; DoUnUse undoes this,
 * whether called directly or through the window's hide signal.
 */
#include "inventory/triggers/Trigger.h"

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "inventory/framework/AudioManager.h"
#include "inventory/triggers/ITriggerWindowContainer.h"
#include "inventory/triggers/TriggerManager.h"

namespace Velkin::General {

void Trigger::Describe(engine::TypeDescription& t) {
  TriggerBase::Describe(t);
  t.Field("_window", &Trigger::_window);
  t.Field("useAnimation", &Trigger::useAnimation);
  t.Field("unUseAnimation", &Trigger::unUseAnimation);
}

void Trigger::OnCreate() {
  animator = gameObject().GetComponent<engine::Animator>();
  for (auto* container : gameObject().GetComponents<ITriggerWindowContainer>()) {
    // Only the first container counts. It is held as a component reference and cast back in
    // windowContainer(); null there means the trigger handles its own window.
    windowContainer_ = dynamic_cast<engine::Component*>(container);
    break;
  }
}

ITriggerWindowContainer* Trigger::windowContainer() const {
  return dynamic_cast<ITriggerWindowContainer*>(windowContainer_.Get());
}

bool Trigger::handleWindowDirectly() const { return windowContainer() == nullptr; }

UI::UIWindow* Trigger::windowToUse() {
  if (ITriggerWindowContainer* container = windowContainer()) return container->window();
  return _window.window();
}

void Trigger::DoUse(Player* player) {
  if (TriggerBase* other = TriggerManager::currentActiveTrigger(); other != nullptr && other != this) {
    // Must come before this trigger registers itself, because DoUnUse sets the active trigger to
    // null.
    other->UnUse(player);
  }
  if (UI::UIWindow* w = windowToUse()) {
    // Subscribed before DoShow, so that this opening already reaches WindowOnShow.
    windowShown_ = w->OnShow.Connect(*this, [this] { WindowOnShow(); });
    windowHidden_ = w->OnHide.Connect(*this, [this] { WindowOnHide(); });
    if (handleWindowDirectly()) w->DoShow(true);
  }
  DoVisuals();
  // Set before the callbacks are notified, so they find this trigger active.
  TriggerManager::currentActiveTrigger(this);
  NotifyTriggerUsed(player);
}

void Trigger::DoUnUse(Player* player) {
  // Cut before DoHide; otherwise the hide signal would call WindowOnHide and enter DoUnUse a
  // second time.
  windowShown_.Disconnect();
  windowHidden_.Disconnect();
  if (handleWindowDirectly()) {
    if (UI::UIWindow* w = windowToUse()) w->DoHide();
  }
  UndoVisuals();
  TriggerManager::currentActiveTrigger(nullptr);
  NotifyTriggerUnUsed(player);
}

void Trigger::WindowOnHide() { DoUnUse(CurrentPlayer()); }

void Trigger::ForceUseWithoutStateAndUI(Player*) {
  DoVisuals();
  // The callbacks get a null player here, whoever was passed in.
  NotifyTriggerUsed(nullptr);
}

void Trigger::ForceUnUseWithoutStateAndUI(Player*) {
  UndoVisuals();
  NotifyTriggerUnUsed(nullptr);
}

void Trigger::DoVisuals() { PlayVisual(useAnimation, useAudioClip); }

void Trigger::UndoVisuals() { PlayVisual(unUseAnimation, unUseAudioClip); }

void Trigger::PlayVisual(const MotionInfo& clip, const AudioClipInfoPtr& sound) {
  // The clip's name picks the animator state; without a clip or animator the sound still plays.
  if (clip.motion && animator) animator->Play(engine::Animator::StringToHash(clip.motion->name));
  if (sound) AudioManager::AudioPlayOneShot(sound);
}

}  // namespace Velkin::General

ENGINE_REGISTER_AS(Velkin::General::Trigger, "Velkin.General.Trigger");
