#pragma once
// The parameters of the localised texts on its object ("levelNumber" of the HUD's level label,
// "dateTime" of a clock). Setting one re-renders those texts at once.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"
#include "engine/localisation/LocalisationParam.h"

namespace engine {

class LocalisationParams : public Component {
 public:
  static void Describe(TypeDescription& t);

  std::vector<LocalisationParam> parameters;

  // Nothing when no parameter has that name.
  std::optional<std::string> GetParameterValue(std::string_view name) const;
  const LocalisationParam* Find(std::string_view name) const;
  // Adds the parameter when it is new. `localise` makes the value a term to translate.
  void SetParameterValue(std::string_view name, std::string value, bool localise = true);
};

}  // namespace engine
