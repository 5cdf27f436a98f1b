#include "money.h"

#include <charconv>
#include <cmath>

namespace kuflomat {

void writeMoneyText(std::string& label, float value, std::string_view separator)
{
    label.clear();
    if (std::isnan(value)) {
        label = "NAN";
        return;
    }
    if (std::isinf(value)) {
        label = value < 0 ? "-INF" : "INF";
        return;
    }
    if (value == 0) {
        label = "0";
        return;
    }

    // 18 significant digits of the exact value, rounded to nearest (ties to even). A float widens
    // to a double exactly, so the double's digits are the float's.
    char buf[40];
    const std::to_chars_result written =
        std::to_chars(buf, buf + sizeof buf, std::fabs(static_cast<double>(value)), std::chars_format::scientific, 17);
    // buf: "d.ddddddddddddddddde[+-]XX"
    char digits[19];
    digits[0] = buf[0];
    for (int i = 1; i < 18; ++i)
        digits[i] = buf[i + 1];
    int power = 0;
    const char* e = buf + 19;  // the "e"
    std::from_chars(e[1] == '+' ? e + 2 : e + 1, written.ptr, power);
    int exponent = power + 1;  // magnitude = 0.d1d2... x 10^exponent

    // Then to 15: round half up on the 16th digit, carrying.
    int count = 15;
    if (digits[15] >= '5') {
        int i = 14;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits[0] = '1';  // every digit was a nine: 10^exponent
            ++exponent;
        }
    }
    while (count > 1 && digits[count - 1] == '0')
        --count;

    const std::string_view shown(digits, static_cast<std::size_t>(count));
    if (value < 0)
        label += '-';
    if (exponent >= -3 && exponent <= 15) {
        if (exponent <= 0) {
            label += '0';
            label += separator;
            label.append(static_cast<std::size_t>(-exponent), '0');
            label += shown;
        } else if (count <= exponent) {
            label += shown;
            label.append(static_cast<std::size_t>(exponent - count), '0');
        } else {
            label += shown.substr(0, static_cast<std::size_t>(exponent));
            label += separator;
            label += shown.substr(static_cast<std::size_t>(exponent));
        }
    } else {
        label += shown[0];
        if (count > 1) {
            label += separator;
            label += shown.substr(1);
        }
        label += 'E';
        char power10[8];
        const std::to_chars_result end = std::to_chars(power10, power10 + sizeof power10, exponent - 1);
        label.append(power10, end.ptr);
    }
}

std::string moneyText(float value, std::string_view separator)
{
    std::string text;
    writeMoneyText(text, value, separator);
    return text;
}

}  // namespace kuflomat
