// The money text: general format, 15 significant digits, the locale's decimal separator.
#include "money.h"

#include <gtest/gtest.h>

#include <limits>

using kuflomat::moneyText;

struct MoneyTextCase {
    long double value;
    const char* comma;  // as the label reads under a locale with a decimal comma
    const char* point;  // and with a decimal point
};

class MoneyText : public ::testing::TestWithParam<MoneyTextCase> {};

TEST_P(MoneyText, ReadsAsTheLabelShowsIt)
{
    const MoneyTextCase& c = GetParam();
    EXPECT_EQ(moneyText(c.value, ","), c.comma);
    EXPECT_EQ(moneyText(c.value, "."), c.point);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, MoneyText,
    ::testing::Values(
        // the game's own examples
        MoneyTextCase{1000, "1000", "1000"},
        MoneyTextCase{990.0999755859375L, "990,099975585938", "990.099975585938"},
        MoneyTextCase{-250, "-250", "-250"},
        MoneyTextCase{-250.5L, "-250,5", "-250.5"},
        MoneyTextCase{-1000.5L, "-1000,5", "-1000.5"},
        MoneyTextCase{0.5L, "0,5", "0.5"},
        MoneyTextCase{32.869998931884765625L, "32,8699989318848", "32.8699989318848"},
        MoneyTextCase{907.42999267578125L, "907,429992675781", "907.429992675781"},
        MoneyTextCase{static_cast<float>(-3.8146973e-7), "-3,81469732246842E-7", "-3.81469732246842E-7"},
        MoneyTextCase{1004.361511230469L, "1004,36151123047", "1004.36151123047"},
        // zero, whatever its sign
        MoneyTextCase{0, "0", "0"},
        MoneyTextCase{-0.0L, "0", "0"},
        // fixed notation down to 10^-4 and up to 15 integer digits, then scientific
        MoneyTextCase{0.001L, "0,001", "0.001"},
        MoneyTextCase{0.0001L, "0,0001", "0.0001"},
        MoneyTextCase{0.00001L, "1E-5", "1E-5"},
        MoneyTextCase{0.000012345L, "1,2345E-5", "1.2345E-5"},
        MoneyTextCase{123456789012345.0L, "123456789012345", "123456789012345"},
        MoneyTextCase{1e15L, "1E15", "1E15"},
        MoneyTextCase{1234567890123456.0L, "1,23456789012346E15", "1.23456789012346E15"},
        MoneyTextCase{3.40282346638528859811704183484516925e38L, "3,40282346638529E38", "3.40282346638529E38"},
        // the carry of rounding: 16th digit 5 rounds up, through every nine, adding a digit
        MoneyTextCase{9.999999999999995L, "10", "10"},
        MoneyTextCase{99999.99999999999L, "100000", "100000"},
        MoneyTextCase{999999999999999.5L, "1E15", "1E15"},
        MoneyTextCase{0.1234567890123454L, "0,123456789012345", "0.123456789012345"},
        MoneyTextCase{0.1234567890123456L, "0,123456789012346", "0.123456789012346"},
        // the digits of the stored float, not of the decimal that was meant
        MoneyTextCase{0.1f, "0,100000001490116", "0.100000001490116"},
        MoneyTextCase{static_cast<float>(1000 - 92.57), "907,429992675781", "907.429992675781"}));

TEST(MoneyTextSpecials, InfinityAndNaNHaveTheirTexts)
{
    constexpr long double inf = std::numeric_limits<long double>::infinity();
    EXPECT_EQ(moneyText(inf, ","), "INF");
    EXPECT_EQ(moneyText(-inf, ","), "-INF");
    EXPECT_EQ(moneyText(std::numeric_limits<long double>::quiet_NaN(), ","), "NAN");
}

TEST(MoneyTextSpecials, AnySeparatorIsUsedAsGiven)
{
    EXPECT_EQ(moneyText(0.5L, "\u066b"), "0\u066b5");
}
