// The rival's earnings: the rival window's one-second tick.
#include "game.h"

#include "money.h"

namespace kuflomat {
namespace {
constexpr double kRivalEarnings = 32.87;  // a double constant, widened
}

void Game::PrzeciwnikTimer1Timer()
{
    handlerEntry([&] {
        przeciwnik.rivalCash = moneyStep(przeciwnik.rivalCash, kRivalEarnings);
        przeciwnik.lKasa_drabul = moneyText(przeciwnik.rivalCash, decimalSeparator);
    });
}

}  // namespace kuflomat
