// The decimal conversion of price texts: text to an extended-precision number.
#pragma once

#include "errors.h"
#include "extended.h"

#include <optional>
#include <string>

namespace kuflomat {

// Accepts spaces around, an optional sign, digits with optionally the decimal separator and
// digits (at least one digit or the separator), and optionally "E"/"e", a sign and digits.
// Anything else, and a value beyond the extended-precision range, gives no number.
std::optional<Extended> convertDecimal(const std::string& text, const std::string& separator);

// The message of the failure a text that gives no number raises:
// "'TEXT' is not a valid floating point value".
std::string conversionFailureMessage(const std::string& text);

// convertDecimal, raising a ConvertError of conversionFailureMessage(text) where it gives no number.
Extended textToFloat(const std::string& text, const std::string& separator);

}  // namespace kuflomat
