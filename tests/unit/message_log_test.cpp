// The record of the boxes a game shows: what the player read, on which day, in order.
#include "game.h"
#include "game_timers.h"
#include "messages.h"
#include "money_set_up.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kuflomat {
namespace {

class NestingHost : public Host {
public:
    void showMessage(const std::string&, const std::string&, Icon) override
    {
        if (whileBoxOpen) {
            const auto nested = std::move(whileBoxOpen);
            nested();
        }
    }
    void beep() override {}
    void requestEnd() override {}
    void closeMainWindow() override {}
    void openUrl(const std::string&) override {}
    std::int64_t clockSeconds() override { return 0; }

    std::function<void()> whileBoxOpen;  // runs once, inside the next box
};

// Every draw 50: a quiet life event and a police check that catches.
class FixedDraw : public DrawSource {
public:
    std::int32_t draw(std::int64_t) override { return 50; }
};

TEST(MessageLog, EveryBoxIsRecordedWithItsDayCaptionAndWholeTextInTheOrderItOpened)
{
    NestingHost host;
    FixedDraw dice;
    Game game(host, dice);
    EXPECT_TRUE(game.messages.messages().empty());

    game.setPriceText(1, "5");  // over 4: the day tick warns
    game.main.day = 41;
    game.reklama.sellToMinors = true;
    // The police catch opens while the warning is still open: the nested box comes second.
    host.whileBoxOpen = [&] { tick(game, TimerId::Timer2); };
    tick(game, TimerId::Timer1);
    game.setPriceText(2, "x");  // no number: the conversion's report, then the day tick's warning
    tick(game, TimerId::Timer1);

    const std::vector<ShownMessage> expected = {
        {41, kAppTitle, kOverFourWarning},
        {41, kAppTitle, kFirstCatch},
        {42, kAppTitle, "'x' is not a valid floating point value."},
        {42, kAppTitle, kPriceFieldWarning},
    };
    ASSERT_EQ(game.messages.messages().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(game.messages.messages()[i], expected[i]) << i;
    EXPECT_EQ(game.messages.shownCount(), expected.size());
}

TEST(MessageLog, TheEndOfAGameIsRecordedUnderItsOwnCaption)
{
    NestingHost host;
    FixedDraw dice;
    Game game(host, dice);
    game.main.day = 364;
    setUpMoney(game.main.cash, -1500);
    tick(game, TimerId::Timer1);
    ASSERT_FALSE(game.messages.messages().empty());
    EXPECT_EQ(game.messages.messages().back(), (ShownMessage{365, kGameOverCaption, kGameOverText}));
}

TEST(MessageLog, AnEndlessSittingKeepsTheNewestBoxesAndCountsThemAll)
{
    MessageLog log;
    const std::size_t shown = MessageLog::kCapacity + 5;
    for (std::size_t i = 0; i < shown; ++i)
        log.record({static_cast<int>(i), "c", std::to_string(i)});
    ASSERT_EQ(log.messages().size(), MessageLog::kCapacity);
    EXPECT_EQ(log.messages().front().text, "5");
    EXPECT_EQ(log.messages().back().text, std::to_string(shown - 1));
    EXPECT_EQ(log.shownCount(), shown);
}

TEST(MessageLog, LongReportsKeepABoundedTextAndTheNewestWhole)
{
    MessageLog log;
    const std::string report(100'000, 'x');
    for (int i = 0; i < 1000; ++i)
        log.record({i, "c", report});
    std::size_t kept = 0;
    for (const ShownMessage& message : log.messages())
        kept += message.caption.size() + message.text.size();
    EXPECT_LE(kept, MessageLog::kTextCapacity);
    EXPECT_GT(kept, MessageLog::kTextCapacity - report.size() - 1);
    EXPECT_EQ(log.messages().back().day, 999);
    EXPECT_EQ(log.shownCount(), 1000u);

    log.record({1000, "c", std::string(MessageLog::kTextCapacity + 1, 'y')});
    ASSERT_EQ(log.messages().size(), 1u);
    EXPECT_EQ(log.messages().back().day, 1000);
}

}  // namespace
}  // namespace kuflomat
