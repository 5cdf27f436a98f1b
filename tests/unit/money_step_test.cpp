// A money step: widen the stored float, add in extended precision, store back.
#include "money.h"
#include "money_set_up.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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

TEST(MoneyStep, SaturationIsDecidedAsOnTheExtendedValue)
{
    // What the store must give: the extended value compared with the limit, then rounded.
    const auto reference = [](long double value) {
        if (std::isnan(value))
            return 0.0f;
        if (value >= kMoneyLimit)
            return kMoneyLimit;
        if (value <= -kMoneyLimit)
            return -kMoneyLimit;
        return static_cast<float>(value);
    };
    const long double limit = kMoneyLimit;
    const long double halfUlp = (static_cast<long double>(std::nextafter(kMoneyLimit, 0.0f)) - limit) / -2;
    for (const long double value : {limit, std::nextafter(limit, 0.0L), std::nextafter(limit, 1e400L),
             limit + halfUlp, limit + halfUlp - 1e20L, limit - halfUlp, 1e400L, 1e4000L,
             std::numeric_limits<long double>::infinity(), std::nanl(""), 0.0L, -0.0L, 1e-50L}) {
        EXPECT_EQ(kuflomat::storeMoney(value), reference(value)) << static_cast<double>(value);
        EXPECT_EQ(kuflomat::storeMoney(-value), reference(-value)) << static_cast<double>(-value);
    }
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
