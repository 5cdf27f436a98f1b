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
        // A price that does not convert costs this tick its price rules, not the day.
        // Its warning opens once the failure is let go, so that the ticks nested in the warning's
        // box keep none of them.
        bool pricesRead = true;
        try {
            EvaluatePrices();
        } catch (const Exception&) {
            pricesRead = false;
        }
        if (!pricesRead)
            message(kPriceFieldWarning, kAppTitle, Icon::Warning);
        ApplyIncome();
        // The day counts on, and its label shows it at once.
        main.day = nextCount(main.day);
        char dayText[16];
        const char* dayEnd = std::to_chars(dayText, dayText + sizeof dayText, main.day).ptr;
        writeLabel(main.lDnie, {dayText, static_cast<std::size_t>(dayEnd - dayText)});
        // The guards are paid every day they are hired, also into debt.
        if (main.security == 1)
            main.cash.step(-kSecurityFee);
        // The day's figures are final here; no box has opened since the day was counted, so the
        // days are recorded in their order even when ticks nest.
        RecordDay();
        // Too deep in debt: lost. The tick still runs its remaining tests.
        if (main.cash <= kDebtLimit)
            GameOver(Outcome::LostDebt);
        // From day 50 the tricks dialog opens, and attacks count.
        if (main.day >= kTricksFromDay)
            main.tricksEnabled = true;
        // The verdict on its day: richer than the rival wins, poorer loses, equal goes on.
        if (main.day == kVerdictDay && main.cash > przeciwnik.rivalCash)
            GameWon(Outcome::WonVerdict);
        if (main.day == kVerdictDay && main.cash < przeciwnik.rivalCash)
            GameOver(Outcome::LostVerdict);
        // A bomb bought since the last tick goes off now and wins.
        if (tips.bombPlanted != 0) {
            for (int i = 0; i < kBombBeeps; ++i)
                host_.beep();
            message(kBombExplosion);
            GameWon(Outcome::WonBomb);
        }
        // The cash label catches up with the income, the guards and the day's messages.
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
