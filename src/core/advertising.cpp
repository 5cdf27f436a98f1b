// The advertising dialog: six campaigns, and the payment for selling to minors.
#include "game.h"

#include "money.h"

#include <array>

namespace kuflomat {
namespace {

struct Campaign {
    int button;
    double price;
    int popularity;
};

constexpr std::array<Campaign, 6> kCampaigns = {{
    {2, 1000, +5},   // "Reklama w prasie - 1000 zł"
    {3, 200, +1},    // "Ulotki - 200 zł"
    {4, 5000, +40},  // "Reklama w telewizji - 5000 zł"
    {5, 1500, +7},   // "Reklama w Internecie - 1500 zł"
    {6, 1250, +6},   // "Reklama w radiu - 1250 zł"
    {7, 600, +3},    // "Reklama na bilboardach - 600 zł"
}};

constexpr Extended kMinorsPayment = 1000;
constexpr int kMinorsPopularity = -20;

}  // namespace

bool isCampaignButton(int button)
{
    for (const Campaign& campaign : kCampaigns)
        if (campaign.button == button)
            return true;
    return false;
}

void Game::ReklamaCampaignClick(int button)
{
    handlerEntry([&] {
        for (const Campaign& campaign : kCampaigns) {
            if (campaign.button != button)
                continue;
            main.cash.step(-campaign.price);
            main.fame.add(campaign.popularity);
            ShowCash();
        }
    });
}

void Game::ReklamaButton1Click()
{
    handlerEntry([&] {
        if (reklama.sellToMinors) {
            main.cash.step(kMinorsPayment);
            main.fame.add(kMinorsPopularity);
        }
        ShowCash();
        // The window closes the dialog.
    });
}

}  // namespace kuflomat
