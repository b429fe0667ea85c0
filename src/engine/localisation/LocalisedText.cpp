/*
 * Works out the text for a term and writes it into the object's Text or TextMesh. Render first
 * saves the scene's own text as the fallback, then Rendered translates the term and fills in the
 * placeholders. Creation connects to LanguageChanged, activation renders and removal disconnects.
 */
#include "engine/localisation/LocalisedText.h"

#include <cctype>

#include "engine/GameObject.h"
#include "engine/localisation/LocalisationParams.h"
#include "engine/localisation/Translations.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

const LocalisationParam* FindParam(const std::vector<LocalisationParams*>& holders, std::string_view name) {
  for (const LocalisationParams* holder : holders) {
    // With several holders on the object, the first one that has the name wins.
    if (const LocalisationParam* p = holder->Find(name)) return p;
  }
  return nullptr;
}

bool AllDigits(std::string_view text) {
  // An empty name is not a number, so "{}" stays as it is.
  if (text.empty()) return false;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// One pass from left to right, so a value that holds a placeholder is shown as it is.
std::string FillParameters(const std::string& text, const std::vector<LocalisationParams*>& holders) {
  if (holders.empty()) return text;
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '{') {
      const bool named = i + 1 < text.size() && text[i + 1] == '[';
      const size_t start = i + (named ? 2 : 1);
      // With "{[" only "]}" closes the placeholder, so a name in brackets may itself hold a "}".
      const size_t end = text.find(named ? "]}" : "}", start);
      if (end != std::string::npos) {
        const std::string_view name(text.data() + start, end - start);
        // "{abc}" is plain text: without brackets only names of digits are looked up.
        const LocalisationParam* p = named || AllDigits(name) ? FindParam(holders, name) : nullptr;
        if (p != nullptr) {
          out += p->localise ? Translate(p->value).value_or(p->value) : p->value;
          i = end + (named ? 2 : 1);
          continue;
        }
      }
    }
    // Only one character is copied, so a placeholder further on is still found: in "{a{0}" the
    // scan passes "{a" and then fills "{0}".
    out += text[i++];
  }
  return out;
}

}  // namespace

void LocalisedText::Describe(TypeDescription& t) {
  t.Field("term", &LocalisedText::term);
  t.Method("Render", &LocalisedText::Render);
}
ENGINE_REGISTER(LocalisedText);

std::string* LocalisedText::TargetText() const {
  // Text wins when the object has both kinds.
  if (auto* text = gameObject().GetComponent<Text>()) return &text->text;
  if (auto* mesh = gameObject().GetComponent<TextMesh>()) return &mesh->text;
  return nullptr;
}

void LocalisedText::KeepFallback() {
  // Taken once, because later the target holds rendered text. Without a target the flag stays
  // false and the next Render tries again.
  if (fallback_kept_) return;
  if (const std::string* shown = TargetText()) {
    fallback_ = *shown;
    fallback_kept_ = true;
  }
}

void LocalisedText::OnCreate() {
  KeepFallback();
  language_ = LanguageChanged().Connect(*this, [this] {
    // An inactive object can skip this, as OnActivate renders it later in the language of that
    // time.
    if (gameObject().ActiveInHierarchy()) Render();
  });
}

void LocalisedText::OnActivate() { Render(); }

void LocalisedText::OnRemove() { language_.Disconnect(); }

void LocalisedText::Term(std::string value) {
  term = std::move(value);
  Render();
}

std::string LocalisedText::Rendered() const {
  std::string text = Translate(term).value_or(fallback_kept_ && !fallback_.empty() ? fallback_ : term);
  return FillParameters(text, gameObject().GetComponents<LocalisationParams>());
}

void LocalisedText::Render() {
  // Must come before the write below, which would overwrite the scene's text.
  KeepFallback();
  if (std::string* shown = TargetText()) *shown = Rendered();
}

}  // namespace engine
