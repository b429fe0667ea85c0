#pragma once
// The window component of every game window. The window's content sits beside it and follows
// its OnShow and OnHide events. Showing activates the window's children at once; hiding
// deactivates them once the hide clip has played (at once without one). Shown and hidden are
// idempotent: a second Show or Hide raises nothing. A window nested under another hides with it.
//
// Waits and clip lengths run in real time, so windows work while the game is paused.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/PersistentCall.h"
#include "inventory/framework/AudioClipInfo.h"
#include "inventory/windows/MotionInfo.h"

namespace engine {
class Animator;
class RectTransform;
}  // namespace engine

namespace Velkin::General::UI {

class UIWindowPage;

class UIWindow : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  virtual UIWindowPage* defaultPage() const;
  void OnCreate() override;
  void OnBegin() override;
  void OnRemove() override;
  // Hides a window marked hideOnStart without events and links it to the window above it; runs
  // at the first frame and after every scene load.
  virtual void LevelStart();
  // Every direct child object, and every drawable component on the window's own object.
  virtual void SetChildrenActive(bool active);
  virtual void DoShow(bool resetCurrentPage);
  virtual void HideFirst();
  virtual void DoHide();

  void Show() { DoShow(true); }
  // After `waitTime` seconds of real time; at once when not positive.
  void Show(float waitTime);
  void Hide() { DoHide(); }
  void Hide(float waitTime);
  void Toggle();
  bool isVisible() const { return _isVisible; }

  // Makes `page` the current page, hides the other pages and shows the window as it stands.
  void NotifyChildShown(UIWindowPage* page);
  void RegisterPage(UIWindowPage* page);
  const std::vector<engine::Ref<UIWindowPage>>& pages() const { return _pages; }
  UIWindowPage* currentPage() const { return _currentPage.Get(); }
  UIWindow* parentWindow() const { return _parentWindow.Get(); }

  engine::Signal<> OnShow;
  engine::Signal<> OnHide;

  std::string windowName = "MyWindow";
  bool hideOnStart = true;
  bool resetPositionOnStart = true;
  bool blockUIInput = false;
  bool blockPlayerInput = false;
  MotionInfo _showAnimation;
  MotionInfo _hideAnimation;
  int32_t _showAnimationHash = 0;
  int32_t _hideAnimationHash = 0;
  AudioClipInfoPtr showAudioClip;
  AudioClipInfoPtr hideAudioClip;
  std::vector<engine::PersistentCall> onShowActions;
  std::vector<engine::PersistentCall> onHideActions;

 protected:
  // Input limits, pages, the scene-bound actions and OnShow; no state change.
  void NotifyWindowShown();
  void NotifyWindowHidden();
  engine::Animator* animator();
  engine::RectTransform* rectTransform();

  bool _isVisible = false;
  std::vector<engine::Ref<UIWindowPage>> _pages;
  engine::Ref<UIWindowPage> _currentPage;

 private:
  void PlayAnimation(const MotionInfo& clip, int32_t hash, std::function<void()> completed);
  engine::Routine AnimationRoutine(float seconds, int32_t hash, std::function<void()> completed,
                                   uint64_t generation);
  engine::Routine ShowAfter(float seconds);
  engine::Routine HideAfter(float seconds);
  void PlaySound(const AudioClipInfoPtr& clip);
  void LinkParent();

  engine::RoutineHandle animationRoutine_;
  uint64_t animationGeneration_ = 0;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Ref<UIWindow> _parentWindow;
  engine::ScopedConnection sceneLoaded_;
  engine::ScopedConnection parentShown_;
  engine::ScopedConnection parentHidden_;
};

}  // namespace Velkin::General::UI
