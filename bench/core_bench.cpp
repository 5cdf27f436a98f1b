// The cost of the game's own rules, without a screen: a host whose boxes close at once.
#include "chance.h"
#include "game.h"
#include "host.h"
#include "silent_host.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

struct Fixture {
    SilentHost host;
    kuflomat::SeededDraw dice;
    kuflomat::Game game{host, dice};
    Fixture() { game.setDecimalSeparator(","); }
};

// A day in the middle of the game: 13 prices read, the takings booked, every end judged.
void DayTick(benchmark::State& state)
{
    Fixture f;
    f.game.setPriceText(1, "3");  // arms the cheap bonus once, so one tick also pays it
    for (auto _ : state) {
        ++f.host.second;
        f.game.main.day = 100;  // never reaches the day of the verdict
        f.game.Timer1Timer();
    }
    benchmark::DoNotOptimize(f.game.main.cash);
}
BENCHMARK(DayTick);

// A life event and the police check, each tick in a second of its own: the event roll draws for
// the new second and the police roll, made in the same second (the boxes close at once), reuses it.
void LifeEventTick(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state) {
        ++f.host.second;
        f.game.Timer2Timer();
    }
    benchmark::DoNotOptimize(f.game.main.cash);
    state.counters["boxes/tick"] = benchmark::Counter(static_cast<double>(f.host.boxes) / state.iterations());
}
BENCHMARK(LifeEventTick);

// The same, with the event's box closed in a later second, so that the police roll draws anew.
class SecondPerCallHost : public SilentHost {
public:
    std::int64_t clockSeconds() override { return second++; }
};

void LifeEventTickBoxAcrossASecond(benchmark::State& state)
{
    SecondPerCallHost host;
    kuflomat::SeededDraw dice;
    kuflomat::Game game{host, dice};
    for (auto _ : state)
        game.Timer2Timer();
    benchmark::DoNotOptimize(game.main.cash);
}
BENCHMARK(LifeEventTickBoxAcrossASecond);

// One change of a price field: both re-arm scans.
void PriceChange(benchmark::State& state)
{
    Fixture f;
    bool low = false;
    for (auto _ : state) {
        f.game.setPriceText(13, (low = !low) ? "1,5" : "2");
    }
    benchmark::DoNotOptimize(f.game.main.cheapBonusUsed);
}
BENCHMARK(PriceChange);

// The rival's second: one money step and its label.
void RivalTick(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state) {
        ++f.host.second;
        f.game.PrzeciwnikTimer1Timer();
    }
    benchmark::DoNotOptimize(f.game.przeciwnik.rivalCash);
}
BENCHMARK(RivalTick);

}  // namespace

BENCHMARK_MAIN();
