// The counters of the game are 32-bit integers: one more than the largest is the smallest, as
// such an integer gives it on every platform (a day tick 272 years into a game, or a story that
// sets the day high).
#pragma once

#include <cstdint>

namespace kuflomat {

constexpr int nextCount(int count)
{
    return static_cast<int>(static_cast<std::uint32_t>(count) + 1u);
}

}  // namespace kuflomat
