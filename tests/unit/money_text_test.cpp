// The money text: general format, 15 significant digits, the locale's decimal separator.
#include "money.h"
#include "printf_money_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

using kuflomat::moneyText;

namespace {

struct MoneyTextCase {
    const char* name;
    float value;
    const char* comma;  // as the label reads under a locale with a decimal comma
    const char* point;  // and with a decimal point
};

// The test list shows a case by its name, not by its bytes.
void PrintTo(const MoneyTextCase& c, std::ostream* os)
{
    *os << c.name;
}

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
        MoneyTextCase{"thousand", 1000, "1000", "1000"},
        MoneyTextCase{"cash_after_magazine", 990.0999755859375f, "990,099975585938", "990.099975585938"},
        MoneyTextCase{"fine", -250, "-250", "-250"}, MoneyTextCase{"debt_with_half", -250.5f, "-250,5", "-250.5"},
        MoneyTextCase{"debt_beyond_limit", -1000.5f, "-1000,5", "-1000.5"}, MoneyTextCase{"half", 0.5f, "0,5", "0.5"},
        MoneyTextCase{"first_rival_tick", 32.869998931884765625f, "32,8699989318848", "32.8699989318848"},
        MoneyTextCase{"after_internet_bill", 907.42999267578125f, "907,429992675781", "907.429992675781"},
        MoneyTextCase{"residue_near_zero", -3.8146973e-7f, "-3,81469732246842E-7", "-3.81469732246842E-7"},
        MoneyTextCase{"worked_example_day", 1004.361511230469f, "1004,36151123047", "1004.36151123047"},
        // zero, whatever its sign
        MoneyTextCase{"zero", 0.0f, "0", "0"}, MoneyTextCase{"negative_zero", -0.0f, "0", "0"},
        // fixed notation down to 10^-4 and up to 15 integer digits, then scientific
        MoneyTextCase{"thousandth", 0.001f, "0,00100000004749745", "0.00100000004749745"},
        MoneyTextCase{"quarter_of_a_thousandth", 0.000244140625f, "0,000244140625", "0.000244140625"},
        MoneyTextCase{"below_fixed_notation", 0.0000152587890625f, "1,52587890625E-5", "1.52587890625E-5"},
        MoneyTextCase{"fifteen_integer_digits", 562949953421312.0f, "562949953421312", "562949953421312"},
        MoneyTextCase{"sixteen_integer_digits", 1125899906842624.0f, "1,12589990684262E15", "1.12589990684262E15"},
        MoneyTextCase{"money_limit", 3.40282346638528859811704183484516925e38f, "3,40282346638529E38",
                      "3.40282346638529E38"},
        MoneyTextCase{"smallest_float", 1.40129846e-45f, "1,40129846432482E-45", "1.40129846432482E-45"},
        // the 16th digit rounds the 15th: half up, carrying
        MoneyTextCase{"sixteenth_digit_five_rounds_up", 0.2999999821186065673828125f, "0,299999982118607",
                      "0.299999982118607"},
        MoneyTextCase{"carry_through_four_nines", 0.000512134807649999856948852539062f, "0,00051213480765",
                      "0.00051213480765"},
        // the digits of the stored float, not of the decimal that was meant
        MoneyTextCase{"tenth_as_stored", 0.1f, "0,100000001490116", "0.100000001490116"},
        MoneyTextCase{"bill_as_stored", static_cast<float>(1000 - 92.57), "907,429992675781", "907.429992675781"}),
    [](const ::testing::TestParamInfo<MoneyTextCase>& info) { return std::string(info.param.name); });

TEST(MoneyTextSpecials, InfinityAndNaNHaveTheirTexts)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(moneyText(inf, ","), "INF");
    EXPECT_EQ(moneyText(-inf, ","), "-INF");
    EXPECT_EQ(moneyText(std::numeric_limits<float>::quiet_NaN(), ","), "NAN");
}

TEST(MoneyTextSpecials, AnySeparatorIsUsedAsGiven)
{
    EXPECT_EQ(moneyText(0.5f, "\u066b"), "0\u066b5");
    EXPECT_EQ(moneyText(1.5e-5f, "\u066b"), "1\u066b49999996210681E-5");
}

TEST(MoneyTextWriter, ReusesTheLabelAndLeavesNothingOfItsOldText)
{
    std::string label = "a label that was much longer than any money text";
    kuflomat::writeMoneyText(label, 2.5f, ",");
    EXPECT_EQ(label, "2,5");
}

TEST(MoneyTextWriter, WritesLabelsOfEveryLengthWholly)
{
    // Short texts are copied in overlapping words: every length to past the longest, into a label
    // that held a longer text, a shorter one and none.
    const std::string source = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJ";
    for (std::size_t length = 0; length <= source.size(); ++length) {
        const std::string_view text(source.data(), length);
        for (const std::string& before : {std::string(60, '#'), std::string("12"), std::string()}) {
            std::string label = before;
            kuflomat::writeLabel(label, text);
            EXPECT_EQ(label, text) << "length " << length << " over " << before.size();
        }
    }
}

TEST(MoneyTextWriter, CopiesShortTextsExactly)
{
    // Every length the word copy takes, each byte in place and nothing written past the end.
    const std::string source = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (std::size_t length = 0; length <= kuflomat::kShortText; ++length) {
        std::string target(kuflomat::kShortText + 8, '#');
        kuflomat::copyShort(target.data(), source.data(), length);
        EXPECT_EQ(target, source.substr(0, length) + std::string(target.size() - length, '#')) << length;
    }
}

// The text as the C library's formatting gave it, for the value with a comma and a point.
void expectAsPrintfWrote(float value)
{
    for (const char* separator : {",", "."}) {
        const std::string expected = printfMoneyText(value, separator);
        ASSERT_EQ(moneyText(value, separator), expected)
            << "float bits 0x" << std::hex << std::bit_cast<std::uint32_t>(value);
    }
}

TEST(MoneyTextAsPrintfWroteIt, OnFloatsSpreadOverEveryBitPattern)
{
    // A stride prime to 2^32 visits every exponent and every sign, normal and subnormal: about
    // 500 floats of each binary exponent (the sanitizer build takes a while over them).
    constexpr std::uint64_t kStride = 16411;
    for (std::uint64_t bits = 0; bits < (std::uint64_t{1} << 32); bits += kStride)
        expectAsPrintfWrote(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
}

TEST(MoneyTextAsPrintfWroteIt, OnEveryFloatFrom128To129)
{
    // Exactly 19 digits, every odd one ending in a 5: the 18th digit rounds half to even.
    for (float value = 128; value < 129; value = std::nextafter(value, 129.0f))
        expectAsPrintfWrote(value);
}

TEST(MoneyTextAsPrintfWroteIt, AtTheEdgesOfEachWayToTheDigits)
{
    // From 4096 up to 2^49 the digits are an exact integer's of at most 15 digits, below and above
    // them 18 digits rounded to 15; each power of two there and each power of ten changes a
    // digit's count or the way, so the floats next to them, on both sides, and some further in.
    std::vector<float> edges;
    for (int two = -30; two <= 60; ++two)
        edges.push_back(std::ldexp(1.0f, two));
    for (float ten = 1e-12f; ten < 1e20f; ten *= 10)
        edges.push_back(ten);
    for (const float edge : edges) {
        float below = edge, above = edge;
        for (int step = 0; step < 40; ++step) {
            expectAsPrintfWrote(below);
            expectAsPrintfWrote(above);
            below = std::nextafter(below, 0.0f);
            above = std::nextafter(above, 1e30f);
        }
    }
}

TEST(MoneyTextAsPrintfWroteIt, OnTheCashAndRivalTheGameReaches)
{
    // Whole zloty, grosze and the game's amounts stepped again and again, as cash drifts.
    for (int zloty = -20000; zloty <= 20000; ++zloty) {
        expectAsPrintfWrote(static_cast<float>(zloty));
        expectAsPrintfWrote((kuflomat::Extended(zloty) / 100).toFloat());
    }
    for (const kuflomat::Extended amount :
         {kuflomat::Extended::fromDecimal(false, "3287", -2), kuflomat::Extended(32.87), kuflomat::Extended(-9.9),
          kuflomat::Extended(-92.57), kuflomat::Extended(-22.99), kuflomat::Extended(-0.5)}) {
        kuflomat::Money money;
        for (int step = 0; step < 20000; ++step) {
            money.step(amount);
            expectAsPrintfWrote(money);
        }
    }
}

TEST(MoneyTextAsPrintfWroteIt, OnTheFuzzersSeeds)
{
    // Each seed's first four bytes are the float the fuzz target shows.
    const std::filesystem::path corpus = std::filesystem::path(KUFLOMAT_SOURCE_DIR) / "fuzz/corpus/money_text";
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
        if (bytes.size() < sizeof(float))
            continue;
        float value;
        std::memcpy(&value, bytes.data(), sizeof value);
        expectAsPrintfWrote(value);
        EXPECT_EQ(moneyText(value, "\u066b"), printfMoneyText(value, "\u066b"));            // a two-byte separator
        EXPECT_EQ(moneyText(value, " dec. sep. "), printfMoneyText(value, " dec. sep. "));  // laid out in the label
        ++seeds;
    }
    EXPECT_GE(seeds, 9);
}

}  // namespace
