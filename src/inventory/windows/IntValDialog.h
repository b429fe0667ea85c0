#pragma once
// The item windows' amount dialog (the unstack dialog): a title, a message and a whole number
// between a minimum and a maximum, picked with the slider and shown in the value text. OK hides
// the dialog and answers the amount; Cancel hides it and answers nothing.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace Velkin::Pallimor::Dialogs {

class IntValDialog : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  void OnCreate() override;
  // Starts at the minimum; a maximum below the minimum asks for the minimum only.
  void ShowDialog(const std::string& title, const std::string& message, int32_t min, int32_t max,
                  std::function<void(int32_t)> confirmed);
  void Confirm();
  void Cancel();

  int32_t Value() const { return value_; }
  void Value(int32_t value);
  bool isOpen() const { return open_; }

  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> descriptionText;
  engine::Ref<engine::Text> valueText;
  engine::Ref<engine::Slider> slider;

 private:
  void Hide();

  bool open_ = false;
  int32_t min_ = 1, max_ = 1, value_ = 1;
  std::function<void(int32_t)> confirmed_;
};

}  // namespace Velkin::Pallimor::Dialogs
