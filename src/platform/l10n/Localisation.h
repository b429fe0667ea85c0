#pragma once
// Term tables per language. A term is named "Section/Term" (split at the first "/").
//
// Stored form: one JSON file per language in the tables folder, named after the language
// ("English.json", "Russian.json"), holding {"Section": {"Term": "text", ...}, ...}. A file
// that does not parse, or a member that is not text, is skipped with a log line.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ListenerList.h"

namespace platform {

class Log;

class Localisation {
 public:
  static constexpr std::string_view kEnglish = "English";

  // The current language starts as the system language when it has a table, else English.
  Localisation(Log& log, std::string systemLanguage);

  // Loads every "<Language>.json" of the folder; a missing folder leaves the tables empty.
  void LoadFolder(const std::filesystem::path& folder);
  // Adds (or replaces) one language's table from its JSON text; false when it is unusable.
  bool LoadTable(std::string_view language, std::string_view json);

  // The current language's text, or nothing when that language has no such term. An empty
  // text is a translation.
  std::optional<std::string> Translate(std::string_view term) const;
  std::optional<std::string> EnglishText(std::string_view term) const;
  int TermCount(std::string_view section) const;

  const std::string& CurrentLanguage() const { return current_; }
  // False (and unchanged) for a language without a table.
  bool CurrentLanguage(std::string_view language);
  const std::string& SystemLanguage() const { return system_; }
  bool HasLanguage(std::string_view language) const;

  // Called when what Translate answers may have changed: another current language, or a new
  // table for the current one.
  Subscription OnLanguageChanged(std::function<void()> listener) { return changed_.Add(std::move(listener)); }

 private:
  using Section = std::map<std::string, std::string, std::less<>>;
  using Table = std::map<std::string, Section, std::less<>>;
  std::optional<std::string> Lookup(std::string_view language, std::string_view term) const;

  Log& log_;
  std::string system_;
  std::string current_;
  bool chosen_ = false;  // the current language was set explicitly
  std::map<std::string, Table, std::less<>> tables_;
  ListenerList<> changed_;
};

}  // namespace platform
