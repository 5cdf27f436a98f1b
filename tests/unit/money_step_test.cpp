// A money step: widen the stored float, add in extended precision, store back.
#include "money.h"
#include "money_set_up.h"

#include <gtest/gtest.h>

#include <cmath>

using kuflomat::kMoneyLimit;
using kuflomat::Money;
using kuflomat::moneyText;

namespace {

float afterStep(float start, long double amount)
{
    Money money;
    setUpMoney(money, start);
    money.step(amount);
    return money;
}

}  // namespace

TEST(MoneyStep, KeepsTheFloatThatTheGameShows)
{
    EXPECT_EQ(afterStep(1000, -static_cast<long double>(9.9)), 990.0999755859375f);
    EXPECT_EQ(moneyText(afterStep(1000, -static_cast<long double>(92.57)), ","), "907,429992675781");

    Money rival;
    const char* labels[] = {"32,8699989318848", "65,7399978637695", "98,6100006103516"};
    for (const char* label : labels) {
        rival.step(32.87);
        EXPECT_EQ(moneyText(rival, ","), label);
    }
    for (int tick = 3; tick < 60; ++tick)
        rival.step(32.87);
    EXPECT_EQ(moneyText(rival, ","), "1972,19982910156");
}

TEST(MoneyStep, SaturatesInsteadOfBecomingInfinite)
{
    EXPECT_EQ(afterStep(kMoneyLimit, kMoneyLimit), kMoneyLimit);
    EXPECT_EQ(afterStep(-kMoneyLimit, -1e39L), -kMoneyLimit);
    EXPECT_EQ(kuflomat::storeMoney(1e4000L), kMoneyLimit);
    EXPECT_FALSE(std::isinf(afterStep(3e38f, 3e38L)));
    // below the limit nothing changes: the step rounds as usual
    EXPECT_EQ(afterStep(1e38f, 1e38L), static_cast<float>(static_cast<long double>(1e38f) + 1e38L));
}

TEST(MoneyStep, PutStoresLikeAStep)
{
    Money money;
    setUpMoney(money, 990.0999755859375L + 1e-10L);  // not a float: rounded to the nearest
    EXPECT_EQ(money, 990.0999755859375f);
    setUpMoney(money, 1e40L);
    EXPECT_EQ(money, kMoneyLimit);
    setUpMoney(money, std::nanl(""));
    EXPECT_EQ(money, 0.0f);
}
