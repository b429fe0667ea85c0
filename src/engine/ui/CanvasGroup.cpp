/*
 * Combines the settings of the groups above an object into one answer. The three queries share one
 * upward walk and differ only in how they fold each group in.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"

namespace engine {

void CanvasGroup::Describe(TypeDescription& t) {
  t.Field("alpha", &CanvasGroup::alpha);
  t.Field("interactable", &CanvasGroup::interactable);
  t.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  t.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}
ENGINE_REGISTER(CanvasGroup);

namespace {
// Visits the nearest groups first. A group that ignores its parents still counts itself, then ends
// the walk.
template <class F>
void ForGroups(const GameObject& object, F&& visit) {
  for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
    for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
      // Skipped before ignoreParentGroups is read, so a disabled group cannot cut off those above
      // it.
      if (!g->Enabled()) continue;
      visit(*g);
      if (g->ignoreParentGroups) return;
    }
  }
}
}  // namespace

bool CanvasGroup::AllowInteraction(const GameObject& object) {
  bool allowed = true;
  ForGroups(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable; });
  return allowed;
}

bool CanvasGroup::AllowRaycasts(const GameObject& object) {
  bool allowed = true;
  ForGroups(object, [&](const CanvasGroup& g) { allowed = allowed && g.blocksRaycasts; });
  return allowed;
}

float CanvasGroup::Alpha(const GameObject& object) {
  float alpha = 1;
  // Factors multiply: 0.5 inside 0.5 gives 0.25.
  ForGroups(object, [&](const CanvasGroup& g) { alpha *= g.alpha; });
  return alpha;
}

}  // namespace engine
