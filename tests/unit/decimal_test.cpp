// The decimal conversion of price texts.
#include "decimal.h"
#include "errors.h"
#include "x87_bits.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>
#include <vector>

using kuflomat::ConvertError;
using kuflomat::textToFloat;

struct Accepted {
    const char* name;
    const char* text;
    const char* separator;
    kuflomat::Extended value;
};

// The test list shows a case by its text, not by its bytes.
void PrintTo(const Accepted& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class DecimalAccepts : public ::testing::TestWithParam<Accepted> {};

TEST_P(DecimalAccepts, GivesTheNearestExtendedValue)
{
    const Accepted& c = GetParam();
    EXPECT_TRUE(textToFloat(c.text, c.separator) == c.value) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, DecimalAccepts,
    ::testing::Values(
        Accepted{"whole", "2", ",", 2}, Accepted{"comma_fraction", "1,5", ",", 1.5},
        Accepted{"point_fraction", "1.5", ".", 1.5}, Accepted{"spaces_around", "  3  ", ",", 3},
        Accepted{"plus_sign", "+4", ",", 4}, Accepted{"negative", "-100", ",", -100},
        Accepted{"no_whole_digits", ",5", ",", 0.5}, Accepted{"no_fraction_digits", "5,", ",", 5},
        Accepted{"separator_alone", ",", ",", 0},  // the separator alone is a number
        Accepted{"signed_separator_alone", "-,", ",", 0}, Accepted{"exponent", "1e3", ",", 1000},
        Accepted{"signed_capital_exponent", "1E+3", ",", 1000}, Accepted{"negative_exponent", "25e-1", ",", 2.5},
        Accepted{"fraction_and_exponent", "1,5E2", ",", 150},
        Accepted{"tenth_rounded_once", "0,1", ",", kuflomat::kOneTenth},  // rounded once, to extended precision
        Accepted{"nine_point_nine", "9,9", ",", kuflomat::Extended::fromBits(false, 0x4002, 0x9e66666666666666)},
        Accepted{"leading_zeros", "007", ",", 7},
        Accepted{"underflow_to_zero", "1e-5000", ",", 0},  // underflow is not out of range
        Accepted{"two_byte_separator", "1\u066b5", "\u066b", 1.5}),
    [](const ::testing::TestParamInfo<Accepted>& info) { return std::string(info.param.name); });

#if defined(KUFLOMAT_X87_LONG_DOUBLE)
// Plain texts (no exponent) take a short way: a whole number, a double exactly (M / 5^k whole), or
// one division M / 10^k; the others the full conversion. Each must give what the C library's
// conversion gives on the x87 unit, bit for bit, up to the ends of the range and past them.
TEST(DecimalTexts, ConvertAsTheCLibraryDoes)
{
    const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    std::vector<std::pair<std::string, std::string>> cases = {
        {"2", "2"},
        {"1,5", "1.5"},
        {"2,25", "2.25"},
        {"2,99", "2.99"},
        {"0,1", "0.1"},
        {"-0", "-0"},
        {"-0,000", "-0.0"},
        {" 3,125 ", "3.125"},
        {"1234567890123456789", "1234567890123456789"},
        {"12345678901234567890", "12345678901234567890"},  // 20 digits: the full conversion
        {"9999999999999999999", "9999999999999999999"},    // the largest on the short way
        {"0,0000000000000000001", "0.0000000000000000001"},
        {"9007199254740993,5", "9007199254740993.5"},
        {"1,9073486328125", "1.9073486328125"},  // 5^19 / 10^13 after the digits: not a double
        {"4503599627370495,5", "4503599627370495.5"},
        {"-123456789,0123456789", "-123456789.0123456789"},
        {"0000000000000000000,5", "0.5"},
        {"1,9999999999999999999999", "1.9999999999999999999999"},  // 2 - 10^-22: 2
        {"3,9999999999999999999999", "3.9999999999999999999999"},
        {"9,99999999999999999999", "9.99999999999999999999"},
        {"1,99999999999999999989157978275144955659",
         "1.99999999999999999989157978275144955659"},                           // near 2 - 2^-63 - 2^-64
        {"1,0000000000000000000542101086242752217003726400434970855712890625",  // 1 + 2^-64: a tie, to even
         "1.0000000000000000000542101086242752217003726400434970855712890625"},
        {"1,0000000000000000000542101086242752217003726400434970855712890626",
         "1.0000000000000000000542101086242752217003726400434970855712890626"},
        {"1e400", "1e400"},
        {"-5,5e400", "-5.5e400"},
        {"1,18973149535723176502e4932", "1.18973149535723176502e4932"},
        {"1,18973149535723176508575932662800702e4932",
         "1.18973149535723176508575932662800702e4932"},  // past the largest
        {"1,18973149535723176508575932662800701e4932", "1.18973149535723176508575932662800701e4932"},
        {"3,36210314311209350626e-4932", "3.36210314311209350626e-4932"},  // the smallest normal
        {"3,6451995318824746025e-4951", "3.6451995318824746025e-4951"},    // the smallest subnormal
        {"1,8225997659412373012e-4951", "1.8225997659412373012e-4951"},    // about half of it
        {"1,82259976594123730126e-4951", "1.82259976594123730126e-4951"},
        {"1e-4950", "1e-4950"},
        {"-2,5e-4940", "-2.5e-4940"},
        {"1e-4960", "1e-4960"},
        {"0e99999", "0e99999"},
        {"123456789012345678901234567890e-40", "123456789012345678901234567890e-40"}};
    // Long texts: many digits, and a halfway point written out in full with more digits after it.
    std::string many = "3," + std::string(3000, '3');
    cases.push_back({many, "3." + many.substr(2)});
    many = "0," + std::string(4000, '0') + "1" + std::string(5000, '9') + "e4000";
    cases.push_back({many, "0." + many.substr(2)});
    const std::string half = "1.0000000000000000000542101086242752217003726400434970855712890625";
    for (const std::string& tail :
         {std::string(), std::string("0"), std::string("00000000000000000000000001"), std::string(12000, '0') + "1"}) {
        std::string text = half + tail;
        cases.push_back({text.replace(1, 1, ","), half + tail});
    }
    for (const auto& [text, cText] : cases) {
        const long double expected = strtold_l(cText.c_str(), nullptr, c);
        const std::optional<kuflomat::Extended> got = kuflomat::convertDecimal(text, ",");
        if (std::isinf(expected)) {
            EXPECT_FALSE(got.has_value()) << text.substr(0, 80);
            continue;
        }
        ASSERT_TRUE(got.has_value()) << text.substr(0, 80);
        EXPECT_TRUE(sameBits(*got, fromLongDouble(expected))) << text.substr(0, 80);
    }
    freelocale(c);
}
#endif

// with a two-byte separator, "1,5" is not a number
TEST(DecimalAcceptsFix, CommaIsNotAnyOtherSeparator)
{
    EXPECT_THROW(textToFloat("1,5", "\u066b"), ConvertError);
}

struct Rejected {
    const char* name;
    std::string text;
    const char* separator;
};

void PrintTo(const Rejected& c, std::ostream* os)
{
    *os << ::testing::PrintToString(c.text);
}

class DecimalRejects : public ::testing::TestWithParam<Rejected> {};

TEST_P(DecimalRejects, RaisesTheConversionError)
{
    const Rejected& c = GetParam();
    try {
        textToFloat(c.text, c.separator);
        FAIL() << "accepted '" << c.text << "'";
    } catch (const ConvertError& e) {
        EXPECT_EQ(std::string(e.what()), "'" + c.text + "' is not a valid floating point value");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, DecimalRejects,
    ::testing::Values(Rejected{"empty", "", ","}, Rejected{"spaces_only", "   ", ","}, Rejected{"letters", "abc", ","},
                      Rejected{"point_under_comma_locale", "1.5", ","},  // a point where the locale expects a comma
                      Rejected{"comma_under_point_locale", "1,5", "."},
                      Rejected{"digit_grouping", "1 000", ","},  // no digit grouping
                      Rejected{"thousands_point", "1.000,5", ","}, Rejected{"plus_alone", "+", ","},
                      Rejected{"minus_alone", "-", ","}, Rejected{"two_signs", "--1", ","},
                      Rejected{"exponent_without_digits", "1e", ","},
                      Rejected{"signed_exponent_without_digits", "1e+", ","},
                      Rejected{"exponent_without_mantissa", "e5", ","}, Rejected{"two_separators", "1,5,", ","},
                      Rejected{"currency_after", "2zł", ","},
                      Rejected{"tab_before", "\t2", ","},  // only spaces are skipped
                      Rejected{"line_break_after", "2\n", ","}, Rejected{"hexadecimal", "0x10", ","},
                      Rejected{"infinity_word", "inf", ","}, Rejected{"nan_word", "nan", ","},
                      Rejected{"beyond_extended_range", "1e5000", ","},  // beyond the extended range
                      Rejected{"control_character",
                               "\x01"
                               "1",
                               ","},  // control characters are letters like any other
                      Rejected{"emoji", "\xF0\x9F\x8D\xBA", ","}),
    [](const ::testing::TestParamInfo<Rejected>& info) { return std::string(info.param.name); });

TEST(DecimalLongTexts, TenThousandDigitsConvertAndTenThousandLettersDoNot)
{
    EXPECT_TRUE(textToFloat("1" + std::string(9999, '0') + "e-9999", ",") == 1);
    EXPECT_THROW(textToFloat(std::string(10000, 'x'), ","), ConvertError);
}

TEST(DecimalReport, TheReportAddsAFullStopAfterLettersOnly)
{
    struct Case {
        const char* message;
        const char* report;
    } cases[] = {
        {"'abc' is not a valid floating point value", "'abc' is not a valid floating point value."},
        {"x.", "x."},
        {"", ""},
        {"a!", "a!"},                     // '!' sorts before '.'
        {"ends with -", "ends with -"},   // just before "."
        {"ends with /", "ends with /."},  // just after
        {"ends with 0", "ends with 0."},
        {"kończy się na ł", "kończy się na ł."},
        {"dzień 50", "dzień 50."},
        {"a ", "a "},        // a space sorts before '.'
        {"'abc'", "'abc'"},  // so does a quote
    };
    for (const Case& c : cases)
        EXPECT_EQ(kuflomat::exceptionReportText(c.message), c.report) << c.message;
}
