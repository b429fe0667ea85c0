// The culture's number, bool and date-time texts that stored values hold, and the localisation
// tables. Whatever reads writes again in the writing form and reads back the same.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "FuzzInputs.h"
#include "FuzzServices.h"
#include "platform/Services.h"
#include "platform/culture/BoolText.h"
#include "platform/culture/DateTimeText.h"
#include "platform/culture/FloatText.h"
#include "platform/culture/IntegerText.h"

namespace fuzz {

void CultureTexts(std::string_view bytes) {
  using namespace platform::culture;
  // The same bytes go to each parser in turn, and one that refuses them just skips its check.
  if (auto value = ParseFloat(bytes)) {
    auto exact = ParseFloat(FormatFloatRoundTrip(*value));
    // Bits are compared because 0 and -0 are equal as values; a NaN is not equal even to itself,
    // so one NaN is accepted for another.
    Check(exact && (std::bit_cast<std::uint32_t>(*exact) == std::bit_cast<std::uint32_t>(*value) ||
                    (std::isnan(*exact) && std::isnan(*value))),
          "a float does not read back from its round-trip text");
    // Only that this text reads is asked, since the value it gives is not compared.
    Check(ParseFloat(FormatFloat(*value)).has_value(), "a float's general text does not read");
  }
  // An empty result is not equal to a held value, so a written text that fails to read is caught
  // as well.
  if (auto value = ParseInt32(bytes))
    Check(ParseInt32(FormatInt(*value)) == value, "an int does not read back");
  if (auto value = ParseInt64(bytes))
    Check(ParseInt64(FormatInt(*value)) == value, "a long does not read back");
  if (auto value = ParseBool(bytes))
    Check(ParseBool(FormatBool(*value)) == value, "a bool does not read back");
  if (auto value = ParseDateTime(bytes)) {
    // Compared as text, so a part the writing form leaves out goes unchecked.
    auto again = ParseDateTime(FormatDateTime(*value));
    Check(again && FormatDateTime(*again) == FormatDateTime(*value), "a date-time does not read back");
  }

  // The parsers above need no services; the localisation below does.
  FuzzServices services;
  auto& localisation = platform::Current().Localisation();
  if (localisation.LoadTable("Fuzzed", bytes) && localisation.CurrentLanguage("Fuzzed")) {
    (void)localisation.Translate("InitLoad/DownloadingFile");
    (void)localisation.TermCount("InitLoad");
  }
}

}  // namespace fuzz
