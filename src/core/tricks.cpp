// The tricks dialog: tricks against the rival, and the bomb.
#include "game.h"

#include "messages.h"
#include "money.h"
#include "tricks.h"

namespace kuflomat {
namespace {

const Trick* trickFor(int button)
{
    for (const Trick& trick : kTricks)
        if (trick.button == button)
            return &trick;
    return nullptr;
}

}  // namespace

bool isTrickButton(int button)
{
    return trickFor(button) != nullptr;
}

void Game::TipsButtonClick(int button)
{
    handlerEntry([&] {
        const Trick* trick = trickFor(button);
        if (trick == nullptr)
            return;
        if (trick->plantsBomb) {
            // Paid again on every press, also before the day tick has let the first one off.
            if (main.cash >= static_cast<double>(trick->price)) {
                main.cash.step(-trick->price);
                ShowCash();
                tips.bombPlanted = 1;
            } else {
                message(kNotEnoughCash);
            }
            return;
        }
        // Bought whatever the cash, also into debt; the rival's window shows its loss at its next tick.
        przeciwnik.rivalCash.step(-trick->rivalLoss);
        przeciwnik.popularnosc_drabul.add(-trick->rivalPopularity);
        main.cash.step(-trick->price);
        ShowCash();
    });
}

}  // namespace kuflomat
