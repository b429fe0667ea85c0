#include "hud/effects/InfoBox.h"

#include "engine/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "inventory/database/ItemManager.h"

void InfoBox::Describe(engine::TypeDescription& t) {
  t.Field("itemName", &InfoBox::itemName);
  t.Field("itemDesc", &InfoBox::itemDesc);
}

glm::vec2 InfoBox::Pivot(float e, float top, const glm::vec2& canvas) {
  const float left = -canvas.x / 2, right = canvas.x / 2;
  if (top + 70 <= canvas.y / 2) return {e < left ? 0.2f : (e > right ? -0.2f : 0.5f), -0.2f};
  return {e < left ? 0.2f : -0.2f, 0.5f};
}

void InfoBox::FillInfo(int64_t itemID, const glm::vec3& slotPos) {
  const Velkin::Pallimor::ItemDatabase* database = Velkin::Pallimor::ItemManager::Database();
  if (database == nullptr || itemID < 0 || itemID > UINT32_MAX) return;
  auto item = database->Item(static_cast<uint32_t>(itemID));
  if (!item) return;
  currentItem = item;
  if (engine::Text* name = itemName.Get()) name->text = item->nameLocalize();
  const auto groups = item->GetInfo();
  stats.assign(groups.begin(), groups.end());
  std::string description = item->description();
  for (const auto& group : stats) {
    for (const auto& row : group) description += "\n" + row.title + ": " + row.text;
  }
  float h = 0;
  if (engine::GameObject* desc = itemDesc.Get()) {
    if (auto* text = desc->GetComponent<engine::Text>()) {
      text->text = description;
      h = text->PreferredHeight();
    }
    if (auto* rect = desc->GetComponent<engine::RectTransform>()) {
      rect->sizeDelta.y = h;
      rect->anchoredPosition = {105, -(h * 0.5f + 36)};
    }
  }
  auto* box = gameObject().GetComponent<engine::RectTransform>();
  if (box == nullptr) return;
  box->sizeDelta.y = h + 50;
  gameObject().transform().Position(slotPos);
  const float width = box->sizeDelta.x;
  const glm::vec3 local = gameObject().transform().LocalPosition();
  const float e = local.x <= 0 ? local.x - width / 2 : local.x + width / 2;
  glm::vec2 canvas{0, 0};
  if (engine::GameObject* store = engine::GameObject::Find("StoreCanvas")) {
    if (auto* rect = store->GetComponent<engine::RectTransform>()) canvas = rect->rect().Size();
  }
  box->pivot = Pivot(e, h + 50 + local.y, canvas);
}

ENGINE_REGISTER(InfoBox);
