#pragma once
// A trigger that opens a window when used and plays a clip and a sound on use and un-use. The
// window comes from a window container on the object when there is one (which then shows and
// hides it), else from the trigger's own window field, which the trigger shows and hides itself.
// Hiding the window by any means un-uses the trigger.
#include "engine/Signal.h"
#include "inventory/framework/AudioClipInfo.h"
#include "inventory/triggers/TriggerBase.h"
#include "inventory/windows/MotionInfo.h"
#include "inventory/windows/UIWindowField.h"

namespace engine {
class Animator;
}

namespace Velkin::General {

class ITriggerWindowContainer;

class Trigger : public TriggerBase {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnCreate() override;
  void DoVisuals() override;
  void UndoVisuals() override;
  virtual void WindowOnHide();
  virtual void WindowOnShow() {}
  void DoUse(Player* player) override;
  // Only the visuals and the callbacks: the active trigger and the window stay as they are.
  virtual void ForceUseWithoutStateAndUI(Player* user);
  void DoUnUse(Player* player) override;
  virtual void ForceUnUseWithoutStateAndUI(Player* user);

  UI::UIWindow* windowToUse();
  bool handleWindowDirectly() const;
  UI::UIWindow* window() { return _window.window(); }
  void window(UI::UIWindow* value) { _window.window(value); }

  UI::UIWindowField<> _window;
  MotionInfo useAnimation;
  MotionInfo unUseAnimation;
  AudioClipInfoPtr useAudioClip;
  AudioClipInfoPtr unUseAudioClip;
  engine::Ref<engine::Animator> animator;

 protected:
  ITriggerWindowContainer* windowContainer() const;

 private:
  void PlayVisual(const MotionInfo& clip, const AudioClipInfoPtr& sound);

  engine::Ref<engine::Component> windowContainer_;
  engine::ScopedConnection windowShown_;
  engine::ScopedConnection windowHidden_;
};

}  // namespace Velkin::General
