#pragma once
// A text entry: the text (kept within the character limit, counted in UTF-16 units, and to its
// content type), a placeholder shown while it is empty, focus by click or selection, typing
// while focused, and the end of editing on submit or when it loses focus.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Text;

enum class ContentType : int32_t { Standard = 0, IntegerNumber = 2, DecimalNumber = 3, Alphanumeric = 4 };

class InputField : public Selectable, public IPointerClickHandler {
 public:
  static void Describe(TypeDescription& t);

  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  int32_t characterLimit = 0;  // 0: none
  ContentType contentType = ContentType::Standard;
  bool readOnly = false;
  UiEvent<std::string> onValueChanged;
  UiEvent<std::string> onEndEdit;

  const std::string& text() const { return text_; }
  // Filtered to the content type and cut at the limit; handlers run when it changes.
  void text(std::string_view value) { Set(value, true); }
  void SetTextWithoutNotify(std::string_view value) { Set(value, false); }

  bool IsFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();
  // Typed characters while focused; "\b" removes the last character.
  void Type(std::string_view typed);
  // Return pressed: ends editing.
  void Submit();

  void OnPointerClick(PointerEventData& e) override;
  void OnDeselect() override;
  void OnBegin() override { Show(); }

 private:
  void Set(std::string_view value, bool notify);
  std::string Filter(std::string_view value) const;
  void Show();

  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
