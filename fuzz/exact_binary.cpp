/*
 * Turns decimal digits and a power of ten into the nearest number with a 64-bit significand, using
 * integers only. The value is held as an exact fraction of two big integers, whose bit lengths
 * give its magnitude and so the weight of the quotient's lowest bit. One side is then shifted so
 * that a bit-by-bit long division yields the significand, and what is left of the numerator
 * decides the rounding. Values far out of range return before the division; the others are checked
 * after rounding.
 */
#include "exact_binary.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// A non-negative integer in base 2^32, least significant limb first, no leading zero limbs.
class Binary {
public:
    explicit Binary(std::uint32_t value = 0)
    {
        if (value != 0)
            limbs_.push_back(value);
    }

    static Binary fromDecimal(const std::string& digits)
    {
        Binary number;
        for (char c : digits)
            number.multiplyAdd(10, static_cast<std::uint32_t>(c - '0'));
        return number;
    }

    // The 64-bit product cannot overflow: (2^32 - 1) x (2^32 - 1) + (2^32 - 1) is still below
    // 2^64. The factor must not be 0, which would leave zero limbs at the top. Zero stays an empty
    // vector as long as the addend is 0.
    void multiplyAdd(std::uint32_t factor, std::uint32_t addend)
    {
        std::uint64_t carry = addend;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0)
            limbs_.push_back(static_cast<std::uint32_t>(carry));
    }

    void multiplyByPowerOfTen(long long power)
    {
        for (; power >= 9; power -= 9)
            multiplyAdd(1'000'000'000, 0);
        for (; power > 0; --power)
            multiplyAdd(10, 0);
    }

    Binary shiftedLeft(long long bits) const
    {
        if (limbs_.empty())
            return *this;
        Binary out;
        const auto whole = static_cast<std::size_t>(bits / 32);
        const int part = static_cast<int>(bits % 32);
        out.limbs_.assign(whole, 0);
        std::uint32_t carry = 0;
        for (std::uint32_t limb : limbs_) {
            // A shift by whole limbs copies them unchanged: with part 0 the carry would need a
            // 32-bit limb shifted by 32, which is undefined.
            out.limbs_.push_back(part == 0 ? limb : (limb << part) | carry);
            carry = part == 0 ? 0 : limb >> (32 - part);
        }
        if (carry != 0)
            out.limbs_.push_back(carry);
        return out;
    }

    long long bitLength() const
    {
        if (limbs_.empty())
            return 0;
        return 32 * static_cast<long long>(limbs_.size() - 1) + (32 - std::countl_zero(limbs_.back()));
    }

    bool isZero() const { return limbs_.empty(); }

    friend int compare(const Binary& a, const Binary& b)
    {
        // Since the top limb is never zero, the number with more limbs is the larger.
        if (a.limbs_.size() != b.limbs_.size())
            return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        for (std::size_t i = a.limbs_.size(); i-- > 0;)
            if (a.limbs_[i] != b.limbs_[i])
                return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        return 0;
    }

    // *this -= smaller, where smaller <= *this.
    void subtract(const Binary& smaller)
    {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::int64_t difference =
                std::int64_t{limbs_[i]} - borrow - (i < smaller.limbs_.size() ? std::int64_t{smaller.limbs_[i]} : 0);
            borrow = difference < 0;
            limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
        }
        // Restores the rule that compare and bitLength rest on: no zero limb at the top.
        while (!limbs_.empty() && limbs_.back() == 0)
            limbs_.pop_back();
    }

private:
    std::vector<std::uint32_t> limbs_;
};

}  // namespace

kuflomat::Extended nearestExtended(bool negative, const std::string& digits, long long exponent)
{
    // The extended format: 64 significant bits, 2^-16382 the smallest normal, below 2^16384.
    constexpr long long kDigits = 64;
    constexpr long long kMaxExponent = 16384;
    const kuflomat::Extended zero = kuflomat::Extended::fromBits(negative, 0, 0);
    const kuflomat::Extended infinity = kuflomat::Extended::infinity(negative);
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return zero;
    const std::string significant = digits.substr(first);

    // The value lies in [10^(position-1), 10^position): far outside the range, no arithmetic.
    const long long position = static_cast<long long>(significant.size()) + exponent;
    // Tested before a power of ten is built, so that an exponent of a billion costs nothing.
    // Position 4935 means at least 10^4934, beyond 2^16384 (about 1.19 x 10^4932).
    if (position > 4932 + 2)
        return infinity;
    // Position -4953 means below 10^-4953, less than half of 2^-16445 (about 3.6 x 10^-4951).
    if (position < -4931 - 18 - 3)
        return zero;

    // value = numerator / denominator exactly.
    Binary numerator = Binary::fromDecimal(significant);
    Binary denominator(1);
    if (exponent >= 0)
        numerator.multiplyByPowerOfTen(exponent);
    else
        denominator.multiplyByPowerOfTen(-exponent);

    // floor(log2(value)).
    long long log2 = numerator.bitLength() - denominator.bitLength();
    {
        // The difference of the bit lengths can be one too high. For 1/10 it is 1 - 4 = -3, but 1
        // x 2^3 = 8 is below 10, so the answer is -4.
        const bool atLeast = log2 >= 0 ? compare(numerator, denominator.shiftedLeft(log2)) >= 0
                                       : compare(numerator.shiftedLeft(-log2), denominator) >= 0;
        if (!atLeast)
            --log2;
    }

    // The unit of the last place: 64 significant bits, or the subnormals' fixed one.
    constexpr long long kLowestUnit = -16445;
    long long unit = std::max(log2 - (kDigits - 1), kLowestUnit);

    // quotient = floor(value / 2^unit) < 2^64, and the remainder for rounding.
    if (unit >= 0)
        denominator = denominator.shiftedLeft(unit);
    else
        numerator = numerator.shiftedLeft(-unit);
    std::uint64_t quotient = 0;
    // Before each step the numerator is below the denominator x 2^(bit + 1), so one subtraction
    // per bit is enough. The loop leaves the remainder in the numerator.
    for (int bit = kDigits - 1; bit >= 0; --bit) {
        const Binary shifted = denominator.shiftedLeft(bit);
        if (compare(numerator, shifted) >= 0) {
            numerator.subtract(shifted);
            quotient |= std::uint64_t{1} << bit;
        }
    }
    // Round to nearest, ties to even.
    const int half = compare(numerator.shiftedLeft(1), denominator);
    if (half > 0 || (half == 0 && (quotient & 1) != 0)) {
        ++quotient;
        if (quotient == 0) {  // carried out of 64 bits
            // 2^64 x 2^unit is the same value as 2^63 x 2^(unit + 1).
            quotient = std::uint64_t{1} << 63;
            ++unit;
        }
    }
    // Happens only at the lowest unit, for a value of at most half of it: exactly half is a tie
    // and goes to the even 0.
    if (quotient == 0)
        return zero;
    // Must follow the rounding, whose carry may have raised the unit. The largest finite numbers
    // have unit 16320, and 16320 + 64 = 16384 still passes.
    if (unit + kDigits > kMaxExponent)
        return infinity;
    // value = quotient x 2^unit: a normal one has its top bit set, a subnormal the lowest unit.
    const bool normal = (quotient >> 63) != 0;
    // The number 1 has quotient 2^63 and unit -63, so its biased exponent is 16383. A subnormal
    // rounded up to 2^63 gets -16445 + 63 + 16383 = 1, the smallest normal, without a case of its
    // own.
    const long long biased = normal ? unit + 63 + 16383 : 0;
    return kuflomat::Extended::fromBits(negative, static_cast<std::uint16_t>(biased), quotient);
}
