// The decimal conversion of price texts: text to an extended-precision number.
#pragma once

#include <string>

namespace kuflomat {

// Accepts spaces around, an optional sign, digits with optionally the decimal separator and
// digits (at least one digit or the separator), and optionally "E"/"e", a sign and digits.
// Anything else, and a value beyond the extended-precision range, throws ConvertError with the
// message "'TEXT' is not a valid floating point value".
long double textToFloat(const std::string& text, const std::string& separator);

}  // namespace kuflomat
