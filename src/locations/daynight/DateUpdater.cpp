/*
 * Rewrites a text once a second from its stored template, in a routine that OnActivate starts and
 * OnDeactivate stops.
 */
#include "locations/daynight/DateUpdater.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/Services.h"
#include "platform/culture/DateTimeText.h"

ENGINE_REGISTER(DateUpdater);

namespace {

// The search resumes behind the inserted text, so a replacement containing the placeholder is not
// expanded again. The placeholder must not be empty, or the loop would not end.
void ReplaceAll(std::string& text, std::string_view what, const std::string& with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace

void DateUpdater::Describe(engine::TypeDescription&) {}

void DateUpdater::OnActivate() {
  timeDate = gameObject().GetComponent<engine::Text>();
  timeUpdater = StartRoutine(UpdateTime());
}

void DateUpdater::OnDeactivate() {
  if (timeUpdater.IsRunning()) StopRoutine(timeUpdater);
}

engine::Routine DateUpdater::UpdateTime() {
  // After the first pass the text holds a formatted time instead of the placeholders, so it can't
  // serve as the template again.
  if (!pattern_taken_ && timeDate) {
    pattern_ = timeDate->text;
    pattern_taken_ = true;
  }
  while (true) {
    const platform::DateTime now = platform::Current().Clock().LocalNow();
    std::string shown = pattern_;
    ReplaceAll(shown, "{0}", platform::culture::FormatLongTime(now));
    ReplaceAll(shown, "{1}", platform::culture::FormatLongDate(now));
    if (timeDate) timeDate->text = shown;
    co_await engine::WaitSeconds{1};
  }
}
