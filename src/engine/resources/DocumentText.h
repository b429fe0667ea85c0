#pragma once
// Scene, template and resource documents read from their text: content files and the entries of
// downloaded bundles. The text is untrusted, so arrays and objects nested deeper than
// kMaxDocumentNesting are refused before the text is parsed: every later walk over a document
// (copying it, checking it, loading its objects) then recurses a bounded number of levels.
//
//   std::string why;
//   std::optional<engine::Json> document = engine::ParseDocument(text, why);
//   if (!document) ReportContentError(file, why);  // "... nests deeper than 512 levels"
#include <optional>
#include <string>
#include <string_view>

#include "engine/Json.h"

namespace engine {

// Far past what a document needs: the deepest shipped one nests 18 levels, its objects 7.
inline constexpr int kMaxDocumentNesting = 512;

// Whether the arrays and objects of a JSON text nest deeper than `limit`. Brackets inside strings
// do not count. One pass, no allocation; the text need not be valid JSON.
bool NestsDeeperThan(std::string_view text, int limit);

// The document, or nothing with the reason, worded to follow the file's name: "is not valid JSON:
// parse error at line 3, column 1: ..." or "nests deeper than 512 levels of arrays and objects".
std::optional<Json> ParseDocument(std::string_view text, std::string& error);

}  // namespace engine
