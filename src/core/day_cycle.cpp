// The day tick and the two ends of the game.
#include "game.h"

#include "counter.h"
#include "errors.h"
#include "label_text.h"
#include "messages.h"
#include "money.h"

#include <charconv>

namespace kuflomat {
namespace {
constexpr Extended kTakingsFactor = kOneTenth;
constexpr Extended kSecurityFee = 100;
constexpr float kDebtLimit = -1000;
constexpr int kTricksFromDay = 50;
constexpr int kVerdictDay = 365;
constexpr int kBombBeeps = 8;
constexpr int kWinBeeps = 3;
}  // namespace

void Game::Timer1Timer()
{
    handlerEntry([&] {
        // No step ends the tick early; every test reads its fields when it is made.
        // 1.
        try {
            EvaluatePrices();
        } catch (const Exception&) {
            message(kPriceFieldWarning, kAppTitle, Icon::Warning);
        }
        // 2.
        ApplyIncome();
        // 3.
        main.day = nextCount(main.day);
        char dayText[16];
        const char* dayEnd = std::to_chars(dayText, dayText + sizeof dayText, main.day).ptr;
        writeLabel(main.lDnie, {dayText, static_cast<std::size_t>(dayEnd - dayText)});
        // 4.
        if (main.security == 1)
            main.cash.step(-kSecurityFee);
        // The day's figures are final here; no box has opened since the day was counted, so the
        // days are recorded in their order even when ticks nest.
        RecordDay();
        // 5.
        if (main.cash <= kDebtLimit)
            GameOver(Outcome::LostDebt);
        // 6.
        if (main.day >= kTricksFromDay)
            main.tricksEnabled = true;
        // 7.
        if (main.day == kVerdictDay && main.cash > przeciwnik.rivalCash)
            GameWon(Outcome::WonVerdict);
        // 8.
        if (main.day == kVerdictDay && main.cash < przeciwnik.rivalCash)
            GameOver(Outcome::LostVerdict);
        // 9.
        if (tips.bombPlanted != 0) {
            for (int i = 0; i < kBombBeeps; ++i)
                host_.beep();
            message(kBombExplosion);
            GameWon(Outcome::WonBomb);
        }
        // 10.
        ShowCash();
    });
}

void Game::ApplyIncome() noexcept
{
    // Popularity (0..100) times a float is exact in a double, so only the factor needs extended
    // precision.
    const double popularityTimesAverage = static_cast<double>(main.fame.progress()) * main.avgPrice;
    main.income = storeMoney(popularityTimesAverage * kTakingsFactor);
    main.cash.step(main.income);
}

void Game::RecordDay()
{
    course.record(
        {main.day, main.cash, main.fame.progress(), przeciwnik.rivalCash, przeciwnik.popularnosc_drabul.progress()});
}

void Game::RecordVerdict(Outcome outcome)
{
    if (verdictRecorded_)
        return;
    verdictRecorded_ = true;
    host_.recordResult({host_.clockSeconds(), outcome, main.day, main.cash, przeciwnik.rivalCash});
}

void Game::GameOver(Outcome outcome)
{
    RecordVerdict(outcome);
    message(kGameOverText, kGameOverCaption);
    host_.requestEnd();
}

void Game::GameWon(Outcome outcome)
{
    RecordVerdict(outcome);
    message(kGameWonText, kGameWonCaption);
    for (int i = 0; i < kWinBeeps; ++i)
        host_.beep();
    host_.closeMainWindow();
}

}  // namespace kuflomat
