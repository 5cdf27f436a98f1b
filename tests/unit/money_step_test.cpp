// A money step: widen the stored float, add in extended precision, store back.
#include "money.h"

#include <gtest/gtest.h>

#include <cmath>

using kuflomat::kMoneyLimit;
using kuflomat::moneyStep;
using kuflomat::moneyText;

TEST(MoneyStep, KeepsTheFloatThatTheGameShows)
{
    EXPECT_EQ(moneyStep(1000, -static_cast<long double>(9.9)), 990.0999755859375f);
    EXPECT_EQ(moneyText(moneyStep(1000, -static_cast<long double>(92.57)), ","), "907,429992675781");

    float rival = 0;
    const char* labels[] = {"32,8699989318848", "65,7399978637695", "98,6100006103516"};
    for (const char* label : labels) {
        rival = moneyStep(rival, 32.87);
        EXPECT_EQ(moneyText(rival, ","), label);
    }
    for (int tick = 3; tick < 60; ++tick)
        rival = moneyStep(rival, 32.87);
    EXPECT_EQ(moneyText(rival, ","), "1972,19982910156");
}

TEST(MoneyStep, SaturatesInsteadOfBecomingInfinite)
{
    EXPECT_EQ(moneyStep(kMoneyLimit, kMoneyLimit), kMoneyLimit);
    EXPECT_EQ(moneyStep(-kMoneyLimit, -1e39L), -kMoneyLimit);
    EXPECT_EQ(kuflomat::storeMoney(1e4000L), kMoneyLimit);
    EXPECT_FALSE(std::isinf(moneyStep(3e38f, 3e38L)));
    // below the limit nothing changes: the step rounds as usual
    EXPECT_EQ(moneyStep(1e38f, 1e38L), static_cast<float>(static_cast<long double>(1e38f) + 1e38L));
}
