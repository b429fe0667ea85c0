/*
 * Asks for a whole number and keeps value_, the slider and the value text in step. Changes from
 * the slider and from code both pass through Value, which clamps them to the current bounds.
 * Confirm and Cancel act only while the dialog is open, and each gives up the stored callback
 * before hiding.
 */
#include "inventory/windows/IntValDialog.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "inventory/windows/UIWindow.h"

namespace Velkin::Pallimor::Dialogs {

void IntValDialog::Describe(engine::TypeDescription& t) {
  t.Field("titleText", &IntValDialog::titleText);
  t.Field("descriptionText", &IntValDialog::descriptionText);
  t.Field("valueText", &IntValDialog::valueText);
  t.Field("slider", &IntValDialog::slider);
  t.Method("Confirm", &IntValDialog::Confirm);
  t.Method("Cancel", &IntValDialog::Cancel);
}

void IntValDialog::OnCreate() {
  if (engine::Slider* s = slider.Get()) {
    s->WholeNumbers(true);
    // Rounds to the nearest whole number, so 2.6 becomes 3 where a plain cast would give 2.
    s->onValueChanged.AddListener(*this, [this](float v) { Value(static_cast<int32_t>(std::lround(v))); });
  }
}

void IntValDialog::ShowDialog(const std::string& title, const std::string& message, int32_t min, int32_t max,
                              std::function<void(int32_t)> confirmed) {
  min_ = min;
  // std::clamp needs ordered bounds; a minimum of 5 with a maximum of 3 becomes the range 5 to 5.
  max_ = std::max(min, max);
  confirmed_ = std::move(confirmed);
  if (titleText) titleText->text = title;
  if (descriptionText) descriptionText->text = message;
  if (engine::Slider* s = slider.Get()) {
    s->MinValue(static_cast<float>(min_));
    s->MaxValue(static_cast<float>(max_));
  }
  open_ = true;
  Value(min_);
  if (auto* window = gameObject().GetComponent<General::UI::UIWindow>()) window->Show();
}

void IntValDialog::Value(int32_t value) {
  value_ = std::clamp(value, min_, max_);
  // Written back without a notice, or the slider's listener would call Value again. With bounds 1
  // to 10, a value of 12 puts the slider at 10.
  if (engine::Slider* s = slider.Get()) s->SetValueWithoutNotify(static_cast<float>(value_));
  if (valueText) valueText->text = std::to_string(value_);
}

void IntValDialog::Confirm() {
  if (!open_) return;
  // Taken into a local first, so the callback can open the dialog anew and its replacement in
  // confirmed_ survives.
  std::function<void(int32_t)> confirmed = std::exchange(confirmed_, {});
  Hide();
  if (confirmed) confirmed(value_);
}

void IntValDialog::Cancel() {
  if (!open_) return;
  confirmed_ = {};
  Hide();
}

void IntValDialog::Hide() {
  open_ = false;
  if (auto* window = gameObject().GetComponent<General::UI::UIWindow>()) window->Hide();
}

}  // namespace Velkin::Pallimor::Dialogs

ENGINE_REGISTER_AS(Velkin::Pallimor::Dialogs::IntValDialog, "Velkin.Pallimor.Dialogs.IntValDialog");
