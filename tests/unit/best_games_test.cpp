// The best-games list: its ranking, and its text read strictly.
#include "best_games.h"

#include <gtest/gtest.h>

#include <string>

namespace kuflomat {
namespace {

// The parameters put outcome and cash first, since those decide most rankings, while the braces
// follow the field order of GameResult, which is also the order on a line of the text: end time,
// outcome, day, cash, rival's cash.
GameResult result(Outcome outcome, float cash, std::int64_t endedAt = 1766329200, int day = 365,
                  float rivalCash = 4999.5f)
{
    return {endedAt, outcome, day, cash, rivalCash};
}

// Games go in one by one through add(), so the order that comes out is the list's ranking and not
// the order of the braces.
BestGames listOf(std::initializer_list<GameResult> games)
{
    BestGames list;
    for (const GameResult& game : games)
        list.add(game);
    return list;
}

// The games stand in rank order, wins by cash and then losses by cash, and every number is spelled
// as formatBestGames spells it. Both matter: a test below expects this very text back, byte for
// byte.
const std::string kFine = "kuflomat-best-games 1\n"
                          "1766329200 won-verdict 365 5000 4999.5\n"
                          "1766329300 won-bomb 120 -3.81469732246842E-7 2861.69018554688\n"
                          "1766331000 lost-police 87 990.099975585938 98.6100006103516\n"
                          "0 lost-debt 1 -1003.20001220703 3.40282346638529E38\n"
                          "end 4\n";

// The lost game with 90000 lands below the win with 10, so the outcome counts before the cash. The
// two wins with 5000 are told apart by their end times, 1 before 3.
TEST(BestGames, WinsComeBeforeLossesThenMoreCashThenTheEarlierGame)
{
    const BestGames list = listOf({
        result(Outcome::LostVerdict, 90000, 1),
        result(Outcome::WonBomb, 10, 2),
        result(Outcome::WonVerdict, 5000, 3),
        result(Outcome::LostDebt, -1000, 4),
        result(Outcome::WonVerdict, 5000, 1),
    });
    const std::vector<GameResult>& games = list.games();
    ASSERT_EQ(games.size(), 5u);
    EXPECT_EQ(games[0], result(Outcome::WonVerdict, 5000, 1));
    EXPECT_EQ(games[1], result(Outcome::WonVerdict, 5000, 3));
    EXPECT_EQ(games[2], result(Outcome::WonBomb, 10, 2));
    EXPECT_EQ(games[3], result(Outcome::LostVerdict, 90000, 1));
    EXPECT_EQ(games[4], result(Outcome::LostDebt, -1000, 4));
}

// add() returns the place counted from 0, or nullopt when the game ranks too low for a full list.
// The filling games differ only in their rising end times, so each one goes to the bottom, at
// place i.
TEST(BestGames, AGameIsToldItsPlaceAndTheWorstLeaveAFullList)
{
    BestGames list;
    for (std::size_t i = 0; i < kBestGamesKept; ++i)
        ASSERT_EQ(list.add(result(Outcome::LostDebt, -1000, static_cast<std::int64_t>(i))), i);
    // An equal game ends later, so it ranks below every kept one.
    EXPECT_EQ(list.add(result(Outcome::LostDebt, -1000, 5000)), std::nullopt);
    EXPECT_EQ(list.games().size(), kBestGamesKept);
    // Each of these two goes to the top and pushes one game off the bottom: -999 beats -1000, then
    // a win beats every loss even with -5000.
    EXPECT_EQ(list.add(result(Outcome::LostDebt, -999, 6000)), 0u);
    EXPECT_EQ(list.add(result(Outcome::WonBomb, -5000, 7000)), 0u);
    EXPECT_EQ(list.games().size(), kBestGamesKept);
    // The filling games had the end times 0 to kBestGamesKept - 1. The last two are gone, so if
    // ten were kept, 9 and 8 would have left and 7 would be at the bottom.
    EXPECT_EQ(list.games().back(), result(Outcome::LostDebt, -1000, static_cast<std::int64_t>(kBestGamesKept - 3)));
}

TEST(BestGames, AListReadsBackAsItWasWritten)
{
    const ParsedBestGames parsed = parseBestGames(kFine);
    ASSERT_EQ(parsed.reading, ListReading::Fine);
    ASSERT_EQ(parsed.list.games().size(), 4u);
    // Compared exactly: the decimal digits of the text must lead back to the same float, with no
    // tolerance.
    EXPECT_EQ(parsed.list.games()[1],
              (GameResult{1766329300, Outcome::WonBomb, 120, -3.81469732246842E-7f, 2861.69018554688f}));
    EXPECT_EQ(formatBestGames(parsed.list), kFine);

    // A list without games is a valid text too, so only the reading tells it from a failed one,
    // which also comes with no games.
    const ParsedBestGames empty = parseBestGames(formatBestGames(BestGames{}));
    EXPECT_EQ(empty.reading, ListReading::Fine);
    EXPECT_TRUE(empty.list.games().empty());
}

TEST(BestGames, AListCutAnywhereIsNeverTakenForAShorterOne)
{
    // Length 0 is the empty text, and the last length lacks nothing but the final line break; both
    // count as damaged, as does a cut between two games, which loses the end line.
    for (std::size_t length = 0; length < kFine.size(); ++length) {
        const ParsedBestGames parsed = parseBestGames(std::string_view(kFine).substr(0, length));
        EXPECT_EQ(parsed.reading, ListReading::Damaged) << "cut after " << length << " bytes";
        EXPECT_TRUE(parsed.list.games().empty());
    }
}

TEST(BestGames, ATextOutOfItsFormIsNotRead)
{
    const std::string game = "1766329200 won-verdict 365 5000 4999.5\n";
    // The default end line counts one game, so a case with another number of game lines has to
    // pass its own.
    const auto list = [](const std::string& lines, const std::string& end = "end 1\n") {
        return "kuflomat-best-games 1\n" + lines + end;
    };
    struct Case {
        std::string text;
        ListReading reading;
    };
    // A higher version is reported as newer whatever follows it, but a version number too large to
    // hold is damage. Values must be spelled as the writer would: 5000.0 and 5e3 both mean 5000
    // and are still refused. The texts with zero bytes give their length, as std::string would
    // otherwise stop at the first zero, and "\x7f" stands apart because the E and F after it would
    // be taken as hex digits.
    const Case cases[] = {
        {"kuflomat-best-games 2\nanything at all", ListReading::Newer},
        {"kuflomat-best-games 99999999999999999999\n", ListReading::Damaged},
        {"kuflomat-best-games 0\nend 0\n", ListReading::Damaged},
        {"kuflomat-best-games 01\nend 0\n", ListReading::Damaged},
        {"kuflomat-best-games 1 \nend 0\n", ListReading::Damaged},
        {"Kuflomat-best-games 1\nend 0\n", ListReading::Damaged},
        {"kuflomat-best-games 1\r\nend 0\r\n", ListReading::Damaged},
        {"\xef\xbb\xbfkuflomat-best-games 1\nend 0\n", ListReading::Damaged},
        {std::string("\x7f"
                     "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\n",
                     17),
         ListReading::Damaged},
        {std::string("kuflomat-best-games 1\n\0\nend 1\n", 30), ListReading::Damaged},
        {list(game), ListReading::Fine},
        {list(game, "end 2\n"), ListReading::Damaged},
        {list(game, "end 01\n"), ListReading::Damaged},
        {list(game, "end 1\nend 1\n"), ListReading::Damaged},
        {list(game, "end 1\n\n"), ListReading::Damaged},
        {list(game + "\n", "end 2\n"), ListReading::Damaged},
        {list("1766329200  won-verdict 365 5000 4999.5\n"), ListReading::Damaged},
        {list("1766329200 won-verdict 365 5000 4999.5 \n"), ListReading::Damaged},
        {list("1766329200 won-verdict 365 5000\n"), ListReading::Damaged},
        {list("1766329200 won 365 5000 4999.5\n"), ListReading::Damaged},
        {list("-1766329200 won-verdict 365 5000 4999.5\n"), ListReading::Damaged},
        {list("+1766329200 won-verdict 365 5000 4999.5\n"), ListReading::Damaged},
        {list("99999999999999999999 won-verdict 365 5000 4999.5\n"), ListReading::Damaged},
        {list("1766329200 won-verdict 0 5000 4999.5\n"), ListReading::Damaged},
        {list("1766329200 won-verdict 365 5000.0 4999.5\n"), ListReading::Damaged},
        {list("1766329200 won-verdict 365 5e3 4999.5\n"), ListReading::Damaged},
        {list("1766329200 won-verdict 365 5000 4999,5\n"), ListReading::Damaged},
        {list("1766329200 won-verdict 365 INF 4999.5\n"), ListReading::Damaged},
        {list("1766329200 won-verdict 365 5000 1E39\n"), ListReading::Damaged},
        {list("1766329200 won-verdict 365 0.1 4999.5\n"), ListReading::Damaged},    // no float reads back so
        {list("1 lost-debt 5 -1000 0\n" + game, "end 2\n"), ListReading::Damaged},  // out of rank order
        {list(game + game, "end 2\n"), ListReading::Fine},
    };
    for (const Case& c : cases) {
        const ParsedBestGames parsed = parseBestGames(c.text);
        EXPECT_EQ(parsed.reading, c.reading) << c.text;
        // Newer is included here: its games are not handed out either.
        if (c.reading != ListReading::Fine) {
            EXPECT_TRUE(parsed.list.games().empty()) << c.text;
        }
    }
}

TEST(BestGames, ATextOverTheLimitIsNotReadEvenWhenItIsAList)
{
    // The header plus kBestGamesLimit spaces is over the limit by the header's length. It has no
    // end line either, so TooLarge instead of Damaged shows that the size decides first.
    std::string text = "kuflomat-best-games 1\n";
    text.append(kBestGamesLimit, ' ');
    EXPECT_EQ(parseBestGames(text).reading, ListReading::TooLarge);
    // The kept games' list itself stays far below it.
    BestGames full;
    // Chosen for long lines: a 19-digit end time, a ten-digit day, and negative floats at the ends
    // of the normal range, with many digits and an exponent.
    for (std::size_t i = 0; i < kBestGamesKept; ++i)
        full.add(result(Outcome::LostDebt, -1.17549435e-38f, 1LL << 62, 1000000000, -3.40282347e38f));
    const std::string written = formatBestGames(full);
    EXPECT_LT(written.size(), kBestGamesLimit / 8);
    EXPECT_EQ(parseBestGames(written).reading, ListReading::Fine);
}

}  // namespace
}  // namespace kuflomat
