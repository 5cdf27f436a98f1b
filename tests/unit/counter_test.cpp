// The game's 32-bit counters go on past their largest value as a 32-bit integer does, the same
// on every platform: the day after 2147483647 is -2147483648, and so for the premises' stage.
#include "chance.h"
#include "counter.h"
#include "game.h"
#include "host.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

struct QuietHost : kuflomat::Host {
    int boxes = 0;
    void showMessage(const std::string&, const std::string&, kuflomat::Icon) override { ++boxes; }
    void beep() override {}
    void requestEnd() override {}
    void closeMainWindow() override {}
    void openUrl(const std::string&) override {}
    std::int64_t clockSeconds() override { return 0; }
};

TEST(Counters, OneMoreThanTheLargestIsTheSmallest)
{
    static_assert(kuflomat::nextCount(INT_MAX) == INT_MIN);
    static_assert(kuflomat::nextCount(-1) == 0);
    static_assert(kuflomat::nextCount(364) == 365);

    QuietHost host;
    kuflomat::SeededDraw dice;
    kuflomat::Game game{host, dice};
    game.main.day = INT_MAX;
    game.Timer1Timer();
    EXPECT_EQ(game.main.day, INT_MIN);
    EXPECT_EQ(game.main.lDnie, "-2147483648");
    game.Timer1Timer();
    EXPECT_EQ(game.main.day, INT_MIN + 1);

    game.lokal.stage = INT_MAX;
    game.LokalButton1Click();
    EXPECT_EQ(game.lokal.stage, INT_MIN);
    game.LokalButton1Click();
    EXPECT_EQ(game.lokal.stage, INT_MIN + 1);
}

}  // namespace
