// Money: 32-bit floats changed in single steps of extended precision, and their text.
#pragma once

#include <string>

namespace kuflomat {

// The largest 32-bit float: money saturates here instead of becoming infinite.
inline constexpr float kMoneyLimit = 3.40282347e38f;

// Stores an extended-precision result as money: rounded to the nearest float (ties to even),
// saturated at +-kMoneyLimit so that cash never becomes INF or NaN.
float storeMoney(long double value);

// One money step: the stored float widened exactly, the amount added in extended precision, the
// result stored back.
float moneyStep(float value, long double amount);

// The general floating-point format with 15 significant digits and the given decimal separator,
// as the cash labels show money: "1000", "990,099975585938", "-3,81469732246842E-7".
std::string moneyText(long double value, const std::string& separator);

}  // namespace kuflomat
