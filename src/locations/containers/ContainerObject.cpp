/*
 * Runs the search of a container and the opening of its box. ApplyIteraction either opens at once
 * or starts the ProgressFill routine, which advances the bar step by step, marks the box as
 * searched and then opens it; BrakeInteraction ends that routine early. The panel references are
 * shared between containers, so showing, hiding and placing the panel act on the same object
 * whichever container asks.
 */
#include "locations/containers/ContainerObject.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "inventory/triggers/BoxTrigger.h"
#include "inventory/triggers/TriggerBase.h"
#include "inventory/triggers/TriggerRangeHandler.h"
#include "locations/InteractionProgressUI.h"
#include "locations/KindIcon.h"
#include "locations/exits/BusHint.h"
#include "platform/Services.h"
#include "startup/prefs/PlayerPrefsX.h"

ENGINE_REGISTER(ContainerObject);

void ContainerObject::Describe(engine::TypeDescription& t) {
  InteractionObject::Describe(t);
  t.Field("IsCheked", &ContainerObject::IsCheked);
  t.Field("deltaTime", &ContainerObject::deltaTime);
  t.Field("BusHintObject", &ContainerObject::BusHintObject);
}

ContainerObject::SharedPanel& ContainerObject::Shared() {
  // The local static stands in when no services are installed, so callers get a valid reference
  // either way.
  if (platform::Installed()) return platform::Current().State<SharedPanel>();
  static SharedPanel without_services;
  return without_services;
}

void ContainerObject::OnCreate() {
  chestTrigger = gameObject().GetComponent<Velkin::General::TriggerBase>();
  triggerRange = gameObject().GetComponentInChildren<Velkin::General::TriggerRangeHandler>(true);
  if (auto* range = triggerRange.Get()) range->useRange(MaximumInteractionDistance + 0.25f);
  boxTrigger = gameObject().GetComponent<Velkin::Pallimor::BoxTrigger>();
  if (auto* box = boxTrigger.Get()) box->FirstCheck(true);
  FillKindIcon(InteractionIcon(), "icon_hand");
}

void ContainerObject::OnBegin() {
  SharedPanel& panel = Shared();
  // An empty reference means the panel has not been found yet or went with its scene, so the next
  // container to begin looks it up again.
  if (!panel.interactionProgressUI) {
    if (InteractionProgressUI* ui = InteractionProgressUI::Instance()) {
      engine::GameObject& object = ui->gameObject();
      panel.interactionProgressUI = &object;
      panel.rectTransform = object.GetComponent<engine::RectTransform>();
      engine::GameObject* above = object.Parent();
      engine::Canvas* canvas = above != nullptr ? above->GetComponentInParent<engine::Canvas>() : nullptr;
      panel.mainRectTransform =
          canvas != nullptr ? canvas->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    }
  }
  InteractionObject::OnBegin();
}

void ContainerObject::ApplyIteraction() {
  if (BusHint* hint = BusHintObject.Get(); hint != nullptr && !hint->hintThree) {
    platform::DevLog("EnterHint");
    hint->hintThree = true;
    if (engine::GameObject* arrow = hint->HintArrow.Get()) arrow->SetActive(false);
    PlayerPrefsX::SetBool("HintThree", true);
  }
  // FirstCheck reads true while the box is unsearched. It is asked at the time of use because
  // OnCreate has set it to true and a restored state replaces that value only later.
  if (!IsCheked) {
    if (auto* box = boxTrigger.Get()) IsCheked = !box->FirstCheck();
  }
  // A zero InteractionTime opens without a search and leaves FirstCheck unchanged; it also keeps
  // zero out of the division in ProgressFill.
  if (InteractionTime == 0 || IsCheked) {
    Open();
    return;
  }
  // The player's controller uses a container again while it is being searched; a second fill
  // would open the box twice.
  if (progressFill.IsRunning()) return;
  progressFill = StartRoutine(ProgressFill());
}

void ContainerObject::BrakeInteraction() {
  isInteracting = false;
  // A stopped routine does not reach its own ShowPanel(false), so the panel has to be hidden here.
  ShowPanel(false);
  if (progressFill.IsRunning()) StopRoutine(progressFill);
}

void ContainerObject::Open() {
  ++openings;
  if (auto* trigger = chestTrigger.Get()) trigger->Use();
}

void ContainerObject::ShowPanel(bool shown) {
  if (engine::GameObject* panel = Shared().interactionProgressUI.Get()) panel->SetActive(shown);
}

void ContainerObject::PlacePanel() {
  SharedPanel& panel = Shared();
  engine::RectTransform* own = panel.rectTransform.Get();
  engine::RectTransform* canvas = panel.mainRectTransform.Get();
  engine::Camera* camera = engine::Camera::Main();
  if (own == nullptr || canvas == nullptr || camera == nullptr) return;
  const glm::vec3 screen = camera->WorldToScreenPoint(transform().Position());
  if (canvas->ScreenPointToLocalPoint(glm::vec2(screen), nullptr, LocalCard))
    own->anchoredPosition = LocalCard;
}

engine::Routine ContainerObject::ProgressFill() {
  ShowPanel(true);
  PlacePanel();
  // With InteractionTime 2 and deltaTime 0.05, sliderStep is 1 / 40 = 0.025, so 40 steps add up to
  // 1.
  float progress = 0;
  // Whole steps of deltaTime; the bar's share of one step.
  const float sliderStep = 1 / (InteractionTime / deltaTime);
  engine::GameObject* panelObject = Shared().interactionProgressUI.Get();
  engine::Ref<engine::Slider> slider =
      panelObject != nullptr ? panelObject->GetComponentInChildren<engine::Slider>(true) : nullptr;
  if (auto* bar = slider.Get()) bar->Value(0);
  isInteracting = true;
  bool resumed = false;
  while (true) {
    // The resumed flag bars the first pass from finishing, so even a negative InteractionTime
    // waits one step before the box opens.
    if (resumed && progress >= InteractionTime) {
      // Clearing the flag makes the test below hide the panel and end the routine in this same
      // pass, after Open has run.
      isInteracting = false;
      IsCheked = true;
      if (auto* box = boxTrigger.Get()) box->FirstCheck(false);
      Open();
    }
    resumed = true;
    if (!isInteracting) {
      ShowPanel(false);
      co_return;
    }
    PlacePanel();
    progress += deltaTime;
    if (auto* bar = slider.Get()) bar->Value(bar->Value() + sliderStep);
    co_await engine::WaitSeconds{deltaTime};
  }
}
