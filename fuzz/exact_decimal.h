// The digits that the money text should show, worked out in exact integer arithmetic rather than
// by the C library's formatting.
#pragma once

#include <string>

struct DecimalDigits {
    std::string digits;  // d1 d2 ..., d1 not 0, no trailing zeros
    int exponent;        // the magnitude is 0.d1d2... x 10^exponent
};

// The exact decimal expansion of a finite, non-zero float's magnitude.
DecimalDigits exactDecimal(float value);

// Rounded to 18 significant digits (ties to even), then to 15 (a 16th digit of 5 or more rounds
// up), trailing zeros dropped: the digits of the money text.
DecimalDigits moneyDigits(DecimalDigits exact);
