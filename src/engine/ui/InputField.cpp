/*
 * Holds the text of an entry field and its focus. Text set by code and typed text both go through
 * Set, which filters, stores, refreshes the visible components and then notifies. A left click
 * gives focus and selects the object in the event system; submitting or losing the selection ends
 * the edit.
 */
#include "engine/ui/InputField.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextUnits.h"

namespace engine {
namespace {

bool IsDigit(std::string_view cp) { return cp.size() == 1 && cp[0] >= '0' && cp[0] <= '9'; }
bool IsAsciiLetter(std::string_view cp) {
  return cp.size() == 1 && ((cp[0] >= 'a' && cp[0] <= 'z') || (cp[0] >= 'A' && cp[0] <= 'Z'));
}

}  // namespace

void InputField::Describe(TypeDescription& t) {
  Selectable::Describe(t);
  // Bound to the member and not to the setter, so loading raises no onValueChanged; OnBegin then
  // shows the loaded text.
  t.Field("text", &InputField::text_);
  t.Field("textComponent", &InputField::textComponent);
  t.Field("placeholder", &InputField::placeholder);
  t.Field("characterLimit", &InputField::characterLimit);
  t.Field("contentType", &InputField::contentType);
  t.Field("readOnly", &InputField::readOnly);
  t.Field("onValueChanged", &InputField::onValueChanged);
  t.Field("onEndEdit", &InputField::onEndEdit);
}
ENGINE_REGISTER(InputField);

// Works on whole code points, so a multi-byte character is never split. A minus sign is kept only
// as the first kept character and a point only once: as a DecimalNumber, "1.2.3" becomes "1.23".
std::string InputField::Filter(std::string_view value) const {
  std::string out;
  int32_t units = 0;
  bool has_point = false;
  ForEachCodePoint(value, [&](std::string_view cp) {
    bool keep = true;
    switch (contentType) {
      case ContentType::Standard: break;
      case ContentType::IntegerNumber: keep = IsDigit(cp) || (cp == "-" && out.empty()); break;
      case ContentType::DecimalNumber:
        keep = IsDigit(cp) || (cp == "-" && out.empty()) || (cp == "." && !has_point);
        has_point = has_point || (keep && cp == ".");
        break;
      case ContentType::Alphanumeric: keep = IsDigit(cp) || IsAsciiLetter(cp); break;
    }
    if (!keep) return true;
    const int32_t cost = Utf16UnitsOf(cp);
    // A character that does not fit whole ends the text: with a limit of 3, "ab" followed by an
    // emoji of two units stays "ab".
    if (characterLimit > 0 && units + cost > characterLimit) return false;
    units += cost;
    out.append(cp);
    return true;
  });
  return out;
}

void InputField::Set(std::string_view value, bool notify) {
  std::string filtered = Filter(value);
  // Compared after filtering, so input that is filtered away entirely raises no event. Show still
  // runs, which puts the stored text back into the component.
  if (filtered == text_) {
    Show();
    return;
  }
  text_ = std::move(filtered);
  Show();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::Show() {
  if (Text* t = textComponent.Get()) t->text = text_;
  if (Graphic* p = placeholder.Get()) p->Enabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (!IsInteractable() || readOnly) return;
  focused_ = true;
  engine().Module<EventSystem>().SetSelectedGameObject(&gameObject());
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the handlers run, so a deactivation from inside one returns at once, and a
  // deselect after Submit does not report the end twice.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::Type(std::string_view typed) {
  if (!focused_ || readOnly) return;
  // Edits a copy and calls Set once, so one call raises at most one change event. Filtering comes
  // after all edits: in an IntegerNumber field holding "12", typing "a\b" leaves "12".
  std::string next = text_;
  ForEachCodePoint(typed, [&](std::string_view cp) {
    if (cp == "\b") {
      // Remove the last whole code point.
      size_t at = next.size();
      while (at > 0 && (static_cast<unsigned char>(next[at - 1]) & 0xC0) == 0x80) --at;
      // The loop has stepped over the UTF-8 continuation bytes (10xxxxxx); this takes the lead
      // byte too. For a two-byte character `at` goes 2, 1, 0. On empty text nothing is erased.
      if (at > 0) --at;
      next.erase(at);
    } else {
      next.append(cp);
    }
    return true;
  });
  Set(next, true);
}

void InputField::Submit() { DeactivateInputField(); }

void InputField::OnPointerClick(PointerEventData& e) {
  if (e.button == PointerButton::Left) ActivateInputField();
}

void InputField::OnDeselect() { DeactivateInputField(); }

}  // namespace engine
