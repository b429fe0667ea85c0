#pragma once
// The on-screen keypad inside a locked door's popup: keys append to the entry up to the code's
// length, "Back" clears it, "Accept" checks it. The right code shows and hides the scene's
// objects and leaves the keypad accepted (keys dead) for the rest of its life; a wrong one
// empties the entry with the error status. The keys are labelled and bound at the first frame,
// so the scene only orders them.
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeRegistry.h"

namespace engine {
class InputField;
class RectTransform;
}  // namespace engine

class CodeLock : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);

  // Locked and empty; the field takes no typing and holds at most the code's length.
  void OnBegin() override;

  // The entry cleared, the prompt shown.
  void ResetPass();
  // Appends while the entry is shorter than the code.
  void AddKeyPass(std::string_view key);
  void ClearText();
  void EnterPass();
  // Labels the keys by position and binds their actions.
  void SetButton();

  // The label of the key at `position` (from 1): "1".."9", "0", "_", "#", "Back", "Accept",
  // then the position itself.
  static std::string KeyLabel(int position);

  bool unlock = false;
  // "_InputField" in scene documents (a leading underscore and capital is reserved in C++).
  engine::Ref<engine::InputField> inputField;
  std::string password = "580274";
  std::vector<engine::Ref<engine::GameObject>> objectsOn;
  std::vector<engine::Ref<engine::GameObject>> objectsOff;
  std::string error = "ERROR";
  glm::vec4 errorColor{1, 0, 0, 1};
  std::string success = "PASSWORD ACCEPTED";
  glm::vec4 successColor{0, 1, 0, 1};
  std::string defaultText = "Enter the code:";
  glm::vec4 defaultColor{0, 0, 0, 1};
  std::vector<engine::Ref<engine::RectTransform>> allButtons;

 private:
  void Status(const std::string& text, const glm::vec4& color);
};
