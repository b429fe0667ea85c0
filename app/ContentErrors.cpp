#include "ContentErrors.h"

#include "engine/Diagnostics.h"

namespace app {

ContentErrors::~ContentErrors() {
  if (installed_) engine::SetContentErrorSink({});
}

void ContentErrors::Install() {
  engine::SetContentErrorSink(
      [this](const std::filesystem::path& file, std::string_view reason) { Report(file, reason); });
  installed_ = true;
}

void ContentErrors::Report(const std::filesystem::path& file, std::string_view reason) {
  std::string line = "content file " + file.string() + " " + std::string(reason);
  // A file is looked up more than once (whether a scene exists, then its load): tell it once.
  if (!told_.insert(line).second) return;
  std::fprintf(out_, "vorlane: %s\n", line.c_str());
  std::fflush(out_);
  if (!first_) first_ = std::move(line);
}

}  // namespace app
