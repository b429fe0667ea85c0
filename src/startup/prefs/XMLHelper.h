#pragma once
// The record serialiser of stored XML values. So far it knows string arrays, the form of the
// preference gateway's key lists:
//
//   <?xml version="1.0" encoding="utf-8"?>
//   <ArrayOfString xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
//   xmlns:xsd="http://www.w3.org/2001/XMLSchema">
//     <string>Gold</string>
//     <string />
//   </ArrayOfString>
//
// The reader takes any document whose root is ArrayOfString and reads each `string` child's
// text exactly (blanks, CR and LF kept); other children are skipped.
//
// It also knows the cloud snapshot record, in the form DataPlayerPerfs documents.
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace SaveToCloud {
class DataPlayerPerfs;
}  // namespace SaveToCloud

class XMLHelper {
 public:
  static std::string Serialize(const std::vector<std::string>& value);
  static std::string Serialize(const SaveToCloud::DataPlayerPerfs& value);

  // Nothing when the text is not XML or its root is not a string array.
  template <class T>
  static std::optional<T> Deserialize(std::string_view text);
};

template <>
std::optional<std::vector<std::string>> XMLHelper::Deserialize<std::vector<std::string>>(
    std::string_view text);
template <>
std::optional<SaveToCloud::DataPlayerPerfs> XMLHelper::Deserialize<SaveToCloud::DataPlayerPerfs>(
    std::string_view text);
