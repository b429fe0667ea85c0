/*
 * Collects the root canvases that belong to the screen, sorts them from back to front and walks
 * them with one UiTreeDrawer, whose count then covers them all.
 */
#include "frontend/UiDrawer.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "frontend/UiTreeDrawer.h"

namespace frontend {

void UiDrawer::Draw(Painter& painter, engine::Engine& engine) {
  std::vector<engine::Canvas*> roots;
  for (engine::Canvas* canvas : engine.FindObjectsOfType<engine::Canvas>()) {
    if (canvas->Enabled() && canvas->IsRootCanvas() && canvas->renderMode != engine::RenderMode::WorldSpace)
      roots.push_back(canvas);
  }
  std::stable_sort(roots.begin(), roots.end(), [](const engine::Canvas* a, const engine::Canvas* b) {
    const bool aOverlay = a->renderMode == engine::RenderMode::ScreenSpaceOverlay;
    const bool bOverlay = b->renderMode == engine::RenderMode::ScreenSpaceOverlay;
    // The mode outranks the order: a camera canvas at 5 is drawn before an overlay at 0. Equal
    // ones keep the order they were found in.
    if (aOverlay != bOverlay) return bOverlay;
    return a->sortingOrder < b->sortingOrder;
  });
  UiTreeDrawer tree(painter, engine);
  for (engine::Canvas* canvas : roots) tree.Walk(canvas->gameObject());
  graphics_ = tree.Drawn();
}

}  // namespace frontend
