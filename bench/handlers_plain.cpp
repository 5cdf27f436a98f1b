// The game's handlers timed with the standard clock only, so that the same program runs natively
// and as WebAssembly under node: their ratio is the price of the browser edition's module.
// Prints "handler ns_per_call" lines; a host whose boxes close at once. Arguments, both optional:
// the one handler to time (day_tick, life_event, price_change, rival_tick) and the number of
// rounds (7), for a profiler or an instruction count of one handler (see bench/README.md).
#include "chance.h"
#include "game.h"
#include "host.h"
#include "silent_host.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kCalls = 20000;
const char* onlyHandler = nullptr;
int rounds = 7;

// Nanoseconds per call, the calls made from a frame that owns nothing, as the page's tick makes
// them: in WebAssembly, where exceptions are the module's script's, each call that may raise from
// a frame with objects to destroy would go out through that script and back.
template <class Body>
[[gnu::noinline]] double timeCalls(Body& body, kuflomat::Game& game, SilentHost& host)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    for (int i = 0; i < kCalls; ++i)
        body(game, host, i);
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / kCalls;
}

template <class Body>
void measure(const char* name, Body&& body)
{
    if (onlyHandler != nullptr && std::strcmp(onlyHandler, name) != 0)
        return;
    double best = 1e30;
    for (int round = 0; round < rounds; ++round) {
        SilentHost host;
        kuflomat::SeededDraw dice;
        kuflomat::Game game{host, dice};
        game.setDecimalSeparator(",");
        const double ns = timeCalls(body, game, host);
        if (ns < best)
            best = ns;
    }
    std::printf("%s %.1f\n", name, best);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1)
        onlyHandler = argv[1];
    if (argc > 2)
        rounds = std::max(1, std::atoi(argv[2]));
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
    measure("price_change",
            [](kuflomat::Game& game, SilentHost&, int i) { game.setPriceText(1 + i % 13, i % 2 ? "1,5" : "2"); });
    measure("rival_tick", [](kuflomat::Game& game, SilentHost&, int) { game.PrzeciwnikTimer1Timer(); });
    return 0;
}
