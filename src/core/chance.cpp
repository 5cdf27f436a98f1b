#include "chance.h"

#include "host.h"

namespace kuflomat {

std::uint32_t firstTwisterOutput(std::uint32_t seed)
{
    // The seeding recurrence x[i] = 1812433253 * (x[i-1] ^ (x[i-1] >> 30)) + i fills 624 words,
    // but the first output is twisted from x[0], x[1] and x[397] alone.
    constexpr int kShift = 397;
    std::uint32_t x = seed;
    std::uint32_t x1 = 0;
    for (std::uint32_t i = 1; i <= kShift; ++i) {
        x = 1812433253u * (x ^ (x >> 30)) + i;
        if (i == 1)
            x1 = x;
    }
    const std::uint32_t joined = (seed & 0x80000000u) | (x1 & 0x7fffffffu);
    std::uint32_t y = x ^ (joined >> 1) ^ ((joined & 1u) ? 0x9908b0dfu : 0u);
    // Tempering.
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    return y;
}

std::int32_t clockSecondDraw(std::int64_t clockSecond)
{
    // The generator takes the second modulo 2^32 as its seed.
    return static_cast<std::int32_t>(firstTwisterOutput(static_cast<std::uint32_t>(clockSecond)) >> 1);
}

std::int32_t SeededDraw::draw(std::int64_t clockSecond)
{
    if (!drawn_ || clockSecond != second_) {
        draw_ = clockSecondDraw(clockSecond);
        second_ = clockSecond;
        drawn_ = true;
    }
    return draw_;
}

int Roll(int n, Host& host, DrawSource& source)
{
    const std::int32_t r = source.draw(host.clockSeconds());
    if (n <= 0)
        return 0;
    return r % n;
}

}  // namespace kuflomat
