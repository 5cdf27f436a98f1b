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

namespace {

// The extended step, as Money::step makes it wherever the doubles' step is not taken.
float extendedStep(float start, Extended amount)
{
    return kuflomat::storeMoney(Extended(start) + amount);
}

// Where the doubles' step answers, it must store what the extended step stores.
void expectTheSameStep(float start, Extended amount)
{
    float money = start;
    if (kuflomat::stepInDoubles(money, amount)) {
        ASSERT_EQ(money, extendedStep(start, amount)) << start << " + " << amount.toDouble();
    } else {
        ASSERT_EQ(money, start) << "left as it was";
    }
}

double kTwoTo(int n)
{
    return std::ldexp(1.0, n);
}

}  // namespace

TEST(MoneyStepInDoubles, TakesTheGamesStepsAsTheExtendedStepDoes)
{
    struct Case {
        float start;
        double amount;
    };
    for (const Case c : {Case{0, 32.87}, Case{32.869998931884765625f, 32.87}, Case{1000, -9.9}, Case{1000, -92.57},
                         Case{1004.361511230469f, 4.4}, Case{-250.5f, 1000}, Case{1e20f, -3.5}, Case{3e38f, 3e37}}) {
        float money = c.start;
        EXPECT_TRUE(kuflomat::stepInDoubles(money, c.amount)) << c.start << " + " << c.amount;
        EXPECT_EQ(money, extendedStep(c.start, c.amount)) << c.start << " + " << c.amount;
    }
}

TEST(MoneyStepInDoubles, LeavesTheEdgesToTheExtendedStep)
{
    struct Case {
        const char* what;
        float start;
        Extended amount;
        float stored;  // by the extended step
    };
    const Case cases[] = {
        // 1 + 2^-24 is halfway between 1 and the next float: ties to even
        {"exactly halfway", 1.0f, kTwoTo(-24), 1.0f},
        // a little more than halfway, lost in the extended sum's rounding: the tie again, not up
        {"halfway after the extended rounding", 1.0f, kTwoTo(-24) + kTwoTo(-76), 1.0f},
        // a little more, kept by the extended sum: up
        {"just past halfway", 1.0f, kTwoTo(-24) + kTwoTo(-60), 0x1.000002p0f},
        // halfway below the next binade, ties to even carries into it
        {"halfway carrying into the next binade", 16777215.0f, 0.5, 16777216.0f},
        {"a sum of zero", 5.0f, -5.0, 0.0f},
        {"a sum among the subnormal floats", 0x1p-126f, -0x1.8p-127, 0x1p-128f},
        {"past the largest float: saturated", kMoneyLimit, 1e38, kMoneyLimit},
        {"to the largest float's halfway point", kMoneyLimit, kTwoTo(103), kMoneyLimit},
        {"an amount that is no double", 1000.0f, Extended(1000) / 3, extendedStep(1000.0f, Extended(1000) / 3)},
        {"a subnormal double", 1.0f, 0x1p-1060, 1.0f},
    };
    for (const Case& c : cases) {
        float money = c.start;
        EXPECT_FALSE(kuflomat::stepInDoubles(money, c.amount)) << c.what;
        EXPECT_EQ(money, c.start) << c.what;
        EXPECT_EQ(extendedStep(c.start, c.amount), c.stored) << c.what;
        EXPECT_EQ(afterStep(c.start, c.amount), c.stored) << c.what;
    }
}

TEST(MoneyStepInDoubles, AgreesWithTheExtendedStepNearEveryKindOfHalfway)
{
    // Floats of every binade of money, amounts that bring the exact sum to a float, to a halfway
    // point or next to either by a few units of the double's or of the extended value's last place,
    // and amounts of every size.
    std::uint64_t state = 0x9e3779b97f4a7c15;
    const auto next = [&state] {
        state = state * 6364136223846793005 + 1442695040888963407;
        return state >> 11;
    };
    for (int i = 0; i < 200000; ++i) {
        const int binade = static_cast<int>(next() % 120) - 40;
        const float start =
            static_cast<float>((static_cast<double>(next() % (1 << 24)) / kTwoTo(24) + 1) * kTwoTo(binade)) *
            ((next() & 1) != 0 ? -1.0f : 1.0f);
        const int amountBinade = binade + static_cast<int>(next() % 60) - 40;
        const double whole = static_cast<double>(next() % (1 << 20)) * kTwoTo(amountBinade - 20);
        const double half = kTwoTo(amountBinade - 24);
        const double nudge = static_cast<double>(static_cast<int>(next() % 9) - 4) *
                             kTwoTo(amountBinade - 60 - static_cast<int>(next() % 20));
        for (const double amount : {whole, whole + half, whole + half + nudge, whole + nudge, -whole - half - nudge,
                                    static_cast<double>(next()) * kTwoTo(amountBinade - 53)})
            expectTheSameStep(start, amount);
    }
}
