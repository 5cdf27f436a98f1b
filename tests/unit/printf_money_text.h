// The money text as the C library's formatting gives it: the digits of "%.17e", then rounded to
// 15 and laid out. The game writes it without the C library now; this is the text it must keep
// writing, digit for digit.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// A float widens to a double exactly, and the C library prints a double's digits exactly.
inline std::string printfMoneyText(double value, const std::string& separator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";

    // 18 significant digits, rounded to nearest (ties to even) by the C library.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17e", std::fabs(value));
    std::string_view text(buf);
    std::string digits;
    digits += text[0];
    digits.append(text.substr(2, 17));
    int exponent = std::atoi(buf + text.find('e') + 1) + 1;  // magnitude = 0.d1d2... x 10^exponent

    // Then to 15: round half up on the 16th digit, carrying.
    const bool roundUp = digits[15] >= '5';
    digits.resize(15);
    if (roundUp) {
        int i = 14;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        }
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = value < 0 ? "-" : "";
    const int count = static_cast<int>(digits.size());
    if (exponent >= -3 && exponent <= 15) {
        if (exponent <= 0) {
            out += "0" + separator + std::string(-exponent, '0') + digits;
        } else if (count <= exponent) {
            out += digits + std::string(exponent - count, '0');
        } else {
            out += digits.substr(0, exponent) + separator + digits.substr(exponent);
        }
    } else {
        out += digits[0];
        if (count > 1)
            out += separator + digits.substr(1);
        out += "E" + std::to_string(exponent - 1);
    }
    return out;
}
