// The premises dialog: expanding the shop and hiring the guards.
#include "game.h"

#include "counter.h"
#include "money.h"

namespace kuflomat {
namespace {
constexpr Extended kExpansionPrice = 4000;
constexpr int kSecondStagePopularity = 25;
constexpr int kThirdStagePopularity = 18;
}  // namespace

void Game::LokalButton1Click()
{
    handlerEntry([&] {
        // Each press is a stage further; only the second and the third show a new shop.
        lokal.stage = nextCount(lokal.stage);
        if (lokal.stage == 2) {
            lokal.sklep1Visible = false;
            lokal.sklep2Visible = true;
            lokal.sklep3Visible = false;
            main.fame.add(kSecondStagePopularity);
        }
        if (lokal.stage == 3) {
            lokal.sklep2Visible = false;
            lokal.sklep3Visible = true;
            main.fame.add(kThirdStagePopularity);
        }
        // Every press is paid, also past the last stage, which shows nothing new.
        main.cash.step(-kExpansionPrice);
        ShowCash();
    });
}

void Game::LokalButton2Click()
{
    // Paid by the day tick, 100 zł a day.
    handlerEntry([&] { main.security = 1; });
}

void Game::LokalButton3Click()
{
    handlerEntry([&] { main.security = 0; });
}

}  // namespace kuflomat
