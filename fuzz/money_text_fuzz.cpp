// The money text of every float the cash can hold: the same text as the C library's formatting
// gave, its form, its digits against an exact computation, and that the price conversion reads it
// back to the same float.
#include "check.h"
#include "decimal.h"
#include "errors.h"
#include "exact_decimal.h"
#include "money.h"
#include "printf_money_text.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool allDigits(const std::string& s)
{
    for (char c : s)
        if (!isDigit(c))
            return false;
    return true;
}

// Reads a money text back into its digits and decimal exponent, insisting on the one form the
// format allows: no leading or trailing zeros, a separator only before further digits, an
// exponent only where fixed notation would not do. What it reports is checked by the caller.
struct Shown {
    bool negative = false;
    bool scientific = false;
    DecimalDigits number;
};

Shown readShown(std::string text, char separator)
{
    const std::string original = text;
    Shown shown;
    if (!text.empty() && text[0] == '-') {
        shown.negative = true;
        text.erase(0, 1);
    }
    auto fail = [&](const char* why) { require(false, std::string(why) + ": \"" + original + "\""); };

    std::string mantissa = text;
    int exponent = 0;
    if (const auto e = text.find('E'); e != std::string::npos) {
        shown.scientific = true;
        mantissa = text.substr(0, e);
        std::string power = text.substr(e + 1);
        const bool negativePower = !power.empty() && power[0] == '-';
        if (negativePower)
            power.erase(0, 1);
        if (power.empty() || !allDigits(power) || power[0] == '0' || power.size() > 3)
            fail("bad exponent");
        exponent = std::stoi(power) * (negativePower ? -1 : 1);
    }

    std::string whole = mantissa, fraction;
    if (const auto s = mantissa.find(separator); s != std::string::npos) {
        whole = mantissa.substr(0, s);
        fraction = mantissa.substr(s + 1);
        if (fraction.empty() || fraction.back() == '0')
            fail("separator without digits after it, or a trailing zero");
    }
    if (whole.empty() || !allDigits(whole) || !allDigits(fraction))
        fail("not digits");

    if (shown.scientific) {
        if (whole.size() != 1 || whole == "0")
            fail("scientific notation needs one leading non-zero digit");
        shown.number = {whole + fraction, exponent + 1};
    } else if (whole == "0") {
        const auto first = fraction.find_first_not_of('0');
        if (first == std::string::npos)
            fail("zero shown as a fraction");
        shown.number = {fraction.substr(first), -static_cast<int>(first)};
    } else {
        if (whole[0] == '0')
            fail("leading zero");
        std::string digits = whole + fraction;
        while (digits.back() == '0')
            digits.pop_back();
        shown.number = {digits, static_cast<int>(whole.size())};
    }
    return shown;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    float value;
    std::memcpy(&value, data, sizeof value);
    const char separator = (size > 4 && (data[4] & 1)) ? '.' : ',';
    const std::string sep(1, separator);

    const std::string text = kuflomat::moneyText(value, sep);
    require(!text.empty(), "empty text");
    require(text == printfMoneyText(value, sep),
            "\"" + text + "\" is not the C library's \"" + printfMoneyText(value, sep) + "\"");
    if (std::isnan(value)) {
        require(text == "NAN", "NaN shown as \"" + text + "\"");
        return 0;
    }
    if (std::isinf(value)) {
        require(text == (value < 0 ? "-INF" : "INF"), "infinity shown as \"" + text + "\"");
        return 0;
    }
    if (value == 0) {
        require(text == "0", "zero shown as \"" + text + "\"");
        return 0;
    }

    for (char c : text)
        require(isDigit(c) || c == '-' || c == separator || c == 'E', "stray character in \"" + text + "\"");

    const Shown shown = readShown(text, separator);
    const DecimalDigits expected = moneyDigits(exactDecimal(value));
    require(shown.negative == std::signbit(value), "wrong sign in \"" + text + "\"");
    require(shown.number.digits == expected.digits && shown.number.exponent == expected.exponent,
            "\"" + text + "\" is not 0." + expected.digits + "E" + std::to_string(expected.exponent));
    const bool fixed = expected.exponent >= -3 && expected.exponent <= 15;
    require(shown.scientific != fixed, "wrong notation in \"" + text + "\"");

    // Fifteen digits are more than a float needs: the text reads back to the very same value.
    try {
        const float back = kuflomat::textToFloat(text, sep).toFloat();
        require(back == value, "\"" + text + "\" reads back as another float");
    } catch (const kuflomat::ConvertError&) {
        require(false, "\"" + text + "\" does not read back");
    }
    return 0;
}
