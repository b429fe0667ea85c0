// The cloud save's stored files, read through the cloud controllers' load: bytes that start with
// "{" are the key-value store's file (iOS road), anything else the main slot's file (its
// description line, then the snapshot text). A snapshot that loads is restored.
#include <fstream>

#include "FuzzInputs.h"
#include "FuzzServices.h"
#include "engine/Engine.h"
#include "platform/Services.h"
#include "startup/cloud/GPG_LoadSaveController.h"
#include "startup/cloud/IOS_LoadSaveController.h"

namespace fuzz {
namespace {

void Write(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Frames with the services polled until `done`, at most a bounded number.
template <class Done>
void FramesUntil(engine::Engine& engine, Done done) {
  for (int frame = 0; frame < 20 && !done(); ++frame) {
    platform::Current().Poll();
    engine.Step(1.0f / 60.0f);
  }
}

}  // namespace

void CloudSlots(std::string_view bytes) {
  using namespace SaveToCloud;
  FuzzServices services;
  const std::filesystem::path cloud = FuzzServices::DataFolder() / "cloud";
  const bool keyValues = !bytes.empty() && bytes.front() == '{';
  if (keyValues) Write(cloud / "keyvalues.json", bytes);
  else Write(cloud / "slots" / "VorlaneSaveSlot.slot", bytes);
  engine::Engine engine;

  std::optional<DataPlayerPerfs> loaded;
  if (keyValues) {
    IOS_LoadSaveController* controller = IOS_LoadSaveController::Instance();
    controller->Load();
    FramesUntil(engine, [&] { return controller->loadingStatus != LoadingStatus::none; });
    loaded = controller->LocalData;
  } else {
    GPG_LoadSaveController* controller = GPG_LoadSaveController::Instance();
    controller->SingIn();
    FramesUntil(engine, [&] { return controller->singStatus != AuthenticateStatus::none; });
    controller->Load();
    FramesUntil(engine, [&] { return controller->loadingStatus != LoadingStatus::none; });
    loaded = controller->LocalData;
  }
  if (loaded) loaded->RewritePlayerPerfs();
  engine.Clear();
}

}  // namespace fuzz
