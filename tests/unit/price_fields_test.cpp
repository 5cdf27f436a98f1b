// The price texts are converted once per change and kept: a change of the decimal separator must
// convert them anew, and a kept failure must raise what a fresh conversion would.
#include "chance.h"
#include "game.h"
#include "host.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(game.main.avgPrice, static_cast<float>(static_cast<float>(25.5L) * (1.0L / 13)));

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

}  // namespace
