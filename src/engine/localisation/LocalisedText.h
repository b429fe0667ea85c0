#pragma once
// A text bound to a localisation term: it shows the term's translation in the current language
// on the text (user-interface or world-space) of its object, with the parameters of the
// object's LocalisationParams filled in: "{[name]}" by the parameter "name", and "{0}", "{1}"…
// by the parameters named "0", "1"…; placeholders without a parameter stay as they are. It
// renders again when its term or a parameter changes, when the language changes and each time
// it becomes active. A term without a translation shows the text the scene gave the object
// (the term itself when that was empty).
#include <string>

#include "engine/Component.h"
#include "engine/Signal.h"
#include "engine/TypeRegistry.h"

namespace engine {

class LocalisedText : public Component {
 public:
  static void Describe(TypeDescription& t);

  const std::string& Term() const { return term; }
  void Term(std::string value);
  // Shows the term again now.
  void Render();
  // What the text shows, parameters filled in, without showing it.
  std::string Rendered() const;

  void OnCreate() override;
  void OnActivate() override;
  void OnRemove() override;

  std::string term;

 private:
  // The object's text as the scene gave it, taken before anything is shown.
  void KeepFallback();
  std::string* TargetText() const;

  std::string fallback_;
  bool fallback_kept_ = false;
  Connection language_;
};

}  // namespace engine
