#pragma once
// The statics of one class of pick-ups: its cached inventory answer and its tutorial flags. One
// set per class (PickUpStatics::Of<Kind>()), kept with the installed services, so a run of the
// app has one; without services, one set per class for the process.
#include "platform/Services.h"

struct PickUpStatics {
  bool canPickUp = false;
  // The stored tutorial flag has been read in this run.
  bool hintGet = false;
  // The pick-up tutorial is done.
  bool hintTwo = false;

  template <class Kind>
  static PickUpStatics& Of();
};

namespace pickup_statics {
// One state type per class, so each class finds its own set.
template <class Kind>
struct OfClass : PickUpStatics {};
}  // namespace pickup_statics

template <class Kind>
PickUpStatics& PickUpStatics::Of() {
  if (platform::Installed()) return platform::Current().State<pickup_statics::OfClass<Kind>>();
  static pickup_statics::OfClass<Kind> without_services;
  return without_services;
}
