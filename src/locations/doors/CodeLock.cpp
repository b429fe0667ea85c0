/*
 * Runs a keypad whose typed entry is compared with a stored code. OnBegin sizes the field to the
 * code, resets it and binds the buttons by their KeyLabel, so that a click reaches AddKeyPass,
 * ResetPass or EnterPass. The field's own text is the record of what has been entered, and
 * feedback goes through Status into the field's placeholder. After a match, EnterPass switches the
 * scene objects, disables the buttons and raises unlock, which LockedDoorObject's routine polls.
 */
#include "locations/doors/CodeLock.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/text/Utf16.h"

ENGINE_REGISTER(CodeLock);

void CodeLock::Describe(engine::TypeDescription& t) {
  t.Field("unlock", &CodeLock::unlock);
  t.Field("_InputField", &CodeLock::inputField);
  t.Field("password", &CodeLock::password);
  t.Field("objectsOn", &CodeLock::objectsOn);
  t.Field("objectsOff", &CodeLock::objectsOff);
  t.Field("error", &CodeLock::error);
  t.Field("errorColor", &CodeLock::errorColor);
  t.Field("success", &CodeLock::success);
  t.Field("successColor", &CodeLock::successColor);
  t.Field("defaultText", &CodeLock::defaultText);
  t.Field("defaultColor", &CodeLock::defaultColor);
  t.Field("allButtons", &CodeLock::allButtons);
  t.Method("ResetPass", &CodeLock::ResetPass);
  t.Method("ClearText", &CodeLock::ClearText);
  t.Method("EnterPass", &CodeLock::EnterPass);
}

std::string CodeLock::KeyLabel(int position) {
  if (position >= 1 && position <= 9) return std::to_string(position);
  switch (position) {
    case 10: return "0";
    case 11: return "_";
    case 12: return "#";
    case 13: return "Back";
    case 14: return "Accept";
    default: return std::to_string(position);
  }
}

void CodeLock::OnBegin() {
  unlock = false;
  if (auto* field = inputField.Get()) {
    field->Interactable(false);
    // The limit is counted in UTF-16 units, the same measure AddKeyPass uses. It is taken once
    // here, so a password assigned later does not change it.
    field->characterLimit = static_cast<int32_t>(platform::text::Utf16Length(password));
  }
  ResetPass();
  SetButton();
}

void CodeLock::SetButton() {
  int position = 1;
  for (const auto& key : allButtons) {
    // The position advances even for an empty slot, so a missing key does not shift the labels
    // after it: the tenth slot is "0" whether or not the ninth is filled.
    const std::string label = KeyLabel(position++);
    engine::RectTransform* rect = key.Get();
    if (rect == nullptr) continue;
    if (auto* text = rect->gameObject().GetComponentInChildren<engine::Text>(true)) text->text = label;
    auto* button = rect->gameObject().GetComponent<engine::Button>();
    if (button == nullptr) continue;
    if (label == "Back") {
      button->onClick.AddListener(*this, [this] { ResetPass(); });
    } else if (label == "Accept") {
      button->onClick.AddListener(*this, [this] { EnterPass(); });
    } else {
      // The label is captured by value because the local string is gone by the time the key is
      // clicked.
      button->onClick.AddListener(*this, [this, label] { AddKeyPass(label); });
    }
  }
}

void CodeLock::AddKeyPass(std::string_view key) {
  auto* field = inputField.Get();
  if (field == nullptr) return;
  // With a six-unit code, an entry of five units still takes a key and an entry of six ignores it.
  // The length is tested before appending, and the labels that reach this method from SetButton
  // for positions 1 to 12 are one unit long.
  if (platform::text::Utf16Length(field->text()) >= platform::text::Utf16Length(password)) return;
  field->text(field->text() + std::string(key));
}

void CodeLock::ClearText() {
  if (auto* field = inputField.Get()) field->text("");
}

void CodeLock::ResetPass() {
  ClearText();
  Status(defaultText, defaultColor);
}

void CodeLock::EnterPass() {
  auto* field = inputField.Get();
  // Without a field the entry is compared as an empty string.
  const std::string entry = field != nullptr ? field->text() : std::string();
  if (entry != password) {
    ClearText();
    Status(error, errorColor);
    return;
  }
  for (const auto& o : objectsOn) {
    if (o) o->SetActive(true);
  }
  for (const auto& o : objectsOff) {
    if (o) o->SetActive(false);
  }
  for (const auto& key : allButtons) {
    auto* button = key ? key->gameObject().GetComponent<engine::Button>() : nullptr;
    if (button != nullptr) button->Interactable(false);
  }
  unlock = true;
  ClearText();
  Status(success, successColor);
}

// Writes to the Text on the placeholder's object, not to the entry. Callers clear the entry first,
// since a placeholder is what an input field displays while it is empty. A missing field,
// placeholder or Text drops the message silently.
void CodeLock::Status(const std::string& text, const glm::vec4& color) {
  auto* field = inputField.Get();
  engine::Graphic* placeholder = field != nullptr ? field->placeholder.Get() : nullptr;
  auto* shown = placeholder != nullptr ? placeholder->gameObject().GetComponent<engine::Text>() : nullptr;
  if (shown == nullptr) return;
  shown->text = text;
  shown->color = color;
}
