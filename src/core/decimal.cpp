#include "decimal.h"

#include "errors.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <optional>

namespace kuflomat {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The C library parses the normalised text; its own locale must not decide the separator.
locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return locale;
}

}  // namespace

ConvertError conversionFailure(const std::string& text)
{
    return ConvertError("'" + text + "' is not a valid floating point value");
}

long double textToFloat(const std::string& text, const std::string& separator)
{
    if (const std::optional<long double> value = convertDecimal(text, separator))
        return *value;
    throw conversionFailure(text);
}

std::optional<long double> convertDecimal(const std::string& text, const std::string& separator)
{
    const std::size_t end = text.size();
    std::size_t i = 0;
    while (i < end && text[i] == ' ')
        ++i;

    std::string normal;
    if (i < end && (text[i] == '+' || text[i] == '-'))
        normal += text[i++];

    std::string whole;
    while (i < end && isDigit(text[i]))
        whole += text[i++];
    bool hasSeparator = false;
    std::string fraction;
    if (!separator.empty() && text.compare(i, separator.size(), separator) == 0) {
        hasSeparator = true;
        i += separator.size();
        while (i < end && isDigit(text[i]))
            fraction += text[i++];
    }
    if (whole.empty() && fraction.empty() && !hasSeparator)
        return std::nullopt;
    normal += (whole.empty() ? "0" : whole) + "." + (fraction.empty() ? "0" : fraction);

    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        normal += 'e';
        if (i < end && (text[i] == '+' || text[i] == '-'))
            normal += text[i++];
        std::size_t digitsFrom = i;
        while (i < end && isDigit(text[i]))
            normal += text[i++];
        if (i == digitsFrom)
            return std::nullopt;
    }

    while (i < end && text[i] == ' ')
        ++i;
    if (i != end)
        return std::nullopt;

    const long double value = strtold_l(normal.c_str(), nullptr, cLocale());
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

}  // namespace kuflomat
