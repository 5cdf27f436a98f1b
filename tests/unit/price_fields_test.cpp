// The price texts are converted once per change and kept: a change of the decimal separator must
// convert them anew, and a kept failure must raise what a fresh conversion would.
#include "chance.h"
#include "game.h"
#include "host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct RecordingHost : kuflomat::Host {
    std::vector<std::string> boxes;
    void showMessage(const std::string& text, const std::string&, kuflomat::Icon) override { boxes.push_back(text); }
    void beep() override {}
    void requestEnd() override {}
    void closeMainWindow() override {}
    void openUrl(const std::string&) override {}
    std::int64_t clockSeconds() override { return 0; }
};

constexpr const char* kPriceWarning = "W tym polu można wpisywać tylko liczby i przecinek!!!";

struct PriceFieldsTest : ::testing::Test {
    RecordingHost host;
    kuflomat::SeededDraw dice;
    kuflomat::Game game{host, dice};
    PriceFieldsTest() { game.setDecimalSeparator(","); }
};

TEST_F(PriceFieldsTest, ANewSeparatorReadsTheKeptTextsAnew)
{
    game.setPriceText(1, "1.5");
    ASSERT_EQ(host.boxes, std::vector<std::string>{"'1.5' is not a valid floating point value."});

    game.setDecimalSeparator(".");  // now the text is a price: the day tick reads it
    game.Timer1Timer();
    EXPECT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(game.main.avgPrice, (kuflomat::Extended(25.5f) * kuflomat::kOneThirteenth).toFloat());

    game.setDecimalSeparator(",");  // and no longer
    game.Timer1Timer();
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_EQ(host.boxes[1], kPriceWarning);
}

TEST_F(PriceFieldsTest, AKeptFailureReportsTheTextItWasKeptFor)
{
    game.setPriceText(1, "1,5");
    game.setPriceText(5, "2 zł");  // behind a price below 2: no scan reaches it
    game.setPriceText(6, "");
    EXPECT_TRUE(host.boxes.empty());
    game.setPriceText(1, "2");  // the bargain scan now runs on to Carlsberg, kept as no number
    EXPECT_EQ(host.boxes, std::vector<std::string>{"'2 zł' is not a valid floating point value."});
    game.setPriceText(5, "2,");
    EXPECT_EQ(host.boxes.back(), "'' is not a valid floating point value.");
    EXPECT_EQ(game.main.prices[4], "2,");
}

// The day's sum is kept between changes: every change, and a field made unreadable and mended,
// must show in the next day tick's average.
TEST_F(PriceFieldsTest, TheKeptSumFollowsEveryChange)
{
    game.Timer1Timer();
    EXPECT_EQ(game.main.avgPrice, 2.0f);
    game.setPriceText(13, "15");  // sum 39: the average 3
    game.Timer1Timer();
    EXPECT_EQ(game.main.avgPrice, 3.0f);
    game.setPriceText(7, "x");
    host.boxes.clear();
    game.Timer1Timer();  // the sum stops at Redd's: the average stays
    EXPECT_EQ(host.boxes, std::vector<std::string>{kPriceWarning});
    EXPECT_EQ(game.main.avgPrice, 3.0f);
    game.setPriceText(7, "-11");  // sum 26: the average 2
    game.Timer1Timer();
    EXPECT_EQ(game.main.avgPrice, 2.0f);
}

// Prices a hair's breadth from a threshold, closer than any double comes: the scans must judge
// the extended value itself.
struct NearThreshold {
    const char* name;
    const char* text;
    bool above4, below4, above10, below2;
};

void PrintTo(const NearThreshold& c, std::ostream* os)
{
    *os << c.text;
}

class PriceNearThreshold : public PriceFieldsTest, public ::testing::WithParamInterface<NearThreshold> {};

TEST_P(PriceNearThreshold, ScansJudgeTheExtendedValue)
{
    const NearThreshold& c = GetParam();
    for (int field = 1; field <= 13; ++field)
        game.setPriceText(field, "4");  // on the over-4 and cheap thresholds, below 10, above 2
    game.main.cheapBonusUsed = 1;       // both spent, so that the change alone arms them
    game.main.bargainBonusUsed = 1;

    game.setPriceText(1, c.text);  // the re-arm scans: below 4 arms the cheap bonus, below 2 the bargain
    EXPECT_EQ(game.main.bargainBonusUsed == 0, c.below2);
    EXPECT_EQ(game.main.cheapBonusUsed == 0, c.below4 && !c.below2);

    game.Timer1Timer();  // the over-4 and over-10 scans
    const auto shown = [&](const std::string& text) {
        return std::find(host.boxes.begin(), host.boxes.end(), text) != host.boxes.end();
    };
    EXPECT_EQ(shown("Pogięło Cię z tymi cenami :-)"), c.above4);
    EXPECT_EQ(shown("Czy ty naprawdę myślisz, że ktoś kupi piwo po takiej cenie? Ech..."), c.above10);
}

INSTANTIATE_TEST_SUITE_P(
    Scans, PriceNearThreshold,
    ::testing::Values(NearThreshold{"four", "4", false, false, false, false},
                      NearThreshold{"just_above_four", "4,0000000000000000005", true, false, false, false},
                      NearThreshold{"just_below_four", "3,9999999999999999998", false, true, false, false},
                      NearThreshold{"ten", "10", true, false, false, false},
                      NearThreshold{"just_above_ten", "10,000000000000000001", true, false, true, false},
                      NearThreshold{"two", "2", false, true, false, false},
                      NearThreshold{"just_above_two", "2,0000000000000000003", false, true, false, false},
                      NearThreshold{"just_below_two", "1,9999999999999999999", false, true, false, true},
                      NearThreshold{"beyond_any_double", "1e400", true, false, true, false},
                      NearThreshold{"below_any_double", "-1e400", false, true, false, true},
                      NearThreshold{"smaller_than_any_double", "1e-400", false, true, false, true}),
    [](const ::testing::TestParamInfo<NearThreshold>& info) { return std::string(info.param.name); });

}  // namespace
