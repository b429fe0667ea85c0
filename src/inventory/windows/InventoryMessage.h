#pragma once
// A message of the framework's language table: a title and a message term, and the values for
// the message's placeholders. Reading title or message translates the term (the term itself
// when it has no translation).
#include <string>
#include <vector>

namespace Velkin::Pallimor {

class InventoryMessage {
 public:
  virtual ~InventoryMessage() = default;

  std::string title() const;
  void title(std::string term) { _title = std::move(term); }
  std::string message() const;
  void message(std::string term) { _message = std::move(term); }

  // Given values replace the parameters; an empty list keeps them.
  virtual void Show(const std::vector<std::string>& param);

  std::string _title;
  std::string _message;
  std::vector<std::string> parameters;
};

}  // namespace Velkin::Pallimor
