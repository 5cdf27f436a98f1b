// Creation of the game state, the shared helpers, and the main window's plain handlers.
#include "game.h"

#include "constants.h"
#include "messages.h"
#include "money.h"

namespace kuflomat {

Game::Game(Host& host, DrawSource& dice) : host_(host), dice_(dice)
{
    // Windows are created in this order: main, advertising, options, About, help, rival, tricks,
    // premises; only three of them have creation handlers that set state.
    MainFormCreate();
    TipsFormCreate();
    LokalFormCreate();
    RecordDay();  // the start, before the first day's close
}

void Game::MainFormCreate()
{
    main.cash.step(1000);  // from the zeroed 0: exactly 1000
    main.warnedAbove4 = 0;
    main.warnedAbove10 = 0;
    main.eventRoll = 0;
    main.day = 1;
    main.policeCatches = 0;
    main.security = 0;
    main.cheapBonusUsed = 1;
    main.bargainBonusUsed = 1;
}

void Game::TipsFormCreate()
{
    tips.bombPlanted = 0;
}

void Game::LokalFormCreate()
{
    lokal.stage = 1;
}

void Game::message(const std::string& text, const std::string& caption, Icon icon)
{
    messages.record({main.day, caption, text});
    host_.stateChanged();  // the box opens over a screen that shows every change made so far
    host_.showMessage(text, caption, icon);
}

void Game::message(const std::string& text)
{
    message(text, kAppTitle, Icon::Information);
}

void Game::reportException(const std::string& report)
{
    message(report, kAppTitle, Icon::Stop);
}

void Game::setDecimalSeparator(const std::string& separator)
{
    if (separator == decimalSeparator_)
        return;
    decimalSeparator_ = separator;
    main.prices.reconvert(decimalSeparator_);
}

int Game::Roll(int n)
{
    return kuflomat::Roll(n, host_, dice_);
}

void Game::Zakocz1Click()
{
    handlerEntry([&] { host_.requestEnd(); });
}

void Game::OdwiedwInternecie1Click()
{
    handlerEntry([&] { host_.openUrl(kMakerUrl); });
}

void Game::FormClose()
{
    // The main window is freed on closing, and closing the main window ends the application.
    handlerEntry([&] { host_.requestEnd(); });
}

void Game::AboutLabel6Click()
{
    handlerEntry([&] { host_.openUrl(kMakerUrl); });
}

}  // namespace kuflomat
