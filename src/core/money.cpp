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

constexpr auto kPowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

// 5^0 .. 5^17: a float's 24 bits times 5^17 still fit 64 bits.
constexpr auto kSmallPowersOfFive = [] {
    std::array<std::uint64_t, 18> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 5;
    return powers;
}();

constexpr std::uint64_t kEighteenDigits = 1'000'000'000'000'000'000;  // 10^18
constexpr std::uint64_t kFifteenDigits = 1'000'000'000'000'000;       // 10^15

// The number of decimal digits of x > 0.
int decimalLength(std::uint64_t x) noexcept
{
    const int bits = 64 - __builtin_clzll(x);
    const int guess = (bits * 1233) >> 12;  // bits x log10 2, rounded down: the length or one less
    return guess + (x >= kPowersOfTen[static_cast<std::size_t>(guess)] ? 1 : 0);
}

// A positive value as 0.d1d2...d18 x 10^exponent, its digits as one integer of exactly 18
// digits.
struct EighteenDigits {
    std::uint64_t digits;
    int exponent;
};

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
bool eighteenSmallDigits(std::uint32_t m, int twos, int binaryExponent, EighteenDigits& result) noexcept
{
    constexpr std::uint64_t kLow = kEighteenDigits / 10;
    // value in [2^p, 2^(p+1)): floor(log10 value) is floor(p x log10 2) or one more.
    int tens = ((binaryExponent * 78913) >> 18) + 1;  // floor(p x log10 2) for |p| < 1650
    for (int attempt = 0; attempt < 2; ++attempt, ++tens) {
        const int fives = 18 - tens;
        const int dropped = -(twos + fives);
        if (fives < 0 || fives > kMaxFives || dropped <= 0 || dropped >= 128)
            return false;
        const Wide scaled = static_cast<Wide>(m) * kPowersOfFive[static_cast<std::size_t>(fives)];
        std::uint64_t kept = static_cast<std::uint64_t>(scaled >> dropped);
        if (kept >= kEighteenDigits)
            continue;  // the estimate was one short
        if (kept < kLow)
            return false;  // not expected: leave it to the general path
        const Wide rest = scaled & ((static_cast<Wide>(1) << dropped) - 1);
        const Wide half = static_cast<Wide>(1) << (dropped - 1);
        if (rest > half || (rest == half && (kept & 1) != 0))
            ++kept;
        if (kept == kEighteenDigits)  // a carry to 10^18: 0.1 x 10^(tens + 1)
            result = {kLow, tens + 1};
        else
            result = {kept, tens};
        return true;
    }
    return false;
}
#endif

// The first 18 significant digits of a positive finite float's exact value, rounded to nearest
// (ties to even).
EighteenDigits eighteenDigits(float magnitude) noexcept
{
    std::uint32_t bits;
    std::memcpy(&bits, &magnitude, sizeof bits);  // std::bit_cast, which emscripten's library lacks
    const int biased = static_cast<int>(bits >> 23);
    const int twos = biased - 150;
    const std::uint32_t m = (bits & 0x7fffffu) | 0x800000u;
    if (biased != 0 && twos >= -17 && twos <= 40) {
        // m x 5^-e or m x 2^e, an exact integer below 2^64: its digits are the value's.
        const std::uint64_t exact =
            twos >= 0 ? std::uint64_t{m} << twos : m * kSmallPowersOfFive[static_cast<std::size_t>(-twos)];
        const int tens = twos >= 0 ? 0 : twos;  // magnitude = exact x 10^tens
        const int count = decimalLength(exact);
        if (count <= 18)  // nothing to round off: its digits, then zeros
            return {exact * kPowersOfTen[static_cast<std::size_t>(18 - count)], count + tens};
        // Round half to even to 18 digits: at most two to drop.
        const std::uint64_t unit = count == 19 ? 10 : 100;
        std::uint64_t kept = exact / unit;
        const std::uint64_t rest = exact % unit;
        if (rest > unit / 2 || (rest == unit / 2 && (kept & 1) != 0))
            ++kept;
        if (kept == kEighteenDigits)  // a carry to 10^18: 0.1 x 10^(count + tens + 1)
            return {kEighteenDigits / 10, count + tens + 1};
        return {kept, count + tens};
    }

#if defined(__SIZEOF_INT128__)
    if (biased != 0 && twos < -17) {
        EighteenDigits result;
        if (eighteenSmallDigits(m, twos, biased - 127, result))
            return result;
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
    std::uint64_t digits = static_cast<std::uint64_t>(buf[0] - '0');
    for (int i = 2; i < 19; ++i)
        digits = digits * 10 + static_cast<std::uint64_t>(buf[i] - '0');
    int power = 0;
    const char* e = buf + 19;  // the "e"
    std::from_chars(e[1] == '+' ? e + 2 : e + 1, written.ptr, power);
    return {digits, power + 1};
}

// Two digits at a time from this table.
constexpr auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Divisions by constants are multiplications here, exact over the ranges used: WebAssembly's
// engines divide with the processor's division instruction, several times slower.
inline std::uint32_t hundredths(std::uint32_t x) noexcept  // x / 100 for x < 43 699
{
    return (x * 5243) >> 19;
}

inline void writePair(char* out, std::uint32_t x) noexcept  // x < 100
{
    std::memcpy(out, kDigitPairs.data() + 2 * x, 2);
}

// The four digits of x < 10 000.
inline void writeFour(char* out, std::uint32_t x) noexcept
{
    const std::uint32_t high = hundredths(x);
    writePair(out, high);
    writePair(out + 2, x - high * 100);
}

// The eight digits of x < 10^8.
inline void writeEight(char* out, std::uint32_t x) noexcept
{
    const auto high = static_cast<std::uint32_t>((std::uint64_t{x} * 0xd1b71759u) >> 45);  // x / 10 000
    writeFour(out, high);
    writeFour(out + 4, x - high * 10000);
}

// The fifteen digits of x < 10^15, leading zeros included.
void writeFifteen(char* out, std::uint64_t x) noexcept
{
    // x / 10^8 through a double, exact below 2^53 up to one unit either way, which the
    // remainder's range corrects.
    constexpr std::int64_t kUnit = 100'000'000;
    auto high = static_cast<std::int64_t>(static_cast<double>(x) * 1e-8);
    std::int64_t low = static_cast<std::int64_t>(x) - high * kUnit;
    if (low < 0) {
        --high;
        low += kUnit;
    } else if (low >= kUnit) {
        ++high;
        low -= kUnit;
    }
    // high < 10^7: a digit and six.
    const auto h = static_cast<std::uint32_t>(high);
    const auto thousands = static_cast<std::uint32_t>((std::uint64_t{h} * 0xd1b71759u) >> 45);  // h / 10 000
    const std::uint32_t top = hundredths(thousands);
    out[0] = static_cast<char>('0' + top);
    writePair(out + 1, thousands - top * 100);
    writeFour(out + 3, h - thousands * 10000);
    writeEight(out + 7, static_cast<std::uint32_t>(low));
}

// Writes the text of 0.d1d2...d(count) x 10^exponent from `out` on; returns its end.
char* layOut(char* out, bool negative, const char* digits, int count, int exponent, std::string_view separator) noexcept
{
    static constexpr char kZeros[16] = {'0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0'};
    // Digits and zeros, at most 15 of either.
    const auto put = [&out](const char* from, int n) {
        copyShort<15>(out, from, static_cast<std::size_t>(n));
        out += n;
    };
    const auto putSeparator = [&out, separator] {
        if (separator.size() <= kShortText)
            copyShort<>(out, separator.data(), separator.size());
        else
            std::memcpy(out, separator.data(), separator.size());
        out += separator.size();
    };
    if (negative)
        *out++ = '-';
    if (exponent >= -3 && exponent <= 15) {
        if (exponent <= 0) {
            *out++ = '0';
            putSeparator();
            put(kZeros, -exponent);
            put(digits, count);
        } else if (count <= exponent) {
            put(digits, count);
            put(kZeros, exponent - count);
        } else {
            put(digits, exponent);
            putSeparator();
            put(digits + exponent, count - exponent);
        }
    } else {
        *out++ = digits[0];
        if (count > 1) {
            putSeparator();
            put(digits + 1, count - 1);
        }
        *out++ = 'E';
        out = std::to_chars(out, out + 8, exponent - 1).ptr;
    }
    return out;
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
    // The 15 significant digits as one integer, `count` of them that matter (from the left),
    // and the decimal exponent E of 0.d1d2... x 10^E.
    std::uint64_t shown;
    int count;
    int exponent;
    const float magnitude = std::fabs(value);
    std::uint32_t bits;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int twos = static_cast<int>(bits >> 23) - 150;
    if (twos >= -11 && twos <= 25) {
        // Most money, from 4096 zloty up to 2^49: m x 5^-e or m x 2^e is an exact integer of at
        // most 15 digits, which are the text's digits as they are.
        const std::uint32_t m = (bits & 0x7fffffu) | 0x800000u;
        shown = twos >= 0 ? std::uint64_t{m} << twos : m * kSmallPowersOfFive[static_cast<std::size_t>(-twos)];
        count = decimalLength(shown);
        exponent = count + (twos >= 0 ? 0 : twos);
    } else {
        // 18 digits rounded to 15, half up on the 16th.
        const EighteenDigits all = eighteenDigits(magnitude);
        shown = (all.digits + 500) / 1000;
        count = 15;
        exponent = all.exponent;
        if (shown == kFifteenDigits) {  // every digit was a nine: 10^exponent
            shown /= 10;
            ++exponent;
        }
    }
    char digits[16];  // room for the copies' words
    writeFifteen(digits, shown);
    const char* first = digits + 15 - count;
    while (count > 1 && first[count - 1] == '0')
        --count;
    return static_cast<std::size_t>(layOut(out, value < 0, first, count, exponent, separator) - out);
}

void Money::stepInExtended(Extended amount) noexcept
{
    value_ = storeMoney(Extended(value_) + amount);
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
