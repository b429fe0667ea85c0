#pragma once
// Tells the player about content files the game needs and cannot use (unreadable, not valid
// JSON, ...): each file once on standard error with the reason, whatever the developer log's
// switch, and remembers the first so a scripted run can stop on it.
//   vorlane: content file /opt/vorlane/content/scenes/MainMenu.json is not valid JSON: ...
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace app {

class ContentErrors {
 public:
  explicit ContentErrors(std::FILE* out) : out_(out) {}
  ~ContentErrors();
  ContentErrors(const ContentErrors&) = delete;
  ContentErrors& operator=(const ContentErrors&) = delete;

  // Becomes the engine's content-error sink until it goes.
  void Install();
  void Report(const std::filesystem::path& file, std::string_view reason);

  // "content file <path> <reason>" of the first error; nothing while there was none.
  const std::optional<std::string>& First() const { return first_; }

 private:
  std::FILE* out_;
  bool installed_ = false;
  std::set<std::string> told_;
  std::optional<std::string> first_;
};

}  // namespace app
