// The game's handlers timed with the standard clock only, so that the same program runs natively
// and as WebAssembly under node: their ratio is the price of the browser edition's module.
// Prints "handler ns_per_call" lines; a host whose boxes close at once.
#include "chance.h"
#include "game.h"
#include "host.h"
#include "silent_host.h"

#include <chrono>
#include <cstdint>
#include <cstdio>

namespace {

template <class Body>
void measure(const char* name, Body&& body)
{
    using Clock = std::chrono::steady_clock;
    double best = 1e30;
    for (int round = 0; round < 7; ++round) {
        SilentHost host;
        kuflomat::SeededDraw dice;
        kuflomat::Game game{host, dice};
        game.setDecimalSeparator(",");
        constexpr int calls = 20000;
        const auto start = Clock::now();
        for (int i = 0; i < calls; ++i)
            body(game, host, i);
        const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count() / calls;
        if (ns < best)
            best = ns;
    }
    std::printf("%s %.1f\n", name, best);
}

}  // namespace

int main()
{
    measure("day_tick", [](kuflomat::Game& game, SilentHost& host, int i) {
        if (i == 0)
            game.setPriceText(1, "3");
        ++host.second;
        game.main.day = 100;  // never the day of the verdict
        game.Timer1Timer();
    });
    measure("life_event", [](kuflomat::Game& game, SilentHost& host, int) {
        ++host.second;
        game.Timer2Timer();
    });
    measure("price_change", [](kuflomat::Game& game, SilentHost&, int i) {
        game.setPriceText(1 + i % 13, i % 2 ? "1,5" : "2");
    });
    measure("rival_tick", [](kuflomat::Game& game, SilentHost&, int) { game.PrzeciwnikTimer1Timer(); });
    return 0;
}
