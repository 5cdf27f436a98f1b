// Roll: one draw per clock second, the first output of a Mersenne Twister seeded with it.
#include "chance.h"
#include "host.h"

#include <gtest/gtest.h>

#include <random>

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

TEST(Roll, GivesTheKnownDrawOfEachSecond)
{
    // Written out once from the generator's first outputs, the upper 31 bits; 5489 is the
    // generator's own default seed, whose first output 3499211612 is the one published with it.
    const struct {
        std::int64_t second;
        std::int32_t draw;
    } known[] = {
        {0, 1178568022},         {1, 895547922},           {2, 936291924},
        {5489, 1749605806},      {1766275200, 1366707948}, {1766275201, 864904830},
        {2147483647, 844801015}, {4102444800, 55752647},  // past 2^32: the seed is the second modulo 2^32
        {4294967295, 209663185}, {4294967296, 1178568022}, {-1, 209663185},
    };
    kuflomat::SeededDraw dice;
    for (const auto& k : known)
        EXPECT_EQ(dice.draw(k.second), k.draw) << "second " << k.second;
}

TEST(Roll, DrawsAsTheStandardGeneratorSeededWithTheSecond)
{
    kuflomat::SeededDraw dice;
    for (std::int64_t second = 1766275200; second < 1766275200 + 100000; ++second) {
        std::mt19937 generator(static_cast<std::mt19937::result_type>(second));
        const auto expected = static_cast<std::int32_t>(generator() >> 1);
        ASSERT_EQ(dice.draw(second), expected) << "second " << second;
        ASSERT_EQ(dice.draw(second), expected) << "second " << second << ", drawn again";
    }
}

TEST(Roll, AKeptSecondGivesWayToTheNext)
{
    kuflomat::SeededDraw dice;
    EXPECT_EQ(dice.draw(1), 895547922);
    EXPECT_EQ(dice.draw(2), 936291924);
    EXPECT_EQ(dice.draw(1), 895547922);  // back to an earlier second: drawn again, not kept
    EXPECT_EQ(dice.draw(0), 1178568022);
}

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

}  // namespace
