// The extended-precision number nearest to a decimal, worked out in exact integer arithmetic
// rather than by the C library's reading of the text.
#pragma once

#include "extended.h"

#include <string>

// The extended value nearest to (-1 if negative) x digits x 10^exponent, ties to even; +-infinity
// when the value rounds beyond the largest finite one, a signed zero below half the smallest.
// `digits` holds decimal digits only (leading zeros allowed, may be empty for zero).
kuflomat::Extended nearestExtended(bool negative, const std::string& digits, long long exponent);
