/*
 * Holds texts by language, section and term, and answers lookups from them. LoadFolder feeds JSON
 * files to LoadTable, which stores a table and then picks the current language again, until a call
 * of CurrentLanguage fixes it by choice. Translate and EnglishText share Lookup, and neither falls
 * back to another language. Listeners in changed_ are called after the new state is in place.
 */
#include "platform/l10n/Localisation.h"

#include <system_error>

#include "engine/Diagnostics.h"
#include "engine/resources/FileRead.h"
#include "platform/Log.h"
#include "platform/codec/Json.h"

namespace platform {

Localisation::Localisation(Log& log, std::string systemLanguage)
    : log_(log), system_(std::move(systemLanguage)), current_(kEnglish) {}

void Localisation::LoadFolder(const std::filesystem::path& folder) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return;
  // Stepped with an error code: a folder that cannot be read loads what was read so far.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::filesystem::path& file = it->path();
    if (file.extension() != ".json") continue;
    const engine::FileRead read = engine::ReadFile(file, engine::kMaxContentFileBytes);
    std::string problem;
    if (!read) {
      problem = "cannot be read: " + read.error;
    } else if (!LoadTable(file.stem().string(), *read.bytes)) {
      problem = "is not a JSON object of sections of texts";
    }
    // A bad file is reported and the loop goes on, so the other languages still load.
    if (!problem.empty()) {
      log_.Error("Localisation table " + file.string() + " " + problem + "; skipped");
      engine::ReportContentError(file, problem);
    }
  }
}

bool Localisation::LoadTable(std::string_view language, std::string_view json) {
  const auto document = codec::ParseJson(json);
  if (!document || !document->is_object()) return false;
  Table table;
  int skipped = 0;
  for (const auto& [sectionName, terms] : document->items()) {
    if (!terms.is_object()) {
      // A section that is not an object counts as one skipped entry, whatever it holds.
      ++skipped;
      continue;
    }
    Section& section = table[sectionName];
    for (const auto& [termName, text] : terms.items()) {
      if (text.is_string()) {
        section[termName] = text.get<std::string>();
      } else {
        ++skipped;
      }
    }
  }
  if (skipped > 0) {
    log_.Warning("Localisation " + std::string(language) + ": skipped " + std::to_string(skipped) +
                 " entries that are not text");
  }
  // Replaces the language's earlier table whole; terms of the two are not merged. Text that does
  // not parse has returned before this, leaving the old table as it was.
  tables_[std::string(language)] = std::move(table);
  const std::string before = current_;
  // With system language Russian, loading English first keeps English, and loading Russian later
  // switches to it, so the order of files in the folder does not matter.
  if (!chosen_) current_ = HasLanguage(system_) ? system_ : std::string(kEnglish);
  // The second test covers new texts for an unchanged language. A German table loaded while
  // English stays current calls nobody.
  if (current_ != before || current_ == language) changed_.Dispatch();
  return true;
}

std::optional<std::string> Localisation::Lookup(std::string_view language, std::string_view term) const {
  // "Menu/Play/Now" gives section "Menu" and term "Play/Now"; a term without a slash has no
  // answer.
  const auto slash = term.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const auto table = tables_.find(language);
  if (table == tables_.end()) return std::nullopt;
  const auto section = table->second.find(term.substr(0, slash));
  if (section == table->second.end()) return std::nullopt;
  const auto text = section->second.find(term.substr(slash + 1));
  if (text == section->second.end()) return std::nullopt;
  return text->second;
}

std::optional<std::string> Localisation::Translate(std::string_view term) const {
  return Lookup(current_, term);
}

std::optional<std::string> Localisation::EnglishText(std::string_view term) const {
  return Lookup(kEnglish, term);
}

int Localisation::TermCount(std::string_view section) const {
  const auto table = tables_.find(current_);
  if (table == tables_.end()) return 0;
  const auto found = table->second.find(section);
  return found == table->second.end() ? 0 : static_cast<int>(found->second.size());
}

bool Localisation::CurrentLanguage(std::string_view language) {
  if (!HasLanguage(language)) return false;
  // Set even when the language is already current, so that later LoadTable calls keep it.
  chosen_ = true;
  if (current_ == language) return true;
  current_ = std::string(language);
  changed_.Dispatch();
  return true;
}

bool Localisation::HasLanguage(std::string_view language) const {
  return tables_.find(language) != tables_.end();
}

}  // namespace platform
