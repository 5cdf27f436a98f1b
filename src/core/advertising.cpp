// The advertising dialog: the campaigns, and the payment for selling to minors.
#include "game.h"

#include "campaigns.h"
#include "money.h"

namespace kuflomat {
namespace {

constexpr Extended kMinorsPayment = 1000;
constexpr int kMinorsPopularity = -20;

const Campaign* campaignFor(int button)
{
    for (const Campaign& campaign : kCampaigns)
        if (campaign.button == button)
            return &campaign;
    return nullptr;
}

}  // namespace

bool isCampaignButton(int button)
{
    return campaignFor(button) != nullptr;
}

void Game::ReklamaCampaignClick(int button)
{
    handlerEntry([&] {
        if (const Campaign* campaign = campaignFor(button)) {
            main.cash.step(-campaign->price);
            main.fame.add(campaign->popularity);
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
