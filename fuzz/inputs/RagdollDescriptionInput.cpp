// A ragdoll joint description (the one-character-per-byte text of its Latin-1 XML): read, written
// again, and built onto a small skeleton. Writing what was read and reading it back gives the
// same document.
#include "FuzzInputs.h"
#include "FuzzServices.h"
#include "characters/Ragdoll/RagdollLoader.h"
#include "characters/Ragdoll/XMLSerializer.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace fuzz {

void RagdollDescription(std::string_view bytes) {
  FuzzServices services;
  const std::string text = Ragdoll::XMLSerializer::ByteArrayToString(bytes);
  auto description = Ragdoll::XMLSerializer::DeserializeObject(text);
  if (description) {
    auto written = Ragdoll::XMLSerializer::SerializeObject(*description);
    Check(written.has_value(), "a read description cannot be written");
    auto again = Ragdoll::XMLSerializer::DeserializeObject(*written);
    Check(again.has_value(), "a written description does not read back");
    Check(Ragdoll::XMLSerializer::SerializeObject(*again) == written,
          "a description changes when written again");
  }
  engine::Engine engine;
  engine::GameObject* root = engine.CreateObject(description && !description->ragdollJoints.empty()
                                                     ? description->ragdollJoints.front().boneName
                                                     : std::string("Hips"));
  engine::GameObject* spine = engine.CreateObject("Spine", root);
  engine.CreateObject("Head", spine);
  auto* loader = engine.CreateObject("Loader")->AddComponent<Ragdoll::RagdollLoader>();
  loader->Load(text, root);
  loader->EnableRagdoll();
  loader->DisableRagdoll();
  loader->DeleteRagdoll();
  engine.Step(1.0f / 60.0f);
  engine.Clear();
}

}  // namespace fuzz
