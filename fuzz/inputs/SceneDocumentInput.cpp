// Scene and template documents, as shipped in content/scenes and inside downloaded bundles: read
// as the game reads them, a document with "object" is instantiated as a template, any other
// loaded as a scene with the game's component types, and a few frames run.
#include "FuzzInputs.h"
#include "FuzzServices.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/resources/DocumentText.h"

namespace fuzz {

void SceneDocument(std::string_view bytes) {
  // Read as the game reads a content file or a bundle entry: a document nested past the cap is
  // refused unparsed.
  std::string why;
  auto document = engine::ParseDocument(bytes, why);
  if (!document || !document->is_object()) return;
  FuzzServices services;
  {
    engine::Engine engine;
    // The shipped content, as the program has it: documents name its templates and files.
    engine.Scenes().ContentRoot(VORLANE_SOURCE_DIR "/content");
    engine.Templates().ContentRoot(VORLANE_SOURCE_DIR "/content");
    if (document->contains("object")) {
      engine.Templates().RegisterDocument("Fuzzed/Template", *document);
      engine::Instantiate("Fuzzed/Template");
    } else {
      engine.Scenes().RegisterDocument("Fuzzed", *document);
      engine.Scenes().LoadScene("Fuzzed");
    }
    for (int frame = 0; frame < 3; ++frame) engine.Step(1.0f / 60.0f);
    engine.Quit();
    engine.Clear();
  }
}

}  // namespace fuzz
