#include "inventory/windows/UIWindow.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/TypeRegistry.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "inventory/framework/InputManager.h"
#include "inventory/windows/UIWindowPage.h"

namespace Velkin::General::UI {

void UIWindow::Describe(engine::TypeDescription& t) {
  t.Field("windowName", &UIWindow::windowName);
  t.Field("hideOnStart", &UIWindow::hideOnStart);
  t.Field("resetPositionOnStart", &UIWindow::resetPositionOnStart);
  t.Field("blockUIInput", &UIWindow::blockUIInput);
  t.Field("blockPlayerInput", &UIWindow::blockPlayerInput);
  t.Field("_showAnimation", &UIWindow::_showAnimation);
  t.Field("_hideAnimation", &UIWindow::_hideAnimation);
  t.Field("onShowActions", &UIWindow::onShowActions);
  t.Field("onHideActions", &UIWindow::onHideActions);
  t.Method("Show", static_cast<void (UIWindow::*)()>(&UIWindow::Show));
  t.Method("Hide", static_cast<void (UIWindow::*)()>(&UIWindow::Hide));
  t.Method("Toggle", &UIWindow::Toggle);
}

UIWindowPage* UIWindow::defaultPage() const {
  for (const auto& page : _pages) {
    if (page && page->isDefaultPage) return page.Get();
  }
  return nullptr;
}

void UIWindow::OnCreate() {
  if (_showAnimation.motion) _showAnimationHash = engine::Animator::StringToHash(_showAnimation.motion->name);
  if (_hideAnimation.motion) _hideAnimationHash = engine::Animator::StringToHash(_hideAnimation.motion->name);
  if (resetPositionOnStart) {
    if (engine::RectTransform* rect = rectTransform()) rect->anchoredPosition = glm::vec2(0.0f);
  }
  sceneLoaded_ = engine().Scenes().SceneLoaded.Connect(*this, [this](const engine::Scene&) { LevelStart(); });
}

void UIWindow::OnBegin() { LevelStart(); }

void UIWindow::OnRemove() {
  sceneLoaded_.Disconnect();
  parentShown_.Disconnect();
  parentHidden_.Disconnect();
}

void UIWindow::LevelStart() {
  if (hideOnStart) {
    HideFirst();
  } else {
    _isVisible = true;
  }
  LinkParent();
}

void UIWindow::LinkParent() {
  engine::GameObject* parent = gameObject().Parent();
  _parentWindow = parent != nullptr ? parent->GetComponentInParent<UIWindow>() : nullptr;
  // Reassigning drops an earlier link, so a second LevelStart does not double the calls.
  parentShown_ = engine::ScopedConnection();
  parentHidden_ = engine::ScopedConnection();
  if (UIWindow* outer = _parentWindow.Get()) {
    parentShown_ = outer->OnShow.Connect(*this, [this] { OnShow.Emit(); });
    parentHidden_ = outer->OnHide.Connect(*this, [this] { DoHide(); });
  }
}

void UIWindow::SetChildrenActive(bool active) {
  // Copy first: activating a child may create objects under this one.
  std::vector<engine::GameObject*> children = gameObject().Children();
  for (engine::GameObject* child : children) child->SetActive(active);
  for (engine::Graphic* graphic : gameObject().GetComponents<engine::Graphic>()) graphic->Enabled(active);
}

void UIWindow::HideFirst() {
  _isVisible = false;
  if (engine::Animator* a = animator()) a->Enabled(false);
  SetChildrenActive(false);
}

void UIWindow::DoShow(bool resetCurrentPage) {
  if (_isVisible) return;
  _isVisible = true;
  SetChildrenActive(true);
  if (resetCurrentPage) {
    _currentPage = defaultPage();
    if (UIWindowPage* page = _currentPage.Get()) page->Show();
  }
  PlayAnimation(_showAnimation, _showAnimationHash, nullptr);
  PlaySound(showAudioClip);
  NotifyWindowShown();
}

void UIWindow::DoHide() {
  if (!_isVisible) return;
  _isVisible = false;
  PlayAnimation(_hideAnimation, _hideAnimationHash, [this] {
    if (!_isVisible) SetChildrenActive(false);
  });
  PlaySound(hideAudioClip);
  NotifyWindowHidden();
}

void UIWindow::NotifyWindowShown() {
  if (blockUIInput) InputManager::LimitUIInputTo(&gameObject());
  if (blockPlayerInput) InputManager::LimitPlayerInputTo(&gameObject());
  std::vector<engine::Ref<UIWindowPage>> pages = _pages;
  for (const auto& page : pages) {
    if (page) page->NotifyWindowShown();
  }
  for (const auto& call : onShowActions) call.Invoke({});
  OnShow.Emit();
}

void UIWindow::NotifyWindowHidden() {
  if (UIWindowPage* page = _currentPage.Get(); page != nullptr && page->isVisible())
    page->NotifyWindowHidden();
  if (blockUIInput) InputManager::RemoveUILimitInput(&gameObject());
  if (blockPlayerInput) InputManager::RemovePlayerLimitInput(&gameObject());
  std::vector<engine::Ref<UIWindowPage>> pages = _pages;
  for (const auto& page : pages) {
    if (page) page->NotifyWindowHidden();
  }
  for (const auto& call : onHideActions) call.Invoke({});
  OnHide.Emit();
}

void UIWindow::Show(float waitTime) {
  if (waitTime <= 0) {
    Show();
    return;
  }
  if (UIWindowPage* page = defaultPage()) page->Show();
  StartRoutine(ShowAfter(waitTime));
}

engine::Routine UIWindow::ShowAfter(float seconds) {
  co_await engine::WaitRealtime{seconds};
  DoShow(true);
}

void UIWindow::Hide(float waitTime) {
  if (waitTime <= 0) {
    Hide();
    return;
  }
  if (_isVisible) StartRoutine(HideAfter(waitTime));
}

engine::Routine UIWindow::HideAfter(float seconds) {
  co_await engine::WaitRealtime{seconds};
  DoHide();
}

void UIWindow::Toggle() {
  if (_isVisible) {
    DoHide();
  } else {
    DoShow(true);
  }
}

void UIWindow::NotifyChildShown(UIWindowPage* page) {
  _currentPage = page;
  std::vector<engine::Ref<UIWindowPage>> pages = _pages;
  for (const auto& other : pages) {
    if (other && other.Get() != page) other->Hide();
  }
  DoShow(false);
}

void UIWindow::RegisterPage(UIWindowPage* page) {
  for (const auto& existing : _pages) {
    if (existing == page) return;
  }
  _pages.emplace_back(page);
}

void UIWindow::PlayAnimation(const MotionInfo& clip, int32_t hash, std::function<void()> completed) {
  engine::Animator* a = animator();
  // A clip needs an animator to play on; without either the step ends at once.
  if (!clip.motion || a == nullptr) {
    if (a != nullptr) a->Enabled(false);
    if (completed) completed();
    return;
  }
  if (animationRoutine_) StopRoutine(animationRoutine_);
  const uint64_t generation = ++animationGeneration_;
  animationRoutine_ =
      StartRoutine(AnimationRoutine(clip.motion->length + 0.1f, hash, std::move(completed), generation));
}

engine::Routine UIWindow::AnimationRoutine(float seconds, int32_t hash, std::function<void()> completed,
                                           uint64_t generation) {
  co_await engine::NextFrame{};
  if (engine::Animator* a = animator()) {
    a->Enabled(true);
    a->Play(hash);
  }
  co_await engine::WaitRealtime{seconds};
  if (engine::Animator* a = animator()) a->Enabled(false);
  if (completed) completed();
  if (animationGeneration_ == generation) animationRoutine_ = engine::RoutineHandle();
}

void UIWindow::PlaySound(const AudioClipInfoPtr& clip) {
  if (!clip || !clip->audioClip) return;
  // The game's sound group arrives with the audio settings; until then the source keeps its output.
  engine::AudioSource* source = gameObject().GetComponent<engine::AudioSource>();
  if (source == nullptr) return;
  source->volume = clip->volume;
  source->pitch = clip->pitch;
  source->loop = clip->loop;
  source->clip = clip->audioClip;
  source->Play();
}

engine::Animator* UIWindow::animator() {
  if (!_animator) _animator = gameObject().GetComponent<engine::Animator>();
  return _animator.Get();
}

engine::RectTransform* UIWindow::rectTransform() {
  if (!_rectTransform) _rectTransform = gameObject().GetComponent<engine::RectTransform>();
  return _rectTransform.Get();
}

}  // namespace Velkin::General::UI

ENGINE_REGISTER_AS(Velkin::General::UI::UIWindow, "Velkin.General.UI.UIWindow");
