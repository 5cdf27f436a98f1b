// The extended-precision number nearest to a decimal, worked out in exact integer arithmetic
// rather than by the C library's reading of the text.
#pragma once

#include <string>

// The long double nearest to (-1 if negative) x digits x 10^exponent, ties to even; +-infinity
// when the value rounds beyond the largest finite one, a signed zero below half the smallest.
// `digits` holds decimal digits only (leading zeros allowed, may be empty for zero).
long double nearestLongDouble(bool negative, const std::string& digits, long long exponent);
