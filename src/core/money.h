// Money: 32-bit floats changed in single steps of extended precision, and their text.
#pragma once

#include "extended.h"
#include "label_text.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kuflomat {

// The largest 32-bit float: money saturates here instead of becoming infinite.
inline constexpr float kMoneyLimit = 3.40282347e38f;

// Stores an extended-precision result as money: rounded to the nearest float (ties to even),
// saturated at +-kMoneyLimit so that cash never becomes INF or NaN.
inline float storeMoney(Extended value) noexcept
{
    // Judged on the rounded float, which is the same test: a value at or beyond the limit rounds
    // to the limit or to infinity, one inside it to at most the limit, NaN to NaN.
    const float stored = value.toFloat();
    if (std::isnan(stored))
        return 0.0f;
    if (stored >= kMoneyLimit)
        return kMoneyLimit;
    if (stored <= -kMoneyLimit)
        return -kMoneyLimit;
    return stored;
}

// The money step in doubles, for WebAssembly, where the 128-bit arithmetic of the extended step is
// calls into the compiler's runtime: where the amount is a normal double and the sum, rounded to a
// double, is in the floats' normal range and not halfway between two floats, the float nearest to
// that double is the one the extended step stores. (No float's midpoint, a 25-bit number, lies
// between the double sum s and the extended sum x, nor is x one: it would be nearer the exact sum
// than s or than x. The floats' rounding, monotonic, gives s and x the same float.) Returns false,
// leaving the money as it was, elsewhere.
inline bool stepInDoubles(float& money, Extended amount) noexcept
{
    const int exponent = amount.exponent() - Extended::kExponentBias;  // unbiased
    const std::uint64_t significand = amount.significand();
    if (exponent < -1022 || exponent > 1023 || (significand & Extended::kIntegerBit) == 0 || (significand & 0x7ff) != 0)
        return false;
    const std::uint64_t amountBits = (amount.signBit() ? std::uint64_t{1} << 63 : 0) |
                                     (static_cast<std::uint64_t>(exponent + 1023) << 52) |
                                     ((significand >> 11) & ((std::uint64_t{1} << 52) - 1));
    const double sum = static_cast<double>(money) + __builtin_bit_cast(double, amountBits);
    const std::uint64_t bits = __builtin_bit_cast(std::uint64_t, sum);
    const int sumExponent = static_cast<int>((bits >> 52) & 0x7ff) - 1023;
    constexpr std::uint64_t kBelowFloat = (std::uint64_t{1} << 29) - 1;  // the double's bits past a float's
    if (sumExponent < -126 || sumExponent > 127 || (bits & kBelowFloat) == (kBelowFloat + 1) / 2)
        return false;
    const float stored = static_cast<float>(sum);
    money = stored >= kMoneyLimit ? kMoneyLimit : stored <= -kMoneyLimit ? -kMoneyLimit : stored;
    return true;
}

// An amount of zloty held as a 32-bit float, as the cash fields are. It reads as its float; the
// only way a rule changes it is step(), so no rule can round differently or skip the saturation.
class Money {
public:
    constexpr Money() = default;  // 0, as a window's zeroed storage
    Money(const Money&) = delete;
    Money& operator=(const Money&) = delete;

    // The money step: the stored float widened exactly, the amount added in extended precision,
    // the result stored back rounded to a float.
    [[gnu::always_inline]] void step(Extended amount) noexcept
    {
#if defined(__wasm__)
        // In line, so that a constant amount's checks fold away; the extended step out of line.
        if (!stepInDoubles(value_, amount))
            stepInExtended(amount);
#else
        value_ = storeMoney(Extended(value_) + amount);
#endif
    }

    constexpr float value() const
    {
        return value_;
    }
    constexpr operator float() const
    {
        return value_;
    }

private:
    friend void setUpMoney(Money& money, Extended value);
    [[gnu::noinline]] void stepInExtended(Extended amount) noexcept;

    float value_ = 0;
};

// The general floating-point format with 15 significant digits and the given decimal separator,
// as the cash labels show money: "1000", "990,099975585938", "-3,81469732246842E-7". Infinity and
// NaN read "INF", "-INF" and "NAN".
std::string moneyText(float value, std::string_view separator);

// At most a sign, 15 digits, three zeros, "0" and "E-45" besides the separator.
inline constexpr std::size_t kMoneyTextLongest = 24;

// The same text written from `out` on, which has room for kMoneyTextLongest bytes and the
// separator; returns its length.
std::size_t composeMoneyText(char* out, float value, std::string_view separator) noexcept;

// The same text written into `label`, reusing its storage.
void writeLongMoneyText(std::string& label, float value, std::string_view separator);
// Always in line: out of line, it is a call that may raise inside every handler that shows money.
[[gnu::always_inline]] inline void writeMoneyText(std::string& label, float value, std::string_view separator)
{
    // Laid out on the stack and written at once, or for an unusually long separator in the label
    // itself.
    constexpr std::size_t kRoom = 32;
    if (separator.size() <= kRoom - kMoneyTextLongest) [[likely]] {
        char text[kRoom];
        writeLabel(label, std::string_view(text, composeMoneyText(text, value, separator)));
    } else {
        writeLongMoneyText(label, value, separator);
    }
}

}  // namespace kuflomat
