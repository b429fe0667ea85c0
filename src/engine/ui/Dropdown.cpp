/*
 * Keeps a chosen index within a list of options and mirrors that option into a caption text and
 * image. Index changes made through Set refresh the caption before handlers hear of them. Clicks
 * only open or close the list; Choose makes the selection.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/resources/JsonMember.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

void Dropdown::Describe(TypeDescription& t) {
  Selectable::Describe(t);
  t.Field("options", &Dropdown::options);
  t.Field("value", &Dropdown::value_);
  t.Field("captionText", &Dropdown::captionText);
  t.Field("captionImage", &Dropdown::captionImage);
  t.Field("onValueChanged", &Dropdown::onValueChanged);
}
ENGINE_REGISTER(Dropdown);

// With three options, 7 is stored as 2 and -1 as 0; with no options the index is 0.
void Dropdown::Set(int32_t v, bool notify) {
  int32_t clamped = options.empty() ? 0 : std::clamp(v, 0, static_cast<int32_t>(options.size()) - 1);
  bool changed = clamped != value_;
  value_ = clamped;
  // Refreshed even when the index stays the same, because the option behind it may have changed.
  RefreshShownValue();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& text : texts) options.push_back({text, nullptr});
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& added) {
  options.insert(options.end(), added.begin(), added.end());
  RefreshShownValue();
}

// Handlers do not run here, even if the index was not 0.
void Dropdown::ClearOptions() {
  options.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  // The index can be out of range, since options is public and may shrink without Set; the caption
  // is then blanked.
  const OptionData* shown = value_ >= 0 && value_ < static_cast<int32_t>(options.size())
                                ? &options[static_cast<size_t>(value_)]
                                : nullptr;
  if (Text* caption = captionText.Get()) caption->text = shown ? shown->text : std::string();
  if (Image* image = captionImage.Get()) {
    image->sprite = shown ? shown->image : nullptr;
    image->Enabled(image->sprite != nullptr);
  }
}

void Dropdown::Show() {
  if (IsInteractable()) expanded_ = true;
}

void Dropdown::Choose(int32_t index) {
  if (!expanded_ || index < 0 || index >= static_cast<int32_t>(options.size())) return;
  // Handlers run while the list still counts as expanded, as it closes afterwards.
  Value(index);
  Hide();
}

void Dropdown::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  if (expanded_) Hide();
  else Show();
}

bool FieldCodec<OptionData>::Read(const Json& j, OptionData& out, ReferenceResolver& r) {
  // A bare string is shorthand for an option without an image.
  if (j.is_string()) {
    out = OptionData{j.get<std::string>(), nullptr};
    return true;
  }
  if (!j.is_object()) return false;
  // Filled aside first, so a bad image leaves the caller's option untouched.
  OptionData o;
  o.text = JsonMember(j, "text", std::string());
  if (auto image = j.find("image"); image != j.end() && !FieldCodec<SpritePtr>::Read(*image, o.image, r))
    return false;
  out = std::move(o);
  return true;
}

Json FieldCodec<OptionData>::Write(const OptionData& o, ReferenceResolver& r) {
  return Json{{"text", o.text}, {"image", FieldCodec<SpritePtr>::Write(o.image, r)}};
}

}  // namespace engine
