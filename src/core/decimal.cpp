/*
 * Turns a price text into an extended-precision number in two stages that must accept the same
 * grammar and give the same values. convertDecimal first offers the text to convertPlain, which
 * works in a 64-bit integer and settles ordinary prices, refusals included. When that declines,
 * the scan restarts from the first character, gathers the digits as a string and lets
 * Extended::fromDecimal round them once. textToFloat wraps this and turns a missing number into a
 * ConvertError.
 */
#include "decimal.h"

#include "errors.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace kuflomat {
namespace {

// Compares with ASCII bounds, so the locale plays no part and negative char values are harmless.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Exact powers of ten: 10^19 = 2^19 x 5^19, and 5^19 < 2^53, so each is a double exactly.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                   1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19};
// Indexed by the count of fraction digits, like the tables beside it: 20 entries cover 0 to
// kFastDigits.
constexpr std::uint64_t kPowersOfFive[] = {
    1,          5,           25,           125,          625,           3125,          15625,
    78125,      390625,      1953125,      9765625,      48828125,      244140625,     1220703125,
    6103515625, 30517578125, 152587890625, 762939453125, 3814697265625, 19073486328125};
constexpr double kInversePowersOfTwo[] = {0x1p0,   0x1p-1,  0x1p-2,  0x1p-3,  0x1p-4,  0x1p-5,  0x1p-6,
                                          0x1p-7,  0x1p-8,  0x1p-9,  0x1p-10, 0x1p-11, 0x1p-12, 0x1p-13,
                                          0x1p-14, 0x1p-15, 0x1p-16, 0x1p-17, 0x1p-18, 0x1p-19};
constexpr std::uint64_t kExactInDouble = std::uint64_t{1} << 53;
constexpr int kFastDigits = 19;  // below 10^19 < 2^64: the digits fit an exact integer

// The common price, "  -12,5 " with at most 19 digits and no exponent: M / 10^k of two exact
// extended values is one correctly rounded division, the very value that the full conversion
// gives. Returns false where the text needs the full path.
bool convertPlain(const std::string& text, const std::string& separator, std::optional<Extended>& result)
{
    const std::size_t end = text.size();
    std::size_t i = 0;
    while (i < end && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // More than 19 digits may wrap this unsigned value; the digit count, which includes leading
    // zeros, discards it below.
    std::uint64_t mantissa = 0;
    int digits = 0;
    int fractionDigits = 0;
    for (; i < end && isDigit(text[i]); ++i, ++digits)
        mantissa = mantissa * 10 + static_cast<unsigned>(text[i] - '0');
    bool hasSeparator = false;
    // An empty separator would match anywhere, and the length test keeps std::equal from reading
    // past the end.
    if (!separator.empty() && end - i >= separator.size() &&
        std::equal(separator.begin(), separator.end(), text.begin() + static_cast<std::ptrdiff_t>(i))) {
        hasSeparator = true;
        i += separator.size();
        for (; i < end && isDigit(text[i]); ++i, ++digits, ++fractionDigits)
            mantissa = mantissa * 10 + static_cast<unsigned>(text[i] - '0');
    }
    if (digits > kFastDigits || (i < end && (text[i] == 'E' || text[i] == 'e')))
        return false;  // wrapped or scaled: the full path decides
    // Returning true with an empty result is a final refusal, so the full path is not tried. A
    // lone separator passes and gives zero.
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
    // For "2,25" the mantissa is 225 and fives is 25, so 9 x 0.25 gives 2.25. For "0,1", 1 is not
    // divisible by 5, so 1 / 10 is rounded once.
    Extended value;
    if (fractionDigits == 0) {
        value = Extended::fromUnsigned(mantissa);
    } else if (const std::uint64_t fives = kPowersOfFive[fractionDigits];
               mantissa % fives == 0 && mantissa / fives < kExactInDouble) {
        // "1,5", "2,25": M / 10^k = (M / 5^k) / 2^k is a double exactly, no rounding anywhere.
        value = static_cast<double>(mantissa / fives) * kInversePowersOfTwo[fractionDigits];
    } else {
        value = Extended::fromUnsigned(mantissa) / kPowersOfTen[fractionDigits];
    }
    result = negative ? -value : value;
    return true;
}

}  // namespace

std::string conversionFailureMessage(const std::string& text)
{
    return "'" + text + "' is not a valid floating point value";
}

Extended textToFloat(const std::string& text, const std::string& separator)
{
    if (const std::optional<Extended> value = convertDecimal(text, separator))
        return *value;
    throw ConvertError(conversionFailureMessage(text));
}

std::optional<Extended> convertDecimal(const std::string& text, const std::string& separator)
{
    if (std::optional<Extended> plain; convertPlain(text, separator, plain))
        return plain;

    const std::size_t end = text.size();
    std::size_t i = 0;
    while (i < end && text[i] == ' ')
        ++i;

    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    // value = digits x 10^exponent
    std::string digits;
    // Each fraction digit lowers this by one: "1,25E3" gathers "125" with -2, then adds 3, giving
    // 125 x 10^1.
    long long exponent = 0;
    while (i < end && isDigit(text[i]))
        digits += text[i++];
    const bool hasWhole = !digits.empty();
    bool hasSeparator = false;
    if (!separator.empty() && text.compare(i, separator.size(), separator) == 0) {
        hasSeparator = true;
        i += separator.size();
        for (; i < end && isDigit(text[i]); --exponent)
            digits += text[i++];
    }
    if (!hasWhole && digits.empty() && !hasSeparator)
        return std::nullopt;

    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativePower = false;
        if (i < end && (text[i] == '+' || text[i] == '-'))
            negativePower = text[i++] == '-';
        const std::size_t digitsFrom = i;
        long long power = 0;
        // Capping at each step keeps a long run of exponent digits from overflowing, since ten
        // times the cap still fits in a long long.
        constexpr long long kFarBeyondAnyRange = 1'000'000'000'000;
        for (; i < end && isDigit(text[i]); ++i)
            power = std::min(power * 10 + (text[i] - '0'), kFarBeyondAnyRange);
        // An exponent mark needs at least one digit after it: "5E" and "5E+" are refused.
        if (i == digitsFrom)
            return std::nullopt;
        exponent += negativePower ? -power : power;
    }

    while (i < end && text[i] == ' ')
        ++i;
    if (i != end)
        return std::nullopt;

    const Extended value = Extended::fromDecimal(negative, digits, exponent);
    // Too large a value is refused, whereas one too small rounds to zero and is accepted.
    if (value.isInfinite())
        return std::nullopt;
    return value;
}

}  // namespace kuflomat
