// A money step: widen the stored float, add in extended precision, store back.
#include "money.h"
#include "money_set_up.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

using kuflomat::Extended;
using kuflomat::kMoneyLimit;
using kuflomat::Money;
using kuflomat::moneyText;

namespace {

float afterStep(float start, Extended amount)
{
    Money money;
    setUpMoney(money, start);
    money.step(amount);
    return money;
}

}  // namespace

TEST(MoneyStep, KeepsTheFloatThatTheGameShows)
{
    EXPECT_EQ(afterStep(1000, -9.9), 990.0999755859375f);
    EXPECT_EQ(moneyText(afterStep(1000, -92.57), ","), "907,429992675781");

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
    EXPECT_EQ(afterStep(-kMoneyLimit, -1e39), -kMoneyLimit);
    EXPECT_EQ(kuflomat::storeMoney(Extended::fromDecimal(false, "1", 4000)), kMoneyLimit);
    EXPECT_FALSE(std::isinf(afterStep(3e38f, 3e38)));
    // below the limit nothing changes: the step rounds as usual
    EXPECT_EQ(afterStep(1e38f, 1e38), 0x1.2ced32p+127f);  // the nearest float to their sum
}

TEST(MoneyStep, SaturationIsDecidedAsOnTheExtendedValue)
{
    // What the store must give: the extended value compared with the limit, then rounded.
    const auto reference = [](Extended value) {
        if (value.isNaN())
            return 0.0f;
        if (value >= kMoneyLimit)
            return kMoneyLimit;
        if (value <= -kMoneyLimit)
            return -kMoneyLimit;
        return value.toFloat();
    };
    // The limit is 0xffffff x 2^104: its neighbours, and the float's halfway points next to it.
    const auto nearLimit = [](std::uint64_t significand) { return Extended::fromBits(false, 0x407e, significand); };
    for (const Extended value :
         {Extended(kMoneyLimit), nearLimit(0xfffffeffffffffff), nearLimit(0xffffff0000000001),
          nearLimit(0xffffff8000000000), nearLimit(0xffffff7fffffffff), nearLimit(0xfffffe8000000000),
          Extended::fromDecimal(false, "1", 400), Extended::fromDecimal(false, "1", 4000), Extended::infinity(),
          Extended::indefinite(), Extended(0), -Extended(0), Extended(1e-50)}) {
        EXPECT_EQ(kuflomat::storeMoney(value), reference(value)) << value.toDouble();
        EXPECT_EQ(kuflomat::storeMoney(-value), reference(-value)) << -value.toDouble();
    }
    EXPECT_EQ(kuflomat::storeMoney(nearLimit(0xffffff8000000000)), kMoneyLimit);  // rounds to infinity: saturated
    EXPECT_EQ(kuflomat::storeMoney(nearLimit(0xffffff7fffffffff)), kMoneyLimit);
}

TEST(MoneyStep, PutStoresLikeAStep)
{
    Money money;
    setUpMoney(money, Extended(990.0999755859375) + Extended(1e-10));  // not a float: rounded to the nearest
    EXPECT_EQ(money, 990.0999755859375f);
    setUpMoney(money, 1e40);
    EXPECT_EQ(money, kMoneyLimit);
    setUpMoney(money, Extended::indefinite());
    EXPECT_EQ(money, 0.0f);
}
