// The decimal conversion of price texts, against its grammar written as a regular expression and
// against the nearest extended value worked out exactly, apart from the C library. The first byte
// picks the separator.
#include "check.h"
#include "decimal.h"
#include "errors.h"

#include "exact_binary.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <regex>
#include <string>

namespace {

const std::regex& grammar(char separator)
{
    // spaces, a sign, digits with an optional separator and digits (at least a digit or the
    // separator), an optional exponent, spaces
    static const std::regex comma(R"(^ *[+-]?([0-9]+(,[0-9]*)?|,[0-9]*)([eE][+-]?[0-9]+)? *$)");
    static const std::regex point(R"(^ *[+-]?([0-9]+(\.[0-9]*)?|\.[0-9]*)([eE][+-]?[0-9]+)? *$)");
    return separator == ',' ? comma : point;
}

// The number that a text in the grammar stands for, rounded exactly: its digits and decimal
// exponent read here, the nearest extended value worked out in integers.
kuflomat::Extended expectedValue(const std::string& text, char separator)
{
    std::size_t i = text.find_first_not_of(' ');
    bool negative = false;
    if (text[i] == '+' || text[i] == '-')
        negative = text[i++] == '-';
    std::string digits;
    long long exponent = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        digits += text[i];
    if (i < text.size() && text[i] == separator)
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, --exponent)
            digits += text[i];
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativePower = false;
        if (text[i] == '+' || text[i] == '-')
            negativePower = text[i++] == '-';
        long long power = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            power = std::min(power * 10 + (text[i] - '0'), 1'000'000'000'000LL);  // far past any range
        exponent += negativePower ? -power : power;
    }
    return nearestExtended(negative, digits, exponent);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0 || size > 1024)
        return 0;
    const char separator = (data[0] & 1) ? '.' : ',';
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    // std::regex cannot see past a NUL in a C string, but works on the whole std::string.
    const bool inGrammar = std::regex_match(text, grammar(separator));
    const kuflomat::Extended expected = inGrammar ? expectedValue(text, separator) : 0;
    const bool convertible = inGrammar && !expected.isInfinite();

    try {
        const kuflomat::Extended value = kuflomat::textToFloat(text, std::string(1, separator));
        require(convertible, "accepted '" + text + "'");
        require(!value.isInfinite() && !value.isNaN(), "not finite for '" + text + "'");
        require(value.signExponent() == expected.signExponent() && value.significand() == expected.significand(),
                "wrong value for '" + text + "'");
    } catch (const kuflomat::ConvertError& e) {
        require(!convertible, "rejected '" + text + "'");
        // what() is a C string: a NUL typed into the text cuts the message short there.
        const std::string message = "'" + text + "' is not a valid floating point value";
        require(e.what() == message.substr(0, message.find('\0')), "wrong message for '" + text + "': " + e.what());
    }
    // Anything else escaping is a crash, as it would be in a price field's handler.
    return 0;
}
