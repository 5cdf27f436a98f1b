// Puts money without a step, for the set-up of tests and scenarios only: the game's rules change
// money by its step alone, and no file of the game includes this one.
#pragma once

#include "money.h"

namespace kuflomat {

// Stored the way a step's result is: rounded to the nearest float, saturated.
inline void setUpMoney(Money& money, Extended value)
{
    money.value_ = storeMoney(value);
}

}  // namespace kuflomat
