#include "chance.h"

#include "host.h"

#include <random>

namespace kuflomat {

std::int32_t SeededDraw::draw(std::int64_t clockSecond)
{
    std::mt19937 generator(static_cast<std::mt19937::result_type>(clockSecond));
    return static_cast<std::int32_t>(generator() >> 1);
}

int Roll(int n, Host& host, DrawSource& source)
{
    const std::int32_t r = source.draw(host.clockSeconds());
    if (n <= 0)
        return 0;
    return r % n;
}

}  // namespace kuflomat
