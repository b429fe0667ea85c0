/*
 * Shows one of several water models according to the camera's distance. OnBegin hides them all,
 * shows the first and remembers the main camera; OnFrame then measures the distance, picks a level
 * and hands changes to SetLOD. ChangeWaterQuality on the same object must have showLOD set,
 * otherwise the current model stays.
 */
#include "locations/water/LODwater.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "locations/water/ChangeWaterQuality.h"

ENGINE_REGISTER(LODwater);

void LODwater::Describe(engine::TypeDescription& t) {
  t.Field("models", &LODwater::models);
  t.Field("dist", &LODwater::dist);
}

// Three models with two thresholds give two levels, so the third model is never chosen.
int32_t LODwater::Levels() const { return static_cast<int32_t>(std::min(models.size(), dist.size())); }

void LODwater::Show(int32_t index, bool shown) const {
  if (index >= 0 && index < static_cast<int32_t>(models.size()) && models[static_cast<size_t>(index)])
    models[static_cast<size_t>(index)]->SetActive(shown);
}

void LODwater::OnBegin() {
  for (int32_t i = 0; i < static_cast<int32_t>(models.size()); ++i) Show(i, false);
  engine::Camera* main = engine::Camera::Main();
  cam = main ? &main->gameObject() : nullptr;
  // Only the chosen model shows: the first one, since no distance is measured yet.
  numModel = 0;
  if (Levels() > 0) Show(0, true);
}

void LODwater::OnFrame() {
  const int32_t levels = Levels();
  if (!cam || levels == 0) return;
  camDist = glm::distance(cam->transform().Position(), transform().Position());
  int32_t level = levels - 1;
  // The first match wins, so thresholds must ascend. With 20, 50 and 100, a distance of 30 gives
  // level 1, exactly 20 also gives level 1, and 500 keeps the preset last level.
  for (int32_t i = 0; i < levels; ++i) {
    if (camDist < static_cast<float>(dist[static_cast<size_t>(i)])) {
      level = i;
      break;
    }
  }
  if (level != numModel) SetLOD(level);
}

void LODwater::SetLOD(int32_t lvl) {
  const ChangeWaterQuality* quality = gameObject().GetComponent<ChangeWaterQuality>();
  // numModel stays unchanged here, so OnFrame asks again each frame until switching is allowed.
  if (quality == nullptr || !quality->showLOD) return;
  if (lvl < 0 || lvl >= Levels()) return;
  Show(lvl, true);
  // The old model is hidden through numModel, which therefore may change only afterwards.
  if (numModel != lvl) Show(numModel, false);
  numModel = lvl;
}
