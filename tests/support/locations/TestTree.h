#pragma once
// A tree as the felling objects of a later issue behave: each stroke of the tool counts, and
// the stroke that fells it takes the trunk away and lays out the logs it drops. Scene documents
// name it "TestTree": {"hits": 3, "logs": [{"ref": ...}], ...the interactable's fields}.
#include <cstdint>
#include <vector>

#include "engine/GameObject.h"
#include "locations/InteractionObject.h"

namespace vorlane::testing {

class TestTree : public InteractionObject {
 public:
  static void Describe(engine::TypeDescription& t) {
    InteractionObject::Describe(t);
    t.Field("hits", &TestTree::hits);
    t.Field("logs", &TestTree::logs);
  }
  void ApplyIteraction() override {
    if (!canInteract) return;
    if (++strokes < hits) return;
    canInteract = false;
    for (const auto& log : logs) {
      if (log) log->SetActive(true);
    }
    gameObject().SetActive(false);
  }

  int32_t hits = 1;
  std::vector<engine::Ref<engine::GameObject>> logs;
  int32_t strokes = 0;
};

}  // namespace vorlane::testing

// Its registration is named after its line: no other support header registers on it.
ENGINE_REGISTER_AS(vorlane::testing::TestTree, "TestTree");
