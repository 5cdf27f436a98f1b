// Roll: one draw per clock second.
#include "chance.h"
#include "host.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct ClockHost : kuflomat::Host {
    std::int64_t second = 0;
    void showMessage(const std::string&, const std::string&, kuflomat::Icon) override {}
    void beep() override {}
    void requestEnd() override {}
    void closeMainWindow() override {}
    void openUrl(const std::string&) override {}
    std::int64_t clockSeconds() override { return second; }
};

}  // namespace

TEST(Roll, CallsInOneSecondShareOneDraw)
{
    ClockHost host;
    kuflomat::SeededDraw dice;
    for (std::int64_t second : {0LL, 1LL, 1766275200LL, 4102444800LL}) {
        host.second = second;
        const std::int32_t r = dice.draw(second);
        EXPECT_GE(r, 0);
        EXPECT_EQ(kuflomat::Roll(26, host, dice), r % 26);
        EXPECT_EQ(kuflomat::Roll(5, host, dice), r % 5);
        EXPECT_EQ(kuflomat::Roll(10, host, dice), r % 10);
    }
}

TEST(Roll, ZeroGivesZero)
{
    ClockHost host;
    kuflomat::SeededDraw dice;
    for (host.second = 0; host.second < 50; ++host.second)
        EXPECT_EQ(kuflomat::Roll(0, host, dice), 0);
}

TEST(Roll, SecondsSpreadOverEveryResult)
{
    ClockHost host;
    kuflomat::SeededDraw dice;
    std::set<int> seen;
    int counts[26] = {};
    for (host.second = 1766275200; host.second < 1766275200 + 26000; ++host.second) {
        const int roll = kuflomat::Roll(26, host, dice);
        ASSERT_GE(roll, 0);
        ASSERT_LT(roll, 26);
        ++counts[roll];
    }
    for (int count : counts) {  // about 1000 each
        EXPECT_GT(count, 800);
        EXPECT_LT(count, 1200);
    }
}
