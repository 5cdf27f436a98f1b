// The decimal conversion of price texts, against its grammar written as a regular expression and
// against the C library's reading of the same number. The first byte picks the separator.
#include "check.h"
#include "decimal.h"
#include "errors.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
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

// The number that a text in the grammar stands for, read by the C library with a point.
long double expectedValue(const std::string& text, char separator)
{
    std::string number;
    bool mantissaDigit = false;
    for (char c : text) {
        if (c == ' ')
            continue;
        if (c == 'e' || c == 'E')
            break;
        mantissaDigit = mantissaDigit || (c >= '0' && c <= '9');
    }
    for (char c : text)
        if (c != ' ')
            number += c == separator ? '.' : c;
    if (!mantissaDigit)  // the separator alone: zero, with its sign
        return number[0] == '-' ? -0.0L : 0.0L;
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    char* end = nullptr;
    const long double value = strtold_l(number.c_str(), &end, c);
    require(*end == '\0', "the C library stops early in '" + number + "'");
    return value;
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
    const long double expected = inGrammar ? expectedValue(text, separator) : 0;
    const bool convertible = inGrammar && !std::isinf(expected);

    try {
        const long double value = kuflomat::textToFloat(text, std::string(1, separator));
        require(convertible, "accepted '" + text + "'");
        require(std::isfinite(value), "not finite for '" + text + "'");
        require(value == expected && std::signbit(value) == std::signbit(expected),
                "wrong value for '" + text + "'");
    } catch (const kuflomat::ConvertError& e) {
        require(!convertible, "rejected '" + text + "'");
        // what() is a C string: a NUL typed into the text cuts the message short there.
        const std::string message = "'" + text + "' is not a valid floating point value";
        require(e.what() == message.substr(0, message.find('\0')),
                "wrong message for '" + text + "': " + e.what());
    }
    // Anything else escaping is a crash, as it would be in a price field's handler.
    return 0;
}
