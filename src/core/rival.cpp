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
        przeciwnik.rivalCash.step(kRivalEarnings);
        writeMoneyText(przeciwnik.lKasa_drabul, przeciwnik.rivalCash, decimalSeparator_);
    });
}

}  // namespace kuflomat
