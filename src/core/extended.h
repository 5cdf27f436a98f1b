// Extended precision as the game computes money and prices: a 64-bit significand with an explicit
// integer bit and a 15-bit exponent, each operation rounded once to nearest (ties to even), the
// results bit for bit those of an x87 unit at its default precision. Done in integers, so that
// every platform (and the browser) plays the same game whatever its own long double is.
#pragma once

#include "wide.h"

#include <cstdint>
#include <string_view>
#include <utility>

namespace kuflomat {

class Extended {
public:
    static constexpr int kExponentBias = 16383;
    static constexpr std::uint16_t kMaxExponent = 0x7fff;  // infinities and NaN
    static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

    constexpr Extended() = default;  // +0

    // Exact widenings, as loading a float, a double or an integer onto the x87 stack gives them
    // (a signalling NaN comes back quiet).
    constexpr Extended(float value) : Extended(fromBinary(__builtin_bit_cast(std::uint32_t, value), 23, 8)) {}
    constexpr Extended(double value) : Extended(fromBinary(__builtin_bit_cast(std::uint64_t, value), 52, 11)) {}
    constexpr Extended(int value) : Extended(fromInteger(value)) {}
    static constexpr Extended fromInteger(std::int64_t value)
    {
        const bool negative = value < 0;
        const std::uint64_t magnitude =
            negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
        return negative ? -fromUnsigned(magnitude) : fromUnsigned(magnitude);
    }
    static constexpr Extended fromUnsigned(std::uint64_t value)
    {
        if (value == 0)
            return {};
        const int shift = __builtin_clzll(value);
        return fromBits(false, static_cast<std::uint16_t>(kExponentBias + 63 - shift), value << shift);
    }

    // The value of an 80-bit pattern: sign, biased exponent, significand with its integer bit.
    static constexpr Extended fromBits(bool negative, std::uint16_t exponent, std::uint64_t significand)
    {
        Extended e;
        e.signExponent_ = static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (exponent & kMaxExponent));
        e.significand_ = significand;
        return e;
    }
    static constexpr Extended infinity(bool negative = false) { return fromBits(negative, kMaxExponent, kIntegerBit); }
    // The x87 unit's answer to an invalid operation: a negative quiet NaN.
    static constexpr Extended indefinite() { return fromBits(true, kMaxExponent, kIntegerBit | (kIntegerBit >> 1)); }

    constexpr std::uint16_t signExponent() const { return signExponent_; }
    constexpr std::uint16_t exponent() const { return signExponent_ & kMaxExponent; }
    constexpr std::uint64_t significand() const { return significand_; }
    constexpr bool signBit() const { return (signExponent_ & 0x8000) != 0; }
    constexpr bool isNaN() const { return exponent() == kMaxExponent && (significand_ << 1) != 0; }
    constexpr bool isInfinite() const { return exponent() == kMaxExponent && significand_ == kIntegerBit; }
    constexpr bool isZero() const { return exponent() == 0 && significand_ == 0; }

    // Rounded once to the nearest float or double, ties to even; beyond their range to infinity,
    // below their normal range to their subnormals.
    float toFloat() const
    {
        // Money, all day long: a normal float. Its 24 bits rounded on the 40 below; a carry into
        // the exponent field is the next binade, or infinity past the largest float.
        const int biased = exponent();
        if (biased >= kExponentBias - 126 && biased <= kExponentBias + 127 && (significand_ & kIntegerBit) != 0) {
            constexpr std::uint64_t half = std::uint64_t{1} << 39;
            std::uint64_t kept = significand_ >> 40;
            const std::uint64_t rest = significand_ & ((half << 1) - 1);
            if (rest > half || (rest == half && (kept & 1) != 0))
                ++kept;
            const std::uint32_t bits =
                (signBit() ? 0x80000000u : 0u) |
                ((static_cast<std::uint32_t>(biased - kExponentBias + 126) << 23) + static_cast<std::uint32_t>(kept));
            return __builtin_bit_cast(float, bits);
        }
        return roundedToFloat();
    }
    double toDouble() const noexcept
    {
        // A price, a threshold: a normal double. Its 53 bits rounded on the 11 below, as above.
        const int biased = exponent();
        if (biased >= kExponentBias - 1022 && biased <= kExponentBias + 1023 && (significand_ & kIntegerBit) != 0) {
            constexpr std::uint64_t half = std::uint64_t{1} << 10;
            std::uint64_t kept = significand_ >> 11;
            const std::uint64_t rest = significand_ & ((half << 1) - 1);
            if (rest > half || (rest == half && (kept & 1) != 0))
                ++kept;
            const std::uint64_t bits = (signBit() ? std::uint64_t{1} << 63 : 0) |
                                       ((static_cast<std::uint64_t>(biased - kExponentBias + 1022) << 52) + kept);
            return __builtin_bit_cast(double, bits);
        }
        return roundedToDouble();
    }

    constexpr Extended operator-() const
    {
        Extended e = *this;
        e.signExponent_ ^= 0x8000;
        return e;
    }
    friend Extended operator+(Extended a, Extended b) { return add(a, b, false); }
    friend Extended operator-(Extended a, Extended b) { return add(a, b, true); }
    friend Extended operator*(Extended a, Extended b) { return multiply(a, b); }
    friend Extended operator/(Extended a, Extended b) { return divide(a, b); }
    Extended& operator+=(Extended b) { return *this = *this + b; }

    // Comparisons of the values: -0 equals +0, and NaN is unordered (only != holds).
    friend bool operator==(Extended a, Extended b) { return compare(a, b) == 0; }
    friend bool operator!=(Extended a, Extended b) { return compare(a, b) != 0; }
    friend bool operator<(Extended a, Extended b) { return compare(a, b) == -1; }
    friend bool operator>(Extended a, Extended b) { return compare(a, b) == 1; }
    friend bool operator<=(Extended a, Extended b)
    {
        const int c = compare(a, b);
        return c == -1 || c == 0;
    }
    friend bool operator>=(Extended a, Extended b)
    {
        const int c = compare(a, b);
        return c == 1 || c == 0;
    }

    // The nearest value to (-1 if negative) x digits x 10^exponent (digits: '0' to '9', any
    // number of them), ties to even, as a correctly rounding conversion gives it: beyond the
    // range an infinity, below the subnormals a zero of the sign.
    static Extended fromDecimal(bool negative, std::string_view digits, long long exponent);

private:
    static constexpr Extended fromBinary(std::uint64_t bits, int fractionBits, int exponentBits)
    {
        const bool negative = (bits >> (fractionBits + exponentBits)) != 0;
        const int maxExponent = (1 << exponentBits) - 1;
        const int exponent = static_cast<int>(bits >> fractionBits) & maxExponent;
        const std::uint64_t fraction = bits & ((std::uint64_t{1} << fractionBits) - 1);
        const int bias = maxExponent >> 1;
        if (exponent == maxExponent) {
            if (fraction == 0)
                return infinity(negative);
            return fromBits(negative, kMaxExponent,
                            kIntegerBit | (kIntegerBit >> 1) | (fraction << (63 - fractionBits)));
        }
        if (exponent == 0) {
            if (fraction == 0)
                return fromBits(negative, 0, 0);
            const int shift = __builtin_clzll(fraction);  // a subnormal becomes normal here
            return fromBits(negative,
                            static_cast<std::uint16_t>(kExponentBias - bias + 1 + (63 - fractionBits) - shift),
                            fraction << shift);
        }
        return fromBits(negative, static_cast<std::uint16_t>(exponent - bias + kExponentBias),
                        kIntegerBit | (fraction << (63 - fractionBits)));
    }

    // Out of line, and never raising: in WebAssembly a call that may raise inside a handler's guard
    // goes out through the host's script and back.
    float roundedToFloat() const noexcept;
    double roundedToDouble() const noexcept;
    static Extended add(Extended a, Extended b, bool subtract);
    static Extended multiply(Extended a, Extended b);
    static Extended addInGeneral(Extended a, Extended b, bool subtract) noexcept;
    static Extended multiplyInGeneral(Extended a, Extended b) noexcept;
    static Extended divide(Extended a, Extended b) noexcept;
    // -1, 0, 1, or 2 for unordered.
    static int compare(Extended a, Extended b) noexcept;

    std::uint64_t significand_ = 0;
    std::uint16_t signExponent_ = 0;
};

// The common case of the game's sums and products, normal operands with a normal result, inline
// in straight-line code; the rest, where these give kUndecided, out of line.
namespace extended_detail {

constexpr bool normal(Extended e)
{
    return e.exponent() != 0 && e.exponent() != Extended::kMaxExponent &&
           (e.significand() & Extended::kIntegerBit) != 0;
}

// What the fast paths give where the general path must decide: a pseudo-infinity, which no
// operation gives.
inline constexpr Extended kUndecided = Extended::fromBits(false, Extended::kMaxExponent, 0);
constexpr bool undecided(Extended e)
{
    return e.exponent() == Extended::kMaxExponent && e.significand() == 0;
}

inline Extended roundNormal(bool negative, long long biased, std::uint64_t kept, std::uint64_t rest)
{
    const bool roundBit = (rest >> 63) != 0;
    if (roundBit && ((rest << 1) != 0 || (kept & 1) != 0)) {
        if (++kept == 0) {
            kept = Extended::kIntegerBit;
            ++biased;
        }
    }
    if (biased < 1 || biased >= Extended::kMaxExponent)
        return kUndecided;
    return Extended::fromBits(negative, static_cast<std::uint16_t>(biased), kept);
}

inline Extended addNormal(Extended a, Extended b, bool subtract)
{
    if (!normal(a) || !normal(b))
        return kUndecided;
    bool negativeA = a.signBit();
    bool negativeB = b.signBit() != subtract;
    if (a.exponent() < b.exponent() || (a.exponent() == b.exponent() && a.significand() < b.significand())) {
        std::swap(a, b);
        std::swap(negativeA, negativeB);
    }
    const int distance = a.exponent() - b.exponent();
    if (distance >= 64)
        return kUndecided;
    // a x 2^64 and b x 2^(64 - distance): both exact in 128 bits.
    const std::uint64_t highB = b.significand() >> distance;
    const std::uint64_t lowB = distance == 0 ? 0 : b.significand() << (64 - distance);
    if (negativeA == negativeB) {
        const std::uint64_t high = a.significand() + highB;
        if (high < highB)  // a carry: one binade up
            return roundNormal(negativeA, a.exponent() + 1, (high >> 1) | Extended::kIntegerBit,
                               (high << 63) | (lowB >> 1) | ((lowB & 1) != 0 ? 1 : 0));
        return roundNormal(negativeA, a.exponent(), high, lowB);
    }
    const std::uint64_t low = 0 - lowB;
    const std::uint64_t high = a.significand() - highB - (lowB != 0 ? 1 : 0);
    if (high == 0)
        return kUndecided;  // cancellation to 64 bits or fewer
    const int zeros = wide::leadingZeros64(high);
    const std::uint64_t kept = zeros == 0 ? high : (high << zeros) | (low >> (64 - zeros));
    return roundNormal(negativeA, a.exponent() - zeros, kept, low << zeros);
}

inline Extended multiplyNormal(Extended a, Extended b)
{
    if (!normal(a) || !normal(b))
        return kUndecided;
    const wide::U128 p = wide::multiply(a.significand(), b.significand());
    const bool negative = a.signBit() != b.signBit();
    const long long biased = static_cast<long long>(a.exponent()) + b.exponent() - Extended::kExponentBias;
    if ((p.hi >> 63) != 0)
        return roundNormal(negative, biased + 1, p.hi, p.lo);
    return roundNormal(negative, biased, (p.hi << 1) | (p.lo >> 63), p.lo << 1);
}

}  // namespace extended_detail

inline Extended Extended::add(Extended a, Extended b, bool subtract)
{
    if (const Extended sum = extended_detail::addNormal(a, b, subtract); !extended_detail::undecided(sum))
        return sum;
    return addInGeneral(a, b, subtract);
}

inline Extended Extended::multiply(Extended a, Extended b)
{
    if (const Extended product = extended_detail::multiplyNormal(a, b); !extended_detail::undecided(product))
        return product;
    return multiplyInGeneral(a, b);
}

// The extended values nearest to 1/10 and to 1/13, as the x87 unit rounds them.
inline constexpr Extended kOneTenth = Extended::fromBits(false, 0x3ffb, 0xcccccccccccccccd);
inline constexpr Extended kOneThirteenth = Extended::fromBits(false, 0x3ffb, 0x9d89d89d89d89d8a);

}  // namespace kuflomat
