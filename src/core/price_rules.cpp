// The price rules: the average price, the over-price warnings, the cheap-price bonuses and their
// re-arming by the player's changes.
#include "game.h"

#include "messages.h"
#include "money.h"

namespace kuflomat {

void Game::setPriceText(int field, const std::string& text)
{
    main.prices.setText(field, text, decimalSeparator_);
    EditChange();
}

void Game::EditChange()
{
    handlerEntry([&] {
        RearmCheapBonus();
        RearmBargainBonus();
    });
}

void Game::EvaluatePrices()
{
    // The sum, left to right, in extended precision (kept by the fields since their last change).
    const Extended sum = main.prices.sum();
    // The mean, stored as a float twice over.
    main.avgPrice = storeMoney(sum);
    main.avgPrice = storeMoney(main.avgPrice * kOneThirteenth);
    // Each warning costs popularity once a game. Its flag is set only after its box has closed,
    // so a day tick nested inside the box warns again.
    if (main.warnedAbove4 == 0 && somePriceAbove(4)) {
        message(kOverFourWarning);
        main.fame.add(-3);
        main.warnedAbove4 = 1;
    }
    if (main.warnedAbove10 == 0 && somePriceAbove(10)) {
        message(kOverTenWarning);
        main.fame.add(-10);
        main.warnedAbove10 = 1;
    }
    // The bonuses for cheap prices: each once, until the player's next change re-arms it.
    CheckCheapPrices();
    CheckBargainPrices();
}

void Game::CheckCheapPrices()
{
    if (main.cheapBonusUsed == 0 && somePriceBelow(4)) {
        main.fame.add(+1);
        main.cheapBonusUsed = 1;
    }
}

void Game::CheckBargainPrices()
{
    if (main.bargainBonusUsed == 0 && somePriceBelow(2)) {
        if (everyPriceBelow(2)) {
            // The reward for a whole price list below 2, in place of the +2.
            message(kAllBargainReward);
            main.fame.add(+5);
        } else {
            main.fame.add(+2);
        }
        main.bargainBonusUsed = 1;
    }
}

void Game::RearmCheapBonus()
{
    if (somePriceBelow(4))
        main.cheapBonusUsed = 0;
}

void Game::RearmBargainBonus()
{
    if (somePriceBelow(2)) {
        main.bargainBonusUsed = 0;
        main.cheapBonusUsed = 1;
    }
}

}  // namespace kuflomat
