#pragma once
// A text that shows one of the useful hints, drawn anew each time it is shown.
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class LocalisedText;
}

class ShowRandomUsefulHint : public engine::Component {
 public:
  static constexpr std::string_view kCategory = "UsefulHints";
  static constexpr std::string_view kTermPrefix = "UsefulHints/Hint_";

  static void Describe(engine::TypeDescription& t);
  void OnCreate() override;
  void OnActivate() override;

  engine::Ref<engine::LocalisedText> localize;
};
