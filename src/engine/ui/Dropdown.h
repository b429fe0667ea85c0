#pragma once
// A choice among options: the chosen index (kept within the options), the caption showing the
// chosen option, and the list that opens on a click and closes on a choice.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Text;
class Image;

struct OptionData {
  std::string text;
  SpritePtr image;
};

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  static void Describe(TypeDescription& t);

  std::vector<OptionData> options;
  Ref<Text> captionText;
  Ref<Image> captionImage;
  UiEvent<int32_t> onValueChanged;

  int32_t Value() const { return value_; }
  // Kept within the options; handlers run when it changes.
  void Value(int32_t v) { Set(v, true); }
  void SetValueWithoutNotify(int32_t v) { Set(v, false); }

  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<OptionData>& added);
  // Also returns the value to 0.
  void ClearOptions();
  void RefreshShownValue();

  bool IsExpanded() const { return expanded_; }
  void Show();
  void Hide() { expanded_ = false; }
  // As a click on an item of the open list.
  void Choose(int32_t index);

  void OnPointerClick(PointerEventData& e) override;
  void OnBegin() override { RefreshShownValue(); }

 private:
  void Set(int32_t v, bool notify);
  int32_t value_ = 0;
  bool expanded_ = false;
};

template <>
struct FieldCodec<OptionData> {
  static bool Read(const Json& j, OptionData& out, ReferenceResolver& r);
  static Json Write(const OptionData& o, ReferenceResolver& r);
};

}  // namespace engine
