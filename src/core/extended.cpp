#include "extended.h"

#include "wide.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace kuflomat {
namespace {

using wide::U128;

// An operand taken apart: a finite nonzero value is significand x 2^exponent with the
// significand's top bit set.
enum class Kind { Zero, Finite, Infinite, NaN, Invalid };

struct Parts {
    Kind kind;
    bool negative;
    std::uint64_t significand;
    int exponent;
};

constexpr int kLowestExponent = 1 - Extended::kExponentBias - 63;  // a biased exponent of 0 or 1

Parts unpack(Extended e)
{
    const bool negative = e.signBit();
    const int biased = e.exponent();
    const std::uint64_t significand = e.significand();
    if (biased == Extended::kMaxExponent) {
        if ((significand & Extended::kIntegerBit) == 0)
            return {Kind::Invalid, negative, 0, 0};  // a pseudo-infinity or pseudo-NaN
        return {significand == Extended::kIntegerBit ? Kind::Infinite : Kind::NaN, negative, significand, 0};
    }
    if (biased == 0) {
        // Subnormals, and the pseudo-subnormals with the integer bit set: both scaled as a
        // biased exponent of 1 would scale them.
        if (significand == 0)
            return {Kind::Zero, negative, 0, 0};
        const int shift = wide::leadingZeros64(significand);
        return {Kind::Finite, negative, significand << shift, kLowestExponent - shift};
    }
    if ((significand & Extended::kIntegerBit) == 0)
        return {Kind::Invalid, negative, 0, 0};  // an unnormal: the unit refuses it
    return {Kind::Finite, negative, significand, biased - Extended::kExponentBias - 63};
}

// Rounds (-1 if negative) x value x 2^exponent to nearest, ties to even, at 64 bits or at the
// subnormals' fixed point; `sticky` stands for nonzero bits below `value`. value != 0.
Extended roundExtended(bool negative, U128 value, int exponent, bool sticky)
{
    const int zeros = wide::leadingZeros(value);
    value = wide::shiftLeft(value, zeros);
    exponent -= zeros;
    // value in [2^127, 2^128): the biased exponent of the result before rounding.
    const long long biased = static_cast<long long>(exponent) + 127 + Extended::kExponentBias;
    if (biased >= Extended::kMaxExponent)
        return Extended::infinity(negative);
    // Bits to drop: 64 for a normal result, more below the normal range.
    const long long drop = biased >= 1 ? 64 : 65 - biased;
    std::uint64_t kept;
    bool roundBit;
    bool rest;
    if (drop == 64) {
        kept = value.hi;
        roundBit = (value.lo >> 63) != 0;
        rest = (value.lo << 1) != 0;
    } else if (drop < 128) {
        const int n = static_cast<int>(drop);
        kept = wide::shiftRight(value, n).lo;
        roundBit = (wide::shiftRight(value, n - 1).lo & 1) != 0;
        rest = !wide::isZero(wide::shiftLeft(value, 129 - n));
    } else {
        kept = 0;
        roundBit = drop == 128;  // the top bit is set
        rest = drop == 128 ? !wide::isZero(wide::shiftLeft(value, 1)) : true;
    }
    rest = rest || sticky;
    if (roundBit && (rest || (kept & 1) != 0)) {
        ++kept;
        if (kept == 0) {  // a carry out of 64 bits
            kept = Extended::kIntegerBit;
            if (biased + 1 >= Extended::kMaxExponent)
                return Extended::infinity(negative);
            return Extended::fromBits(negative, static_cast<std::uint16_t>(biased + 1), kept);
        }
    }
    if (biased >= 1)
        return Extended::fromBits(negative, static_cast<std::uint16_t>(biased), kept);
    // A subnormal, or the smallest normal where rounding carried into the integer bit.
    return Extended::fromBits(negative, (kept & Extended::kIntegerBit) != 0 ? 1 : 0, kept);
}

Extended finite(const Parts& p)
{
    return roundExtended(p.negative, {0, p.significand}, p.exponent, false);
}

// The NaN an operation with a NaN operand gives, made quiet: of a quiet and a signalling one the
// quiet one, of two alike the one with the larger significand.
Extended propagate(const Parts& a, Extended ea, const Parts& b, Extended eb)
{
    constexpr std::uint64_t quiet = Extended::kIntegerBit >> 1;
    Extended pick = ea;
    if (a.kind != Kind::NaN) {
        pick = eb;
    } else if (b.kind == Kind::NaN) {
        const std::uint64_t sa = ea.significand();
        const std::uint64_t sb = eb.significand();
        if ((sa & quiet) != (sb & quiet))
            pick = (sb & quiet) != 0 ? eb : ea;
        else if (sb > sa || (sb == sa && !eb.signBit()))
            pick = eb;
    }
    return Extended::fromBits(pick.signBit(), Extended::kMaxExponent, pick.significand() | quiet);
}

// The float or double nearest to a value of the given parts: `fraction` bits of fraction,
// exponents from minExponent to maxExponent; returns the bits of the result.
std::uint64_t roundBinary(Extended e, int fraction, int exponentBits)
{
    const Parts p = unpack(e);
    const int maxBiased = (1 << exponentBits) - 1;
    const int bias = maxBiased >> 1;
    const std::uint64_t sign = (p.negative ? std::uint64_t{1} : 0) << (fraction + exponentBits);
    const std::uint64_t infinityBits = static_cast<std::uint64_t>(maxBiased) << fraction;
    switch (p.kind) {
    case Kind::Zero:
        return sign;
    case Kind::Infinite:
        return sign | infinityBits;
    case Kind::NaN:
        return sign | infinityBits | (std::uint64_t{1} << (fraction - 1)) | ((p.significand << 1) >> (64 - fraction));
    case Kind::Invalid:  // the unit's indefinite NaN
        return (std::uint64_t{1} << (fraction + exponentBits)) | infinityBits | (std::uint64_t{1} << (fraction - 1));
    case Kind::Finite:
        break;
    }
    // value = significand x 2^exponent; its top bit's exponent:
    const long long top = static_cast<long long>(p.exponent) + 63;
    long long biased = top + bias;
    const long long drop = biased >= 1 ? 63 - fraction : 63 - fraction + (1 - biased);
    std::uint64_t kept;
    bool roundBit;
    bool rest;
    if (drop <= 63) {
        const int n = static_cast<int>(drop);
        kept = p.significand >> n;
        roundBit = ((p.significand >> (n - 1)) & 1) != 0;
        rest = (p.significand << (65 - n)) != 0;
    } else {
        kept = 0;
        roundBit = drop == 64;
        rest = drop == 64 ? (p.significand << 1) != 0 : true;
    }
    if (roundBit && (rest || (kept & 1) != 0))
        ++kept;
    const std::uint64_t hidden = std::uint64_t{1} << fraction;
    if (biased >= 1) {
        if (kept == hidden << 1) {
            kept >>= 1;
            ++biased;
        }
        if (biased >= maxBiased)
            return sign | infinityBits;
        return sign | (static_cast<std::uint64_t>(biased) << fraction) | (kept & (hidden - 1));
    }
    // Subnormal; a carry into the hidden bit makes the smallest normal, the same bits.
    return sign | kept;
}

}  // namespace

float Extended::roundedToFloat() const noexcept
{
    const std::uint32_t bits = static_cast<std::uint32_t>(roundBinary(*this, 23, 8));
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

double Extended::roundedToDouble() const noexcept
{
    const std::uint64_t bits = roundBinary(*this, 52, 11);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

Extended Extended::addInGeneral(Extended ea, Extended eb, bool subtract) noexcept
{
    Parts a = unpack(ea);
    Parts b = unpack(eb);
    if (a.kind == Kind::Invalid || b.kind == Kind::Invalid)
        return indefinite();
    if (a.kind == Kind::NaN || b.kind == Kind::NaN)
        return propagate(a, ea, b, eb);
    b.negative = b.negative != subtract;
    if (a.kind == Kind::Infinite || b.kind == Kind::Infinite) {
        if (a.kind == Kind::Infinite && b.kind == Kind::Infinite && a.negative != b.negative)
            return indefinite();
        return infinity(a.kind == Kind::Infinite ? a.negative : b.negative);
    }
    if (a.kind == Kind::Zero && b.kind == Kind::Zero)
        return fromBits(a.negative && b.negative, 0, 0);
    if (a.kind == Kind::Zero)
        return finite(b);
    if (b.kind == Kind::Zero)
        return finite(a);
    // |a| >= |b|.
    if (a.exponent < b.exponent || (a.exponent == b.exponent && a.significand < b.significand))
        std::swap(a, b);
    // Both significands at bit 126, with 63 bits below for b's shifted bits; what falls off b is
    // kept as a set lowest bit, which rounds the same as the exact value would.
    const U128 x = wide::shiftLeft({0, a.significand}, 63);
    U128 y = wide::shiftLeft({0, b.significand}, 63);
    const long long distance = static_cast<long long>(a.exponent) - b.exponent;
    if (distance >= 127) {
        y = {0, 1};
    } else if (distance > 0) {
        const int n = static_cast<int>(distance);
        const bool lost = !wide::isZero(wide::shiftLeft(y, 128 - n));
        y = wide::shiftRight(y, n);
        y.lo |= lost ? 1 : 0;
    }
    if (a.negative == b.negative)
        return roundExtended(a.negative, wide::add(x, y), a.exponent - 63, false);
    const U128 difference = wide::subtract(x, y);
    if (wide::isZero(difference))
        return {};  // an exact zero is +0
    return roundExtended(a.negative, difference, a.exponent - 63, false);
}

Extended Extended::multiplyInGeneral(Extended ea, Extended eb) noexcept
{
    const Parts a = unpack(ea);
    const Parts b = unpack(eb);
    if (a.kind == Kind::Invalid || b.kind == Kind::Invalid)
        return indefinite();
    if (a.kind == Kind::NaN || b.kind == Kind::NaN)
        return propagate(a, ea, b, eb);
    const bool negative = a.negative != b.negative;
    if (a.kind == Kind::Infinite || b.kind == Kind::Infinite) {
        if (a.kind == Kind::Zero || b.kind == Kind::Zero)
            return indefinite();
        return infinity(negative);
    }
    if (a.kind == Kind::Zero || b.kind == Kind::Zero)
        return fromBits(negative, 0, 0);
    return roundExtended(negative, wide::multiply(a.significand, b.significand), a.exponent + b.exponent, false);
}

Extended Extended::divide(Extended ea, Extended eb) noexcept
{
    const Parts a = unpack(ea);
    const Parts b = unpack(eb);
    if (a.kind == Kind::Invalid || b.kind == Kind::Invalid)
        return indefinite();
    if (a.kind == Kind::NaN || b.kind == Kind::NaN)
        return propagate(a, ea, b, eb);
    const bool negative = a.negative != b.negative;
    if (a.kind == Kind::Infinite)
        return b.kind == Kind::Infinite ? indefinite() : infinity(negative);
    if (b.kind == Kind::Infinite)
        return fromBits(negative, 0, 0);
    if (b.kind == Kind::Zero)
        return a.kind == Kind::Zero ? indefinite() : infinity(negative);
    if (a.kind == Kind::Zero)
        return fromBits(negative, 0, 0);
    // Long division by 64-bit words: at least 65 quotient bits, and the remainder for the sticky bit.
    std::uint64_t remainder = 0;
    U128 quotient;
    int exponent;
    if (a.significand >= b.significand) {
        quotient.hi = 1;
        quotient.lo = wide::divide(a.significand - b.significand, 0, b.significand, remainder);
        exponent = a.exponent - b.exponent - 64;
    } else {
        quotient.hi = wide::divide(a.significand, 0, b.significand, remainder);
        quotient.lo = wide::divide(remainder, 0, b.significand, remainder);
        exponent = a.exponent - b.exponent - 128;
    }
    return roundExtended(negative, quotient, exponent, remainder != 0);
}

int Extended::compare(Extended ea, Extended eb) noexcept
{
    const Parts a = unpack(ea);
    const Parts b = unpack(eb);
    if (a.kind == Kind::NaN || b.kind == Kind::NaN || a.kind == Kind::Invalid || b.kind == Kind::Invalid)
        return 2;
    if (a.kind == Kind::Zero && b.kind == Kind::Zero)
        return 0;
    // Order the magnitudes, then apply the signs.
    const auto magnitude = [](const Parts& p) -> int {
        return p.kind == Kind::Zero ? 0 : p.kind == Kind::Infinite ? 2 : 1;
    };
    if (a.negative != b.negative)
        return a.negative ? -1 : 1;  // not both zero
    int order;
    if (magnitude(a) != magnitude(b))
        order = magnitude(a) < magnitude(b) ? -1 : 1;
    else if (a.kind != Kind::Finite)
        order = 0;
    else if (a.exponent != b.exponent)
        order = a.exponent < b.exponent ? -1 : 1;
    else
        order = a.significand == b.significand ? 0 : a.significand < b.significand ? -1 : 1;
    return a.negative ? -order : order;
}

// ---- Decimal texts ----

namespace {

// A nonnegative integer in 32-bit limbs, least significant first, as long as the longest decimal
// texts need; only what the conversion uses.
class BigInteger {
public:
    explicit BigInteger(std::uint32_t value = 0)
    {
        if (value != 0)
            limbs_.push_back(value);
    }

    bool isZero() const { return limbs_.empty(); }

    void multiplyAdd(std::uint32_t factor, std::uint32_t addend)
    {
        std::uint64_t carry = addend;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0)
            limbs_.push_back(static_cast<std::uint32_t>(carry));
    }

    void multiplyByPowerOfFive(long long n)
    {
        constexpr std::uint32_t kFiveToThirteen = 1220703125;
        for (; n >= 13; n -= 13)
            multiplyAdd(kFiveToThirteen, 0);
        std::uint32_t rest = 1;
        for (; n > 0; --n)
            rest *= 5;
        multiplyAdd(rest, 0);
    }

    void shiftLeft(long long bits)
    {
        if (isZero() || bits == 0)
            return;
        const std::size_t words = static_cast<std::size_t>(bits / 32);
        const int shift = static_cast<int>(bits % 32);
        if (shift != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t& limb : limbs_) {
                const std::uint32_t next = limb >> (32 - shift);
                limb = (limb << shift) | carry;
                carry = next;
            }
            if (carry != 0)
                limbs_.push_back(carry);
        }
        limbs_.insert(limbs_.begin(), words, 0);
    }

    void shiftRightOne()
    {
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            limbs_[i] >>= 1;
            if (i + 1 < limbs_.size())
                limbs_[i] |= limbs_[i + 1] << 31;
        }
        trim();
    }

    long long bitLength() const
    {
        if (isZero())
            return 0;
        return static_cast<long long>(limbs_.size() - 1) * 32 + (32 - __builtin_clz(limbs_.back()));
    }

    // The bits from `from` up (at most 128 of them), and whether any bit below `from` is set.
    U128 bitsFrom(long long from, bool& lower) const
    {
        U128 result;
        for (long long i = 127; i >= 0; --i) {
            result = wide::shiftLeft(result, 1);
            result.lo |= bit(from + i) ? 1 : 0;
        }
        lower = false;
        for (long long i = 0; i < from && !lower; ++i)
            lower = bit(i);
        return result;
    }

    friend bool operator<(const BigInteger& a, const BigInteger& b)
    {
        if (a.limbs_.size() != b.limbs_.size())
            return a.limbs_.size() < b.limbs_.size();
        for (std::size_t i = a.limbs_.size(); i-- > 0;)
            if (a.limbs_[i] != b.limbs_[i])
                return a.limbs_[i] < b.limbs_[i];
        return false;
    }

    void subtract(const BigInteger& b)  // *this >= b
    {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::int64_t d = static_cast<std::int64_t>(limbs_[i]) - borrow - (i < b.limbs_.size() ? b.limbs_[i] : 0);
            borrow = d < 0 ? 1 : 0;
            limbs_[i] = static_cast<std::uint32_t>(d + (borrow << 32));
        }
        trim();
    }

private:
    bool bit(long long i) const
    {
        const std::size_t word = static_cast<std::size_t>(i / 32);
        return i >= 0 && word < limbs_.size() && ((limbs_[word] >> (i % 32)) & 1) != 0;
    }

    void trim()
    {
        while (!limbs_.empty() && limbs_.back() == 0)
            limbs_.pop_back();
    }

    std::vector<std::uint32_t> limbs_;
};

// The extended format's reach in decimal: every finite value is below 10^4933, and the smallest
// subnormal is 3.6 x 10^-4951, so a value below 10^-4951 rounds to zero.
constexpr long long kAboveRange = 4933;
constexpr long long kBelowRange = -4951;
// A value halfway between two extended values has at most 11515 significant digits (the smallest,
// an odd multiple of 2^-16446 below 2^-16381); digits past a longer prefix only say "a little
// more" than the prefix, which rounds the same.
constexpr std::size_t kSignificantDigits = 11600;

}  // namespace

Extended Extended::fromDecimal(bool negative, std::string_view digits, long long exponent)
{
    const Extended zero = fromBits(negative, 0, 0);
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos)
        return zero;
    digits.remove_prefix(first);
    std::size_t last = digits.find_last_not_of('0');
    exponent += static_cast<long long>(digits.size() - 1 - last);
    digits = digits.substr(0, last + 1);
    // value = 0.digits x 10^point
    const long long point = exponent + static_cast<long long>(digits.size());
    if (point > kAboveRange)
        return infinity(negative);
    if (point <= kBelowRange)
        return zero;
    bool truncated = false;
    if (digits.size() > kSignificantDigits) {
        truncated = true;  // the rest holds a nonzero digit: its last one is not a zero
        exponent += static_cast<long long>(digits.size() - kSignificantDigits);
        digits = digits.substr(0, kSignificantDigits);
    }

    BigInteger value;
    std::size_t i = 0;
    for (; i + 9 <= digits.size(); i += 9) {
        std::uint32_t chunk = 0;
        for (std::size_t j = i; j < i + 9; ++j)
            chunk = chunk * 10 + static_cast<std::uint32_t>(digits[j] - '0');
        value.multiplyAdd(1'000'000'000, chunk);
    }
    for (; i < digits.size(); ++i)
        value.multiplyAdd(10, static_cast<std::uint32_t>(digits[i] - '0'));

    if (exponent >= 0) {
        // value x 5^e x 2^e, an integer: its top 128 bits and whether any below is set.
        value.multiplyByPowerOfFive(exponent);
        const long long from = std::max<long long>(0, value.bitLength() - 128);
        bool lower = false;
        const U128 top = value.bitsFrom(from, lower);
        return roundExtended(negative, top, static_cast<int>(from + exponent), lower || truncated);
    }

    // value / 5^k x 2^-k: a quotient of 66 to 68 bits by long division, and the remainder.
    const long long k = -exponent;
    BigInteger divisor(1);
    divisor.multiplyByPowerOfFive(k);
    const long long shift = 67 - (value.bitLength() - divisor.bitLength());
    if (shift >= 0)
        value.shiftLeft(shift);
    else
        divisor.shiftLeft(-shift);
    constexpr int kQuotientBits = 69;
    divisor.shiftLeft(kQuotientBits - 1);
    U128 quotient;
    for (int bit = kQuotientBits - 1; bit >= 0; --bit) {
        quotient = wide::shiftLeft(quotient, 1);
        if (!(value < divisor)) {
            value.subtract(divisor);
            quotient.lo |= 1;
        }
        if (bit > 0)
            divisor.shiftRightOne();
    }
    return roundExtended(negative, quotient, static_cast<int>(-shift - k), !value.isZero() || truncated);
}

}  // namespace kuflomat
