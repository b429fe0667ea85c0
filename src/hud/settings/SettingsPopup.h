#pragma once
// The information side of the settings panel: the current location's name, the player's
// games-service id, the app version, and the button that saves to the cloud now.
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Button;
class LocalisedText;
class Text;
}  // namespace engine

class SettingsPopup : public engine::Component {
 public:
  static constexpr std::string_view kHomeTerm = "Destinations_Name/Home";
  static constexpr std::string_view kLocationTermKey = "LocNameLocalizeKey";

  static void Describe(engine::TypeDescription& t);

  void OnActivate() override;
  void OnDeactivate() override;
  void OnClickButtonSave();

  engine::Ref<engine::LocalisedText> locationName;
  engine::Ref<engine::Text> idPlayer;
  engine::Ref<engine::Text> version;
  engine::Ref<engine::Button> SaveToCloud;

 private:
  engine::Connection saveClick_;
};
