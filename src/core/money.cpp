#include "money.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace kuflomat {
namespace {

#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 Wide;  // a GNU extension of g++ and clang alike

// 5^0 .. 5^44: m x 5^44 < 2^24 x 2^103 still fits 128 bits.
constexpr int kMaxFives = 44;
constexpr auto kPowersOfFive = [] {
    std::array<Wide, kMaxFives + 1> powers{};
    powers[0] = 1;
    for (int i = 1; i <= kMaxFives; ++i)
        powers[i] = powers[i - 1] * 5;
    return powers;
}();

// Money below 64 zloty and above about 10^-27, m x 2^e with e < -17: the first 18 digits are
// round(value x 10^s) for s = 18 - E, and value x 10^s = m x 5^s x 2^(e + s) with e + s < 0, an
// exact 128-bit integer shifted right: its rounding is decided by the bits shifted out. Returns
// false where the value is beyond this range.
bool eighteenSmallDigits(std::uint32_t m, int twos, int binaryExponent, char (&digits)[18], int& exponent) noexcept
{
    constexpr std::uint64_t kLow = 100'000'000'000'000'000;     // 10^17
    constexpr std::uint64_t kHigh = 1'000'000'000'000'000'000;  // 10^18
    // value in [2^p, 2^(p+1)): floor(log10 value) is floor(p x log10 2) or one more.
    int tens = ((binaryExponent * 78913) >> 18) + 1;  // floor(p x log10 2) for |p| < 1650
    for (int attempt = 0; attempt < 2; ++attempt, ++tens) {
        const int fives = 18 - tens;
        const int dropped = -(twos + fives);
        if (fives < 0 || fives > kMaxFives || dropped <= 0 || dropped >= 128)
            return false;
        const Wide scaled = static_cast<Wide>(m) * kPowersOfFive[static_cast<std::size_t>(fives)];
        std::uint64_t kept = static_cast<std::uint64_t>(scaled >> dropped);
        if (kept >= kHigh)
            continue;  // the estimate was one short
        if (kept < kLow)
            return false;  // not expected: leave it to the general path
        const Wide rest = scaled & ((static_cast<Wide>(1) << dropped) - 1);
        const Wide half = static_cast<Wide>(1) << (dropped - 1);
        if (rest > half || (rest == half && (kept & 1) != 0))
            ++kept;
        if (kept == kHigh) {  // a carry to 10^18: 0.1 x 10^(tens + 1)
            std::fill_n(digits, 18, '0');
            digits[0] = '1';
            exponent = tens + 1;
            return true;
        }
        std::to_chars(digits, digits + 18, kept);
        exponent = tens;
        return true;
    }
    return false;
}
#endif

// The first 18 significant digits of a positive finite float's exact value, rounded to nearest
// (ties to even); returns the decimal exponent E of 0.d1d2... x 10^E. `digits` holds 18 zeros on
// entry.
int eighteenDigits(float magnitude, char (&digits)[18]) noexcept
{
    // Most money, from 64 zloty up, is m x 2^e with -17 <= e <= 40: m x 5^-e or m x 2^e is then
    // an exact integer below 2^64, and its digits are the value's.
    std::uint32_t bits;
    std::memcpy(&bits, &magnitude, sizeof bits);  // std::bit_cast, which emscripten's library lacks
    const int biased = static_cast<int>(bits >> 23);
    const int twos = biased - 150;
    if (biased != 0 && twos >= -17 && twos <= 40) {
        std::uint64_t exact = (bits & 0x7fffffu) | 0x800000u;
        int tens = 0;  // magnitude = exact x 10^tens
        if (twos >= 0) {
            exact <<= twos;
        } else {
            for (int i = twos; i < 0; ++i)
                exact *= 5;
            tens = twos;
        }
        constexpr std::uint64_t kEighteenDigits = 1'000'000'000'000'000'000;  // 10^18
        if (exact < kEighteenDigits) {  // nothing to round off: its digits, then zeros
            const int count = static_cast<int>(std::to_chars(digits, digits + 18, exact).ptr - digits);
            return count + tens;
        }
        char text[20];
        int count = static_cast<int>(std::to_chars(text, text + sizeof text, exact).ptr - text);
        const int exponent = count + tens;
        if (count > 18) {
            // Round half to even to 18 digits: at most two to drop.
            std::uint64_t unit = count == 19 ? 10 : 100;
            std::uint64_t kept = exact / unit;
            const std::uint64_t rest = exact % unit;
            if (rest > unit / 2 || (rest == unit / 2 && (kept & 1) != 0))
                ++kept;
            count = static_cast<int>(std::to_chars(text, text + sizeof text, kept).ptr - text);
            if (count > 18) {  // a carry to 10^18: 0.1 x 10^(exponent + 1)
                std::fill_n(digits, 18, '0');
                digits[0] = '1';
                return exponent + 1;
            }
        }
        std::copy_n(text, count, digits);
        return exponent;
    }

#if defined(__SIZEOF_INT128__)
    if (biased != 0 && twos < -17) {
        int exponent = 0;
        if (eighteenSmallDigits((bits & 0x7fffffu) | 0x800000u, twos, biased - 127, digits, exponent))
            return exponent;
    }
#endif

    // Elsewhere the double's digits: a float widens to a double exactly.
    char buf[40];
#if defined(__cpp_lib_to_chars)
    const std::to_chars_result written =
        std::to_chars(buf, buf + sizeof buf, static_cast<double>(magnitude), std::chars_format::scientific, 17);
#else
    // A library without the floating-point to_chars (emscripten's): printf's exact digits, the same text.
    const int length = std::snprintf(buf, sizeof buf, "%.17e", static_cast<double>(magnitude));
    const struct {
        const char* ptr;
    } written{buf + length};
#endif
    // buf: "d.ddddddddddddddddde[+-]XX"
    digits[0] = buf[0];
    std::copy_n(buf + 2, 17, digits + 1);
    int power = 0;
    const char* e = buf + 19;  // the "e"
    std::from_chars(e[1] == '+' ? e + 2 : e + 1, written.ptr, power);
    return power + 1;
}

// Writes the text of 0.d1d2...d(count) x 10^exponent from `out` on; returns its end.
char* layOut(char* out, bool negative, const char* digits, int count, int exponent, std::string_view separator) noexcept
{
    const auto put = [&out](const char* from, std::size_t n) { out = std::copy_n(from, n, out); };
    const auto zeros = [&out](int n) { out = std::fill_n(out, n, '0'); };
    if (negative)
        *out++ = '-';
    if (exponent >= -3 && exponent <= 15) {
        if (exponent <= 0) {
            *out++ = '0';
            put(separator.data(), separator.size());
            zeros(-exponent);
            put(digits, count);
        } else if (count <= exponent) {
            put(digits, count);
            zeros(exponent - count);
        } else {
            put(digits, exponent);
            put(separator.data(), separator.size());
            put(digits + exponent, count - exponent);
        }
    } else {
        *out++ = digits[0];
        if (count > 1) {
            put(separator.data(), separator.size());
            put(digits + 1, count - 1);
        }
        *out++ = 'E';
        out = std::to_chars(out, out + 8, exponent - 1).ptr;
    }
    return out;
}

// The text of 0.d1d2... (18 digits) x 10^exponent rounded to 15 significant digits, from `out` on;
// returns its end.
char* roundedText(char* out, bool negative, char (&digits)[18], int exponent, std::string_view separator) noexcept
{
    // Round half up on the 16th digit, carrying.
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
    return layOut(out, negative, digits, count, exponent, separator);
}

}  // namespace

std::size_t composeMoneyText(char* out, float value, std::string_view separator) noexcept
{
    const auto put = [out](std::string_view text) {
        return static_cast<std::size_t>(std::copy(text.begin(), text.end(), out) - out);
    };
    if (std::isnan(value))
        return put("NAN");
    if (std::isinf(value))
        return put(value < 0 ? "-INF" : "INF");
    if (value == 0)
        return put("0");
    char digits[18];
    std::fill_n(digits, 18, '0');                                   // what the digits of an integer leave is zeros
    const int exponent = eighteenDigits(std::fabs(value), digits);  // magnitude = 0.d1d2... x 10^exponent
    return static_cast<std::size_t>(roundedText(out, value < 0, digits, exponent, separator) - out);
}

void writeLongMoneyText(std::string& label, float value, std::string_view separator)
{
    label.resize(kMoneyTextLongest + separator.size());
    label.resize(composeMoneyText(label.data(), value, separator));
}

std::string moneyText(float value, std::string_view separator)
{
    std::string text;
    writeMoneyText(text, value, separator);
    return text;
}

}  // namespace kuflomat
