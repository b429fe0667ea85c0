#pragma once
// The no-network popup's button: closes the app.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class ExitGameNoInternet : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  void Exit();
};
