/*
 * Writes a float's magnitude as its exact decimal digits, and shortens such digits to at most 15.
 * A result stands for 0.DIGITS x 10^exponent, so cutting or trimming digits at the end leaves the
 * exponent alone. The sign is not recorded.
 */
#include "exact_decimal.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// A non-negative integer in base 10^9, least significant limb first.
class BigNumber {
public:
    // The value becomes the only limb, so it must be below 10^9; a float's significand is below
    // 2^24.
    explicit BigNumber(std::uint32_t value) : limbs_{value} {}

    void multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product % kBase);
            carry = product / kBase;
        }
        while (carry) {
            limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
            carry /= kBase;
        }
    }

    std::string decimal() const
    {
        std::string text = std::to_string(limbs_.back());
        for (auto limb = limbs_.rbegin() + 1; limb != limbs_.rend(); ++limb) {
            const std::string part = std::to_string(*limb);
            // Limbs below the top one need their leading zeros: limbs {5, 1} read "1000000005",
            // not "15".
            text += std::string(9 - part.size(), '0') + part;
        }
        return text;
    }

private:
    static constexpr std::uint64_t kBase = 1'000'000'000;
    std::vector<std::uint32_t> limbs_;
};

void dropTrailingZeros(std::string& digits)
{
    // One digit always stays, so zero remains "0".
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
}

// Adds one to the last digit, carrying; a carry out of the first digit adds a leading "1".
void roundUp(DecimalDigits& number)
{
    int i = static_cast<int>(number.digits.size()) - 1;
    while (i >= 0 && number.digits[i] == '9')
        number.digits[i--] = '0';
    if (i >= 0) {
        ++number.digits[i];
    } else {
        // "999" with exponent 3 becomes "1000" with exponent 4.
        number.digits.insert(number.digits.begin(), '1');
        ++number.exponent;
    }
}

}  // namespace

DecimalDigits exactDecimal(float value)
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const int biased = static_cast<int>((bits >> 23) & 0xFF);
    std::uint32_t significand = bits & 0x7FFFFF;
    int twos;  // |value| = significand x 2^twos
    if (biased == 0) {
        twos = -149;
    } else {
        significand |= 0x800000;
        twos = biased - 150;
    }

    BigNumber number(significand);
    int tens = 0;  // |value| = number x 10^tens
    for (; twos > 0; --twos)
        number.multiply(2);
    for (; twos < 0; ++twos, --tens)
        number.multiply(5);  // x 2^-1 = x 5 / 10

    DecimalDigits exact{number.decimal(), 0};
    // For 0.5 the number is 2^23 x 5^24 = 5 x 10^23, 24 digits with tens at -24, which gives "5"
    // and exponent 0.
    exact.exponent = static_cast<int>(exact.digits.size()) + tens;
    dropTrailingZeros(exact.digits);
    return exact;
}

// Rounds twice on purpose of the result: first to 18 digits, ties to even, then to 15 by the 16th
// digit alone, 5 going up. The order shows in 1234567890123454996: it becomes 123456789012345500,
// then 123456789012346, where one rounding to 15 digits would end in 345.
DecimalDigits moneyDigits(DecimalDigits number)
{
    if (number.digits.size() > 18) {
        const std::string rest = number.digits.substr(18);
        number.digits.resize(18);
        const bool aboveHalf = rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
        const bool tie = rest[0] == '5' && !aboveHalf;
        if (aboveHalf || (tie && (number.digits.back() - '0') % 2 == 1))
            roundUp(number);
    }
    if (number.digits.size() > 15) {
        const bool up = number.digits[15] >= '5';
        number.digits.resize(15);
        if (up)
            roundUp(number);
    }
    dropTrailingZeros(number.digits);
    return number;
}
