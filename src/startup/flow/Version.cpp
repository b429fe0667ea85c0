/*
 * Writes the label once, in OnBegin; an object without a Text component is left as it is.
 */
#include "startup/flow/Version.h"

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "platform/Services.h"

void Version::OnBegin() {
  if (auto* label = gameObject().GetComponent<engine::Text>())
    label->text = "Beta v." + platform::Current().App().Version();
}

ENGINE_REGISTER(Version);
