// The decimal conversion of price texts.
#include "decimal.h"
#include "errors.h"

#include <gtest/gtest.h>

#include <string>

using kuflomat::ConvertError;
using kuflomat::textToFloat;

struct Accepted {
    const char* text;
    const char* separator;
    long double value;
};

class DecimalAccepts : public ::testing::TestWithParam<Accepted> {};

TEST_P(DecimalAccepts, GivesTheNearestExtendedValue)
{
    const Accepted& c = GetParam();
    EXPECT_EQ(textToFloat(c.text, c.separator), c.value) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, DecimalAccepts,
    ::testing::Values(
        Accepted{"2", ",", 2},
        Accepted{"1,5", ",", 1.5L},
        Accepted{"1.5", ".", 1.5L},
        Accepted{"  3  ", ",", 3},
        Accepted{"+4", ",", 4},
        Accepted{"-100", ",", -100},
        Accepted{",5", ",", 0.5L},
        Accepted{"5,", ",", 5},
        Accepted{",", ",", 0},       // the separator alone is a number
        Accepted{"-,", ",", 0},
        Accepted{"1e3", ",", 1000},
        Accepted{"1E+3", ",", 1000},
        Accepted{"25e-1", ",", 2.5L},
        Accepted{"1,5E2", ",", 150},
        Accepted{"0,1", ",", 0.1L},  // rounded once, to extended precision
        Accepted{"9,9", ",", 9.9L},
        Accepted{"007", ",", 7},
        Accepted{"1e-5000", ",", 0},  // underflow is not out of range
        Accepted{"1\u066b5", "\u066b", 1.5L}));

// with a two-byte separator, "1,5" is not a number
TEST(DecimalAcceptsFix, CommaIsNotAnyOtherSeparator)
{
    EXPECT_THROW(textToFloat("1,5", "\u066b"), ConvertError);
}

struct Rejected {
    std::string text;
    const char* separator;
};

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
    ::testing::Values(
        Rejected{"", ","},
        Rejected{"   ", ","},
        Rejected{"abc", ","},
        Rejected{"1.5", ","},       // a point where the locale expects a comma
        Rejected{"1,5", "."},
        Rejected{"1 000", ","},      // no digit grouping
        Rejected{"1.000,5", ","},
        Rejected{"+", ","},
        Rejected{"-", ","},
        Rejected{"--1", ","},
        Rejected{"1e", ","},
        Rejected{"1e+", ","},
        Rejected{"e5", ","},
        Rejected{"1,5,", ","},
        Rejected{"2zł", ","},
        Rejected{"\t2", ","},        // only spaces are skipped
        Rejected{"2\n", ","},
        Rejected{"0x10", ","},
        Rejected{"inf", ","},
        Rejected{"nan", ","},
        Rejected{"1e5000", ","},     // beyond the extended range
        Rejected{"\x01" "1", ","},     // control characters are letters like any other
        Rejected{"\xF0\x9F\x8D\xBA", ","}));  // an emoji

TEST(DecimalLongTexts, TenThousandDigitsConvertAndTenThousandLettersDoNot)
{
    EXPECT_EQ(textToFloat("1" + std::string(9999, '0') + "e-9999", ","), 1);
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
        {"a!", "a!"},          // '!' sorts before '.'
        {"ends with -", "ends with -"},    // just before "."
        {"ends with /", "ends with /."},   // just after
        {"ends with 0", "ends with 0."},
        {"kończy się na ł", "kończy się na ł."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kuflomat::exceptionReportText(c.message), c.report) << c.message;
}
