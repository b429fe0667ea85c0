#pragma once
// The kit's game manager. So far the score of killed enemies and its pages: "endgame" opens
// the death page.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class KRGameManager : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  int32_t Score = 0;
  bool IsPlaying = true;
  int32_t Page = 0;  // 0 pause page, 1 death page

  void GameEvent(const std::string& message);
};
