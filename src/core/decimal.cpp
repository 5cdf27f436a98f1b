#include "decimal.h"

#include "errors.h"

#include <algorithm>
#include <clocale>
#include <cstddef>
#include <cmath>
#include <cstdint>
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

// Exact powers of ten: 10^19 = 2^19 x 5^19, and 5^19 < 2^64 fits the significand of either
// extended format (x87's 64 bits, WebAssembly's 113).
constexpr long double kPowersOfTen[] = {1e0L, 1e1L, 1e2L, 1e3L, 1e4L, 1e5L, 1e6L, 1e7L, 1e8L, 1e9L, 1e10L,
    1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L};
constexpr std::uint64_t kPowersOfFive[] = {1, 5, 25, 125, 625, 3125, 15625, 78125, 390625, 1953125,
    9765625, 48828125, 244140625, 1220703125, 6103515625, 30517578125, 152587890625, 762939453125,
    3814697265625, 19073486328125};
constexpr double kInversePowersOfTwo[] = {0x1p0, 0x1p-1, 0x1p-2, 0x1p-3, 0x1p-4, 0x1p-5, 0x1p-6, 0x1p-7,
    0x1p-8, 0x1p-9, 0x1p-10, 0x1p-11, 0x1p-12, 0x1p-13, 0x1p-14, 0x1p-15, 0x1p-16, 0x1p-17, 0x1p-18, 0x1p-19};
constexpr std::uint64_t kExactInDouble = std::uint64_t{1} << 53;
constexpr int kFastDigits = 19;  // below 10^19 < 2^64: the digits fit an exact integer

// The common price, "  -12,5 " with at most 19 digits and no exponent: M / 10^k of two exact
// extended values is one correctly rounded division, the very value that the C library's
// correctly rounded conversion gives. Returns false where the text needs the full path.
bool convertPlain(const std::string& text, const std::string& separator, std::optional<long double>& result)
{
    const std::size_t end = text.size();
    std::size_t i = 0;
    while (i < end && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    std::uint64_t mantissa = 0;
    int digits = 0;
    int fractionDigits = 0;
    for (; i < end && isDigit(text[i]); ++i, ++digits)
        mantissa = mantissa * 10 + static_cast<unsigned>(text[i] - '0');
    bool hasSeparator = false;
    if (!separator.empty() && end - i >= separator.size() &&
        std::equal(separator.begin(), separator.end(), text.begin() + static_cast<std::ptrdiff_t>(i))) {
        hasSeparator = true;
        i += separator.size();
        for (; i < end && isDigit(text[i]); ++i, ++digits, ++fractionDigits)
            mantissa = mantissa * 10 + static_cast<unsigned>(text[i] - '0');
    }
    if (digits > kFastDigits || (i < end && (text[i] == 'E' || text[i] == 'e')))
        return false;  // wrapped or scaled: the full path decides
    if (digits == 0 && !hasSeparator) {
        result = std::nullopt;
        return true;
    }
    while (i < end && text[i] == ' ')
        ++i;
    if (i != end) {
        result = std::nullopt;
        return true;
    }
    long double value;
    if (fractionDigits == 0) {
        value = static_cast<long double>(mantissa);
    } else if (const std::uint64_t fives = kPowersOfFive[fractionDigits];
               mantissa % fives == 0 && mantissa / fives < kExactInDouble) {
        // "1,5", "2,25": M / 10^k = (M / 5^k) / 2^k is a double exactly, no rounding anywhere.
        value = static_cast<double>(mantissa / fives) * kInversePowersOfTwo[fractionDigits];
    } else {
        value = static_cast<long double>(mantissa) / kPowersOfTen[fractionDigits];
    }
    result = negative ? -value : value;
    return true;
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
    if (std::optional<long double> plain; convertPlain(text, separator, plain))
        return plain;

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
