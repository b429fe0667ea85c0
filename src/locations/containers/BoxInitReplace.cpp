/*
 * Passes its list to BoxInit::Fill at the begin step without asking the location saver, so a saved
 * state does not stop it.
 */
#include "locations/containers/BoxInitReplace.h"

#include "engine/GameObject.h"
#include "inventory/triggers/BoxTrigger.h"
#include "locations/containers/BoxInit.h"

ENGINE_REGISTER(BoxInitReplace);

void BoxInitReplace::Describe(engine::TypeDescription& t) {
  t.Field("itemsArray", &BoxInitReplace::itemsArray);
}

void BoxInitReplace::OnBegin() {
  if (auto* box = gameObject().GetComponent<Velkin::Pallimor::BoxTrigger>()) BoxInit::Fill(*box, itemsArray);
}
