// The course of a game and its verdict, as a scripted game leaves them.
#include "game.h"
#include "game_timers.h"
#include "money_set_up.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace kuflomat {
namespace {

constexpr std::int64_t kClock = 1766329200;  // 2025-12-21 15:00 UTC

class RecordingHost : public Host {
public:
    void showMessage(const std::string& text, const std::string&, Icon) override
    {
        boxes.push_back(text);
        if (whileBoxOpen) {
            const auto nested = std::move(whileBoxOpen);
            nested();
        }
    }
    void beep() override {}
    void requestEnd() override { ended = true; }
    void closeMainWindow() override { ended = true; }
    void openUrl(const std::string&) override {}
    std::int64_t clockSeconds() override { return kClock; }
    void recordResult(const GameResult& result) override { results.push_back(result); }

    std::vector<std::string> boxes;
    std::vector<GameResult> results;
    std::function<void()> whileBoxOpen;  // runs once, inside the next box
    bool ended = false;
};

// Every draw 50: a quiet life event (50 % 26 + 1 = 25) and a police check that catches (50 % 5).
class FixedDraw : public DrawSource {
public:
    std::int32_t draw(std::int64_t) override { return 50; }
};

struct ScriptedGame : ::testing::Test {
    RecordingHost host;
    FixedDraw dice;
    Game game{host, dice};

    // One game day as the clock plays it: the rival's four seconds, then the day's close.
    void playDay()
    {
        for (int second = 0; second < 4; ++second)
            tick(game, TimerId::PrzeciwnikTimer1);
        tick(game, TimerId::Timer1);
    }
};

TEST_F(ScriptedGame, AWholeGameBehindTheRivalIsRecordedDayByDayAndLostOnDay365)
{
    // At the start prices of 2 and popularity 20 bring exactly 4 zł a day, and nothing changes
    // the popularity of either shop.
    Money rivalCash;
    for (int day = 2; day <= 365; ++day)
        playDay();

    const std::vector<DayRecord>& days = game.course.days();
    ASSERT_EQ(days.size(), 365u);
    for (int day = 1; day <= 365; ++day) {
        const DayRecord& record = days[static_cast<std::size_t>(day - 1)];
        EXPECT_EQ(record, (DayRecord{day, 1000.0f + 4.0f * static_cast<float>(day - 1), 20, rivalCash.value(), 10}))
            << "day " << day;
        for (int second = 0; second < 4; ++second)
            rivalCash.step(32.87);
    }
    ASSERT_EQ(host.results.size(), 1u);
    EXPECT_EQ(host.results[0], (GameResult{kClock, Outcome::LostVerdict, 365, 2456.0f, days.back().rivalCash}));
    EXPECT_TRUE(host.ended);
}

TEST_F(ScriptedGame, OnlyTheFirstVerdictOfAGameIsRecorded)
{
    struct Case {
        const char* what;
        std::function<void(Game&)> setUp;
        Outcome recorded;
    };
    const Case cases[] = {
        {"debt on the day of the verdict, behind the rival",
         [](Game& g) {
             g.main.day = 364;
             setUpMoney(g.main.cash, -1500);
             setUpMoney(g.przeciwnik.rivalCash, 10);
         },
         Outcome::LostDebt},
        {"the bomb on the day of a won verdict",
         [](Game& g) {
             g.main.day = 364;
             setUpMoney(g.main.cash, 5000);
             g.tips.bombPlanted = 1;
         },
         Outcome::WonVerdict},
        {"the bomb on an ordinary day",
         [](Game& g) {
             g.main.day = 100;
             g.tips.bombPlanted = 1;
         },
         Outcome::WonBomb},
    };
    for (const Case& c : cases) {
        RecordingHost caseHost;
        Game caseGame(caseHost, dice);
        c.setUp(caseGame);
        tick(caseGame, TimerId::Timer1);
        // A second day tick while the end's box is open decides nothing new.
        tick(caseGame, TimerId::Timer1);
        ASSERT_EQ(caseHost.results.size(), 1u) << c.what;
        EXPECT_EQ(caseHost.results[0].outcome, c.recorded) << c.what;
        EXPECT_EQ(caseHost.results[0].day, caseGame.course.days()[1].day) << c.what;
        EXPECT_EQ(caseHost.results[0].cash, caseGame.course.days()[1].cash) << c.what;
    }
}

TEST_F(ScriptedGame, TheThirdPoliceCatchIsRecordedAsLostToThePolice)
{
    game.main.policeCatches = 2;
    game.reklama.sellToMinors = true;
    setUpMoney(game.main.cash, 1234);
    setUpMoney(game.przeciwnik.rivalCash, 99);
    tick(game, TimerId::Timer2);
    ASSERT_EQ(host.results.size(), 1u);
    EXPECT_EQ(host.results[0], (GameResult{kClock, Outcome::LostPolice, 1, 1234.0f, 99.0f}));
}

TEST_F(ScriptedGame, ADayTickInsideAnOpenBoxIsRecordedInTheOrderOfTheDays)
{
    game.setPriceText(1, "5");  // over 4: the next day tick warns, and the warning waits
    host.whileBoxOpen = [&] { tick(game, TimerId::Timer1); };
    tick(game, TimerId::Timer1);
    const std::vector<DayRecord>& days = game.course.days();
    ASSERT_EQ(days.size(), 3u);
    EXPECT_EQ(days[1].day, 2);
    EXPECT_EQ(days[2].day, 3);
}

TEST(GameCourse, ALongGameKeepsItsWholeCourseAtHalfTheDetailEachTimeItFills)
{
    GameCourse course;
    const int lastDay = 5000;
    for (int day = 1; day <= lastDay; ++day)
        course.record({day, static_cast<float>(day), 0, 0, 0});
    const std::vector<DayRecord>& days = course.days();
    ASSERT_LE(days.size(), GameCourse::kCapacity);
    ASSERT_GE(days.size(), GameCourse::kCapacity / 2);
    EXPECT_EQ(days.front().day, 1);
    // Evenly spaced from the first day on, up to the last stride before the end.
    const int stride = days[1].day - days[0].day;
    EXPECT_EQ(stride, 8);  // 5000 days in at most 1024 points
    for (std::size_t i = 1; i < days.size(); ++i)
        EXPECT_EQ(days[i].day - days[i - 1].day, stride) << i;
    EXPECT_GT(days.back().day, lastDay - stride);
}

}  // namespace
}  // namespace kuflomat
