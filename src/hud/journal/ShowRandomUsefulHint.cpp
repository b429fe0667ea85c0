/*
 * Draws a numbered hint term on each activation and gives it to the localised text on the same
 * object, which is looked up once at creation.
 */
#include "hud/journal/ShowRandomUsefulHint.h"

#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/localisation/LocalisedText.h"
#include "platform/Services.h"
#include "platform/l10n/Localisation.h"
#include "platform/random/Random.h"

ENGINE_REGISTER(ShowRandomUsefulHint);

void ShowRandomUsefulHint::Describe(engine::TypeDescription&) {}

void ShowRandomUsefulHint::OnCreate() { localize = gameObject().GetComponent<engine::LocalisedText>(); }

void ShowRandomUsefulHint::OnActivate() {
  engine::LocalisedText* text = localize.Get();
  // Without installed services no term is set here.
  if (text == nullptr || !platform::Installed()) return;
  platform::Services& services = platform::Current();
  const int32_t count = services.Localisation().TermCount(kCategory);
  // Both ends included; an empty category draws 1.
  const int32_t k = services.Random().Range(1, count + 1);
  // A draw of 3 gives "UsefulHints/Hint_3".
  text->Term(std::string(kTermPrefix) + std::to_string(k));
}
