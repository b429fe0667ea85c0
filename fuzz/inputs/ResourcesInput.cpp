// Resource files of the content and of bundles' templates: picture headers (PNG, SVG) and sound headers,
// sprite and clip descriptions, animator controllers and mixers. The first byte picks the kind, the rest is
// the file.
#include <fstream>

#include "FuzzInputs.h"
#include "FuzzServices.h"
#include "engine/Engine.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/Audio.h"
#include "engine/resources/MediaHeaders.h"
#include "engine/resources/Resources.h"
#include "platform/codec/Json.h"

namespace fuzz {

void Resources(std::string_view bytes) {
  if (bytes.empty()) return;
  const unsigned kind = static_cast<unsigned char>(bytes.front()) % 6;
  const std::string_view file = bytes.substr(1);
  if (kind == 0) {
    (void)engine::PngSize(file);
    (void)engine::SvgSize(file);
    return;
  }
  if (kind == 1) {
    (void)engine::WavLength(file);
    return;
  }
  if (kind == 2) {
    if (auto document = platform::codec::ParseJson(file)) {
      std::string error;
      auto controller = engine::AnimatorController::Parse(*document, "Fuzzed", error);
      Check(controller != nullptr || !error.empty(), "a refused animator controller gives no reason");
    }
    return;
  }
  static constexpr const char* kNames[] = {"Fuzzed.sprite.json", "Fuzzed.clip.json", "Fuzzed.mixer.json"};
  FuzzServices services;
  const auto root = FuzzServices::DataFolder() / "content";
  std::filesystem::create_directories(root / "resources");
  {
    std::ofstream out(root / "resources" / kNames[kind - 3], std::ios::binary);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
  }
  engine::Engine engine;
  auto& resources = engine.Module<engine::Resources>();
  resources.ContentRoot(root);
  if (kind == 3) (void)resources.LoadSprite("Fuzzed");
  if (kind == 4) (void)resources.LoadClip("Fuzzed");
  if (kind == 5) (void)engine.Module<engine::Audio>().Mixer("Fuzzed");
  engine.Clear();
}

}  // namespace fuzz
