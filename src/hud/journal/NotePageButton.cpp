/*
 * Turns its toggle being switched on into a glide of the paging view, which is looked up by name
 * once, at creation. The toggle is listened to only between activation and deactivation.
 */
#include "hud/journal/NotePageButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Toggle.h"
#include "hud/journal/ScrollSnapRect.h"

ENGINE_REGISTER(NotePageButton);

void NotePageButton::Describe(engine::TypeDescription& t) {
  t.Field("numberPage", &NotePageButton::numberPage);
  t.Field("border", &NotePageButton::border);
  t.Method("OnPage", &NotePageButton::OnPage);
}

void NotePageButton::OnCreate() {
  toggle = gameObject().GetComponent<engine::Toggle>();
  if (engine::GameObject* view = engine::GameObject::Find(kScrollView)) {
    scrollSnap = view->GetComponent<ScrollSnapRect>();
    content = view->FindChild(kContent);
  }
}

void NotePageButton::OnActivate() {
  if (engine::Toggle* own = toggle.Get())
    toggled_ = own->onValueChanged.AddListener(*this, [this](bool on) { OnPage(on); });
}

void NotePageButton::OnDeactivate() { toggled_.Disconnect(); }

void NotePageButton::OnPage(bool value) {
  // The toggle also reports being switched off; acting on that would glide back to the page being
  // left.
  if (!value) return;
  if (ScrollSnapRect* view = scrollSnap.Get()) {
    // LerpToPage takes its target from the positions laid out here, so they must be brought up to
    // date first.
    view->SetPagePositions();
    view->LerpToPage(numberPage);
  }
  // Hidden and shown again so that its layout is rebuilt.
  if (engine::GameObject* pages = content.Get()) {
    pages->SetActive(false);
    pages->SetActive(true);
  }
}
