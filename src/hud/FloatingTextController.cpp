/*
 * Shows texts at world positions using a fixed pool of rows under a UI rect. CreateFloatingText
 * records the request, then passes it to the current controller, which fills its pool once from a
 * shared template and places a free row. A row is free while its own object is inactive, so it
 * returns to the pool by being switched off.
 */
#include "hud/FloatingTextController.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "hud/FloatingTextMy.h"
#include "platform/Services.h"

ENGINE_REGISTER(FloatingTextController);

namespace {

// Kept in the platform's services and not in a controller, so the requests and the template
// outlast any one controller.
struct Shared {
  std::vector<FloatingTextController::Request> requests;
  // The row template lives under a hidden holder kept across scenes, so it never shows itself
  // and every scene's controller copies the same one.
  engine::Ref<FloatingTextMy> popupText;
};

Shared& SharedState() { return platform::Current().State<Shared>(); }

}  // namespace

void FloatingTextController::Describe(engine::TypeDescription& t) {
  t.Field("rect", &FloatingTextController::rect);
}

void FloatingTextController::CreateFloatingText(const std::string& text, engine::Transform* location) {
  // The shared state is reached through the platform, so this check must come before Requests().
  if (!platform::Installed()) return;
  auto& requests = Requests();
  // Only the latest texts matter; keep the record from growing without end.
  constexpr size_t kKept = 256;
  // At 256 entries the oldest goes before the new one is added, so this method never grows the
  // list past 256.
  if (requests.size() >= kKept) requests.erase(requests.begin());
  requests.push_back({text, location != nullptr ? &location->gameObject() : nullptr});

  // The request is already recorded here, even if no engine or controller can show it.
  if (engine::Engine::Current() == nullptr) return;
  FloatingTextController* controller = Instance();
  if (controller == nullptr) return;
  if (!controller->isInitialized) controller->Initialize();
  controller->Show(text, location);
}

std::vector<FloatingTextController::Request>& FloatingTextController::Requests() {
  return SharedState().requests;
}

FloatingTextMy* FloatingTextController::PopupText() {
  Shared& shared = SharedState();
  if (shared.popupText) return shared.popupText.Get();
  engine::GameObject* holder = engine::GameObject::Create("PopupTextTemplate");
  // Switched off before the template is made beneath it, so the row is never active in the
  // hierarchy.
  holder->SetActive(false);
  engine::KeepAcrossScenes(*holder);
  engine::GameObject* made = holder->engine().Templates().Instantiate(kRowTemplate, holder);
  FloatingTextMy* row = made != nullptr ? made->GetComponent<FloatingTextMy>() : nullptr;
  if (row == nullptr) {
    // Logged by the templates when missing; a template without a row cannot serve.
    engine::Remove(holder);
    // The shared reference stays empty, so the next call tries again.
    return nullptr;
  }
  shared.popupText = row;
  return row;
}

void FloatingTextController::OnCreate() {
  // Must come first, because Initialize returns early while there is no instance.
  TakeInstance();
  Initialize();
}

void FloatingTextController::OnRemove() { ReleaseInstance(); }

void FloatingTextController::Initialize() {
  if (isInitialized || Instance() == nullptr) return;
  // Set before the steps that can fail: a missing template or rect leaves the pool empty without a
  // retry, and Show then returns at its first check.
  isInitialized = true;
  FloatingTextMy* popupText = PopupText();
  rect = gameObject().GetComponent<engine::RectTransform>();
  if (popupText == nullptr || !rect) return;
  const glm::vec3 scale = popupText->transform().LocalScale();
  for (std::size_t i = 0; i < poolObjectsCount; ++i) {
    engine::GameObject* copy = engine().Instantiate(&popupText->gameObject(), &rect->gameObject());
    if (copy == nullptr) return;
    copy->SetActive(false);
    // Gives the copy the template's local scale, whatever it had after being placed under the
    // rect.
    copy->transform().LocalScale(scale);
    if (auto* row = copy->GetComponent<FloatingTextMy>()) floatingTextPool.emplace_back(row);
  }
}

void FloatingTextController::Show(const std::string& text, engine::Transform* location) {
  if (floatingTextPool.empty() || !rect) return;
  const auto free = std::find_if(
      floatingTextPool.begin(), floatingTextPool.end(),
      [](const engine::Ref<FloatingTextMy>& row) { return row && !row->gameObject().ActiveSelf(); });
  if (free == floatingTextPool.end()) return;  // every row still shows
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr || location == nullptr) return;
  const glm::vec3 point = camera->WorldToViewportPoint(location->Position());
  auto& random = platform::Current().Random();
  const engine::Rect area = rect->rect();
  // x draws first, then y.
  const float rx = random.Range(-kJitter, kJitter);
  const float width = area.width;
  const float ry = random.Range(-kJitter, kJitter);
  const float height = area.height;
  FloatingTextMy& row = **free;
  if (auto* rowRect = row.gameObject().GetComponent<engine::RectTransform>()) {
    // Turns a viewport fraction into an offset from the rect's middle: with width 1920, x 0.75 and
    // no jitter, 0.75 * 1920 - 960 = 480. Jitter is added to the fraction, so its spread grows
    // with the rect.
    rowRect->anchoredPosition = {(point.x + rx) * width - width / 2, (point.y + ry) * height - height / 2};
  }
  // The text is set while the row is still inactive, so it never appears with its previous text.
  row.SetText(text, false);
  row.gameObject().SetActive(true);
}
