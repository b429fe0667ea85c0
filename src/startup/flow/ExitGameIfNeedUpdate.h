#pragma once
// The update popup's button: opens the store page and closes the app.
#include <string>

#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class ExitGameIfNeedUpdate : public engine::Component {
 public:
  static void Describe(engine::TypeDescription& t);
  // The app's store page; configuration.
  std::string storePage;
  void Exit();
};
