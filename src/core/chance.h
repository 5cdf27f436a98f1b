// Roll: the game's only source of chance.
#pragma once

#include <cstdint>

namespace kuflomat {

class Host;

// Gives the first draw r (0..2147483647) of a generator seeded with a clock second.
class DrawSource {
public:
    virtual ~DrawSource() = default;
    virtual std::int32_t draw(std::int64_t clockSecond) = 0;
};

// The generator of the game: a 32-bit Mersenne Twister (std::mt19937) seeded with the clock
// second, whose first output keeps its upper 31 bits. Same second, same draw.
class SeededDraw : public DrawSource {
public:
    std::int32_t draw(std::int64_t clockSecond) override;

private:
    // Rolls come in pairs within one second (a life event and its police check): the last
    // second's draw is kept.
    bool drawn_ = false;
    std::int64_t second_ = 0;
    std::int32_t draw_ = 0;
};

// The first output of std::mt19937 seeded with `seed`, without building its whole state.
std::uint32_t firstTwisterOutput(std::uint32_t seed);

// The draw of a clock second, as SeededDraw gives it.
std::int32_t clockSecondDraw(std::int64_t clockSecond);

// Reseeds from the host's clock and returns one draw modulo n; 0 when n is 0.
int Roll(int n, Host& host, DrawSource& source);

}  // namespace kuflomat
