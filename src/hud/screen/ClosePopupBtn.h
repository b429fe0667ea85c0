#pragma once
// The close button of the world map's popups: hides the whole popup set and closes their
// animations; the refill popup's closing is reported.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

class ClosePopupBtn : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  // Missing popups are skipped.
  void CLosePopupFunc();
  // Only waits; nothing starts it.
  engine::Routine Example();

  engine::Ref<engine::GameObject> TravelPopup, TransportPopup, EventPopup, ReplenishPopup, DriveBtn,
      BlackPopupBg;
};
