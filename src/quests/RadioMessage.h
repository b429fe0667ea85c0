#pragma once
// The radio message generator on the HUD; the radio window and the word terminal take their
// code word from it. So far the component the HUD points at; the word itself arrives with the
// radio.
#include "engine/Component.h"
#include "engine/TypeRegistry.h"

class RadioMessage : public engine::Component {
 public:
  static void Describe(engine::TypeDescription&) {}
};
