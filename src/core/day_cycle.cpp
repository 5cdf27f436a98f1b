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
        // 5.
        if (main.cash <= kDebtLimit)
            GameOver();
        // 6.
        if (main.day >= kTricksFromDay)
            main.tricksEnabled = true;
        // 7.
        if (main.day == kVerdictDay && main.cash > przeciwnik.rivalCash)
            GameWon();
        // 8.
        if (main.day == kVerdictDay && main.cash < przeciwnik.rivalCash)
            GameOver();
        // 9.
        if (tips.bombPlanted != 0) {
            for (int i = 0; i < kBombBeeps; ++i)
                host_.beep();
            message(kBombExplosion);
            GameWon();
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

void Game::GameOver()
{
    message(kGameOverText, kGameOverCaption);
    host_.requestEnd();
}

void Game::GameWon()
{
    message(kGameWonText, kGameWonCaption);
    for (int i = 0; i < kWinBeeps; ++i)
        host_.beep();
    host_.closeMainWindow();
}

}  // namespace kuflomat
