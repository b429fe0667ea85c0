#pragma once
#include "engine/Component.h"

// Shows "Beta v." and the app's version on the text of its object.
class Version : public engine::Component {
 public:
  void OnBegin() override;
};
