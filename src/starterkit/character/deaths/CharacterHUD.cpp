/*
 * Draws a health bar, and a mana bar if the character has mana, at the character's screen
 * position. OnBegin looks up the CharacterStatus once, and each GUI pass reads its current values,
 * so nothing is drawn without one. Distance, view direction and, unless AlwayShow is set, missing
 * health decide whether the bars appear.
 */
#include "starterkit/character/deaths/CharacterHUD.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/gui/GuiContext.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "starterkit/character/stats/CharacterStatus.h"

ENGINE_REGISTER(CharacterHUD);

void CharacterHUD::Describe(engine::TypeDescription& t) {
  t.Field("AlwayShow", &CharacterHUD::AlwayShow);
  t.Field("Distance", &CharacterHUD::Distance);
  t.Field("Bar_bg", &CharacterHUD::Bar_bg);
  t.Field("Bar_hp", &CharacterHUD::Bar_hp);
  t.Field("Bar_sp", &CharacterHUD::Bar_sp);
}

void CharacterHUD::OnBegin() { character = gameObject().GetComponent<CharacterStatus>(); }

// The scale is 80 / maximum: 50 of 200 gives 20, 250 of 200 is cut from 100 to 80, and a negative
// value gives 0.
float CharacterHUD::FillWidth(int32_t value, int32_t maximum) {
  if (maximum <= 0) return 0;
  return std::clamp(80.0f / static_cast<float>(maximum) * static_cast<float>(value), 0.0f, 80.0f);
}

void CharacterHUD::OnDrawGui() {
  auto& gui = engine().Module<engine::GuiContext>();
  if (Skin) gui.Skin(Skin);
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return;
  const glm::vec3 own = transform().Position();
  const glm::vec3 p = camera->WorldToScreenPoint(own);
  const glm::vec3 eye = camera->transform().Position();
  // The vector runs from the character to the eye, so a character straight ahead gives -1 and one
  // directly behind gives 1, which the 0.6 limit rejects.
  const float dot = glm::dot(engine::math::Normalize(eye - own), camera->transform().Forward());
  const float dist = glm::distance(eye, own);
  const CharacterStatus* stats = character.Get();
  if (!(dot < 0.6f && dist <= Distance && stats != nullptr && (AlwayShow || stats->HP < stats->HPmax)))
    return;
  const auto height = static_cast<float>(engine().Module<engine::Screen>().Height());
  // Half of 84 centres the group on the point, and subtracting p.y from the height flips the
  // vertical axis.
  gui.BeginGroup({p.x - 42, height - p.y + 20, 84, 28});
  gui.DrawTexture({0, 0, 84, 9}, Bar_bg);
  gui.DrawTexture({2, 2, FillWidth(stats->HP, stats->HPmax), 5}, Bar_hp);
  if (stats->SPmax > 0) {
    gui.DrawTexture({0, 9, 84, 7}, Bar_bg);
    gui.DrawTexture({2, 9, FillWidth(stats->SP, stats->SPmax), 5}, Bar_sp);
  }
  gui.EndGroup();
}
