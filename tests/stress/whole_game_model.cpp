// An independent model of the game in whole_game_fast.txt: the four timers on a clock of whole
// seconds and the few rules that game reaches, written from the rules rather than from the
// core. It plays the game and checks that the scenario expects what it finds, so that the
// numbers in the scenario are not merely what the runner printed.
//   whole_game_model SCENARIO_FILE
#include "extended.h"
#include "life_events.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>

namespace {

using kuflomat::Extended;

// The one queued draw: every Roll(n) gives 85 mod n. The life events' die is the core's table's,
// the one thing the model takes from the core besides its arithmetic.
constexpr int kDraw = 85;

float step(float money, Extended amount)
{
    return (Extended(money) + amount).toFloat();
}
int clamp(int popularity)
{
    return std::clamp(popularity, 0, 100);
}

struct Outcome {
    float cash = 1000;
    float rivalCash = 0;
    int fame = 20;
    int day = 1;
    int boxes = 0;
    int beeps = 0;
    int policeCatches = 0;
};

Outcome play()
{
    Outcome g;
    const Extended prices[13] = {106, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    bool warned4 = false, warned10 = false, cheapArmed = true;  // typing Edit1 armed it
    bool sellingToMinors = true, tricksUnlocked = false, ended = false;

    for (long long t = 1000; t <= 1456000 && !ended; t += 1000) {
        if (t % 4000 == 0) {  // the day tick
            Extended sum = 0;
            for (Extended p : prices)
                sum += p;
            float avg = sum.toFloat();
            avg = (avg * (Extended(1) / 13)).toFloat();
            const bool above4 = std::any_of(std::begin(prices), std::end(prices), [](Extended p) { return p > 4; });
            const bool above10 = std::any_of(std::begin(prices), std::end(prices), [](Extended p) { return p > 10; });
            const bool below4 = std::any_of(std::begin(prices), std::end(prices), [](Extended p) { return p < 4; });
            if (!warned4 && above4) {
                ++g.boxes;
                g.fame = clamp(g.fame - 3);
                warned4 = true;
            }
            if (!warned10 && above10) {
                ++g.boxes;
                g.fame = clamp(g.fame - 10);
                warned10 = true;
            }
            if (cheapArmed && below4) {
                g.fame = clamp(g.fame + 1);
                cheapArmed = false;
            }
            const float income = (Extended(g.fame) * avg * (Extended(1) / 10)).toFloat();
            g.cash = step(g.cash, income);
            ++g.day;
            if (g.cash <= -1000) {
                ++g.boxes;
                ended = true;
            }
            if (g.day >= 50)
                tricksUnlocked = true;
            if (g.day == 365 && g.cash > g.rivalCash) {
                ++g.boxes;
                g.beeps += 3;
                ended = true;
            }
            if (g.day == 365 && g.cash < g.rivalCash) {
                ++g.boxes;
                ended = true;
            }
        }
        if (t % 5000 == 0 && !ended) {  // a life event, then the police
            if (kDraw % kuflomat::kLifeEventFaces + 1 != 8 || kDraw % 10 + 1 != 6)
                throw std::logic_error("the model knows event 8 and attack 6 only");
            ++g.boxes;
            g.cash = step(g.cash, +500);
            if (kDraw % 5 == 0 && sellingToMinors && g.policeCatches == 0) {
                ++g.boxes;
                g.cash = step(g.cash, -2000);
                ++g.policeCatches;
                sellingToMinors = false;
            }
        }
        if (t % 40000 == 0 && !ended && tricksUnlocked) {  // attack 6, no guards
            ++g.boxes;
            g.fame = clamp(g.fame - 1);
            g.cash = step(g.cash, -500);
            g.rivalCash = step(g.rivalCash, -1500);
        }
        if (!ended)  // the rival's second
            g.rivalCash = step(g.rivalCash, 32.87);
    }
    return g;
}

std::string shown(float money)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", static_cast<double>(money));
    std::string out = text;
    std::replace(out.begin(), out.end(), '.', ',');
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: whole_game_model SCENARIO_FILE\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    std::set<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.insert(line.substr(std::min(line.find_first_not_of(' '), line.size())));
    if (lines.empty()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }

    const Outcome g = play();
    const std::string expected[] = {
        "expect cash " + shown(g.cash),
        "expect rivalCash " + shown(g.rivalCash),
        "expect fame " + std::to_string(g.fame),
        "expect day " + std::to_string(g.day),
        "expect boxes " + std::to_string(g.boxes),
        "expect beeps " + std::to_string(g.beeps),
        "expect policeCatches " + std::to_string(g.policeCatches),
    };
    int missing = 0;
    for (const std::string& line : expected) {
        const bool found = lines.count(line) > 0;
        std::printf("%s %s\n", found ? "found  " : "MISSING", line.c_str());
        missing += found ? 0 : 1;
    }
    std::printf("%d passed, %d failed\n", static_cast<int>(std::size(expected)) - missing, missing);
    return missing ? 1 : 0;
}
