/*
 * Compares flagFall each frame with flagFallSav, the value last handled, and prepares the fall
 * when they differ. OnBegin looks up the player and the pivot's parts beforehand; OnFrame leaves
 * out the steps whose part is absent.
 */
#include "locations/gathering/TreeFelling.h"

#include "engine/math/Math.h"

ENGINE_REGISTER(TreeFelling);

void TreeFelling::Describe(engine::TypeDescription& t) {
  t.Field("time", &TreeFelling::time);
  t.Field("flagFall", &TreeFelling::flagFall);
  t.Field("flagFallSav", &TreeFelling::flagFallSav);
  t.Field("dirPointTransform", &TreeFelling::dirPointTransform);
}

void TreeFelling::OnBegin() {
  player = engine::GameObject::FindWithTag("Player");
  if (!dirPointTransform) return;
  dirPointAnimator = dirPointTransform->GetComponent<engine::Animator>();
  dirPointUpTransform = dirPointTransform->Parent();
}

void TreeFelling::OnFrame() {
  if (flagFall == flagFallSav) return;
  const glm::vec3 trunk = transform().Position();
  glm::vec3 away{0};
  if (player) {
    const glm::vec3 from = player->transform().Position();
    // Heights are dropped to keep the direction level: a trunk at (4, 2, 3) and a player at (1, 0,
    // -1) give (3, 0, 4), normalized to (0.6, 0, 0.8).
    away = glm::vec3(trunk.x, 0, trunk.z) - glm::vec3(from.x, 0, from.z);
  }
  flagFallSav = flagFall;
  // Without a player, or with the player at the trunk, the pivot keeps its facing.
  if (glm::dot(away, away) > 1e-12f) {
    dir = glm::normalize(away);
    if (dirPointUpTransform) dirPointUpTransform->transform().Forward(dir);
  }
  if (!dirPointTransform) return;
  // Hung only after the pivot's parent has turned; done earlier, the turn would swing the standing
  // trunk round with it.
  gameObject().SetParent(dirPointTransform.Get(), true);
  if (dirPointAnimator) dirPointAnimator->Enabled(true);
}
