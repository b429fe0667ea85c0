#include "hud/effects/FPSDisplay.h"

#include <cmath>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Text.h"

void FPSDisplay::Describe(engine::TypeDescription&) {}

void FPSDisplay::OnBegin() { fpsText = gameObject().GetComponent<engine::Text>(); }

std::string FPSDisplay::Format(float msec, float fps) {
  char text[64];
  // Whole frames a second and tenths of milliseconds, halves away from zero.
  std::snprintf(text, sizeof text, "%.0f fps %.1f ms", std::round(fps), std::round(msec * 10) / 10);
  return text;
}

void FPSDisplay::OnFrame() {
  deltaTime += (engine().Time().DeltaTime() - deltaTime) * 0.1f;
  msec = deltaTime * 1000.0f;
  fps = 1.0f / deltaTime;
  if (engine::Text* text = fpsText.Get()) text->text = Format(msec, fps);
}

ENGINE_REGISTER(FPSDisplay);
