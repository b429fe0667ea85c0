/*
 * Swings the animator between two poses with two coroutines, Move and Rest, each of which waits,
 * sets the bools and starts the other before it ends. Without an animator the alternation goes on
 * and just skips the bools.
 */
#include "characters/Hazards/RestlessCreature.h"

#include "engine/GameObject.h"

void RestlessCreature::Describe(engine::TypeDescription& t) {
  t.Field("animator", &RestlessCreature::animator);
}

void RestlessCreature::OnBegin() {
  animator = gameObject().GetComponent<engine::Animator>();
  StartRoutine(Move());
}

engine::Routine RestlessCreature::Move() {
  co_await engine::WaitSeconds{kPhase};
  if (auto* a = animator.Get()) {
    a->SetBool("explosion", false);
    a->SetBool("move", true);
  }
  StartRoutine(Rest());
}

engine::Routine RestlessCreature::Rest() {
  co_await engine::WaitSeconds{kPhase};
  if (auto* a = animator.Get()) {
    a->SetBool("explosion", false);
    a->SetBool("move", false);
  }
  StartRoutine(Move());
}
