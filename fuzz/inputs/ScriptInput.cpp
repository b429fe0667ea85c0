// The --script file: parsed, and a script that parses played for a bounded number of frames on
// an empty engine (every target missing, no scene open).
#include "FuzzInputs.h"
#include "FuzzServices.h"
#include "Script.h"
#include "engine/Engine.h"

namespace fuzz {

void Script(std::string_view bytes) {
  std::string error;
  auto script = app::Script::Parse(std::string(bytes), error);
  if (!script) {
    Check(!error.empty(), "a refused script gives no reason");
    return;
  }
  FuzzServices services;
  engine::Engine engine;
  for (int frame = 0; frame < 200; ++frame) {
    if (script->Advance(engine, 1.0f / 60.0f) != app::Script::State::Running) break;
    engine.Step(1.0f / 60.0f);
  }
  engine.Clear();
}

}  // namespace fuzz
