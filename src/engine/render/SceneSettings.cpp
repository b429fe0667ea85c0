/*
 * Carries the settings of a scene document into the engine's modules and back out. Applying reads
 * one member at a time, so a bad one is reported and the rest still take effect. The ambient light
 * is set on each call, the other values only when their member could be read. Writing asks the
 * modules for the values in force.
 */
#include "engine/render/SceneSettings.h"

#include <string>
#include <vector>

#include "engine/Diagnostics.h"
#include "engine/Engine.h"
#include "engine/FieldCodec.h"
#include "engine/render/Display.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// False for a missing member as well as a bad one, but only the bad one is logged. Callers use the
// result to decide whether to touch the engine at all.
template <class V>
bool Read(const Json& settings, const char* member, V& out) {
  auto it = settings.find(member);
  if (it == settings.end()) return false;
  NoReferences none;
  if (FieldCodec<V>::Read(*it, out, none)) return true;
  Report(LogLevel::Warning, std::string("scene settings: bad value for \"") + member + "\"");
  return false;
}

// Whole pixels, width then height.
bool ReadSize(const Json& settings, const char* member, std::vector<int32_t>& size) {
  // The count check must come before callers use size[0] and size[1]: a list such as [1080] would
  // be read past its end.
  if (!Read(settings, member, size)) return false;
  if (size.size() == 2) return true;
  Report(LogLevel::Warning, std::string("scene settings: \"") + member + "\" is not [width, height]");
  return false;
}

template <class V>
Json Write(const V& value) {
  NoReferences none;
  return FieldCodec<V>::Write(value, none);
}

}  // namespace

void ApplySceneSettings(Engine& engine, const Json& document) {
  // A missing or malformed "settings" is treated as an empty object, so the steps below need no
  // case of their own. It is static because the pointer only borrows it.
  static const Json kNone = Json::object();
  const Json* settings = &kNone;
  if (document.is_object()) {
    if (auto it = document.find("settings"); it != document.end()) {
      if (it->is_object()) settings = &*it;
      else Report(LogLevel::Warning, "scene settings: \"settings\" is not a JSON object");
    }
  }
  // Begins at the default and is stored even when the scene names no light, so the previous
  // scene's light does not carry over.
  glm::vec4 ambient = RenderSettings::kDefaultAmbientLight;
  Read(*settings, "ambientLight", ambient);
  engine.Module<RenderSettings>().AmbientLight(ambient);

  auto& quality = engine.Module<QualitySettings>();
  if (std::vector<std::string> names; Read(*settings, "qualityLevels", names)) {
    if (names.empty()) Report(LogLevel::Warning, "scene settings: \"qualityLevels\" is empty");
    // Names ignores an empty list, so in that case the warning is the only effect.
    quality.Names(std::move(names));
  }
  if (int32_t rate = 0; Read(*settings, "targetFrameRate", rate)) engine.Time().TargetFrameRate(rate);
  if (int32_t timeout = 0; Read(*settings, "sleepTimeout", timeout))
    engine.Module<Screen>().SleepTimeout(timeout);
  if (std::vector<int32_t> size; ReadSize(*settings, "screenSize", size)) {
    // The screen raises sizes below one pixel, so [0, 720] becomes 1 x 720.
    engine.Module<Screen>().SetResolution(size[0], size[1]);
  }
  if (std::vector<int32_t> size; ReadSize(*settings, "renderingSize", size)) {
    engine.Module<Display>().SetRenderingResolution(size[0], size[1]);
  }
}

// Writes every member, also those no scene has named; applying the result therefore sets the
// engine-wide values too.
Json SceneSettingsToDocument(Engine& engine) {
  const auto& quality = engine.Module<QualitySettings>();
  const auto& screen = engine.Module<Screen>();
  const auto& display = engine.Module<Display>();
  return Json{{"ambientLight", Write(engine.Module<RenderSettings>().AmbientLight())},
              {"qualityLevels", Write(quality.Names())},
              {"targetFrameRate", engine.Time().TargetFrameRate()},
              {"sleepTimeout", screen.SleepTimeout()},
              {"screenSize", Json::array({screen.Width(), screen.Height()})},
              {"renderingSize", Json::array({display.RenderingWidth(), display.RenderingHeight()})}};
}

}  // namespace engine
