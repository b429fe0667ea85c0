// The bundle file reader: whatever reads writes again to the same entries, and each document is
// checked as the packer checks it.
#include "FuzzInputs.h"
#include "FuzzServices.h"
#include "engine/bundles/BundleFile.h"
#include "engine/bundles/SceneValidation.h"

namespace fuzz {

void Bundle(std::string_view bytes) {
  FuzzServices services;
  std::string error;
  auto entries = engine::BundleFile::Read(bytes, error);
  if (!entries) {
    Check(!error.empty(), "a refused bundle gives no reason");
    return;
  }
  for (const engine::BundleEntry& entry : *entries) {
    if (entry.kind == engine::BundleEntryKind::Scene) (void)engine::ValidateSceneDocument(entry.document);
    else (void)engine::ValidateTemplateDocument(entry.document);
    (void)engine::BundleFile::SceneNameOf(entry.name);
  }
  auto again = engine::BundleFile::Read(engine::BundleFile::Write(*entries), error);
  Check(again.has_value(), "a written bundle does not read");
  Check(again->size() == entries->size(), "a written bundle has another entry count");
  for (size_t i = 0; i < entries->size(); ++i) {
    Check((*again)[i].kind == (*entries)[i].kind && (*again)[i].name == (*entries)[i].name &&
              (*again)[i].document == (*entries)[i].document,
          "a bundle entry changes when written again");
  }
}

}  // namespace fuzz
