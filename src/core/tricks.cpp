// The tricks dialog: tricks against the rival, and the bomb.
#include "game.h"

#include "messages.h"
#include "money.h"

#include <array>

namespace kuflomat {
namespace {

struct Trick {
    int button;
    double price;      // the player's cash
    double rivalLoss;  // the rival's cash
    int rivalPopularity;
};

constexpr std::array<Trick, 7> kTricks = {{
    {1, 1200, 1000, 5},   // "Naślij na Drabuła dresów - 1200 zł"
    {2, 2000, 1500, 5},   // "Naślij na Drabuła dresów z bejzbolami - 2000 zł"
    {3, 1500, 1200, 7},   // "Zadzwoń do Drabuła z wiadomością o podłożonej bombie - 1500 zł"
    {5, 1000, 1000, 2},   // "Wyślij mu list z pogróżkami - 1000 zł"
    {7, 800, 600, 5},     // "Naślij na Drabusia SANEPID - 800 zł"
    {8, 2000, 1500, 2},   // "Wybij szyby w sklepie Drabuła - 2000 zł"
    {9, 2500, 2000, 10},  // "Wpuść szczury do sklepu Drabusia - 2500 zł"
}};

constexpr int kBombButton = 4;
constexpr double kBombPrice = 10000;

}  // namespace

bool isTrickButton(int button)
{
    if (button == kBombButton)
        return true;
    for (const Trick& trick : kTricks)
        if (trick.button == button)
            return true;
    return false;
}

void Game::TipsButtonClick(int button)
{
    handlerEntry([&] {
        if (button == kBombButton) {
            if (main.cash >= kBombPrice) {
                main.cash.step(-kBombPrice);
                ShowCash();
                tips.bombPlanted = 1;
            } else {
                message(kNotEnoughCash);
            }
            return;
        }
        for (const Trick& trick : kTricks) {
            if (trick.button != button)
                continue;
            przeciwnik.rivalCash.step(-trick.rivalLoss);
            przeciwnik.popularnosc_drabul.add(-trick.rivalPopularity);
            main.cash.step(-trick.price);
            ShowCash();
        }
    });
}

}  // namespace kuflomat
