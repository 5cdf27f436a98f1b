// The advertising dialog: a row for each campaign (its label with the price, its "Reklamuj"
// button) in the group "Popularność", drawn from the rules' rows; below it the switch for selling
// to minors and OK. The dialog grows with its rows.
#include "window_designs.h"

#include "composed_text.h"
#include "design_fonts.h"
#include "numbered_names.h"
#include "priced_rows.h"

#include "campaigns.h"

#include <algorithm>

namespace layout {

namespace {

using kuflomat::kCampaigns;

constexpr std::size_t kRows = std::size(kCampaigns);

// The rows in GroupBox1, 24 pixels apart, each button 3 pixels above its label; the group ends a
// row's step and a pixel below its last label, and what lies below it moves down with it.
constexpr int kRowStep = 24;
constexpr int kFirstLabelTop = 24;
constexpr int kGroupTop = 8;
constexpr int kGroupHeight = kFirstLabelTop + kRowStep * static_cast<int>(kRows) + 1;
constexpr int kImageGroupTop = kGroupTop + kGroupHeight + 7;
constexpr int kOkTop = kImageGroupTop + 57 + 7;
constexpr int kPanel2Height = kOkTop + 25 + 6;
constexpr int kPanel2Top = 49;
constexpr std::string_view kOk = "Button1";

constexpr auto kLabelTexts =
    composeEach(kCampaigns, [](const auto& campaign) { return pricedLabel(campaign.label, campaign.price); });
constexpr auto kButtonNames =
    composeEach(kCampaigns, [](const auto& campaign) { return numberedName("Button", campaign.button); });
constexpr NumberedNames<kRows> kLabelNames{"Label", 3};

constexpr Control kHeader[] = {
    {.name = "Panel1", .kind = Kind::Panel, .rect = {0, 0, 423, 49}, .background = Background::ButtonHighlight},
    {.name = "Label1",
     .parent = "Panel1",
     .rect = {8, 8, 88, 15},
     .text = "Zareklamuj się!",
     .font = &kText13Bold,
     .autoSize = true},
    {.name = "Label2",
     .parent = "Panel1",
     .rect = {8, 24, 417, 15},
     .text = "Dzięki reklamie polepszysz wizerunek twojego sklepu oraz podniesiesz popularność. ",
     .font = &kText12,
     .autoSize = true},
    {.name = "Panel2", .kind = Kind::Panel, .rect = {0, kPanel2Top, 423, kPanel2Height}},
    {.name = "GroupBox1",
     .kind = Kind::GroupBox,
     .parent = "Panel2",
     .rect = {72, kGroupTop, 273, kGroupHeight},
     .text = " Popularność ",
     .font = &kText13},
};

constexpr Control kFooter[] = {
    {.name = "GroupBox2",
     .kind = Kind::GroupBox,
     .parent = "Panel2",
     .rect = {72, kImageGroupTop, 273, 57},
     .text = " Wizerunek ",
     .font = &kText13},
    {.name = "CheckBox1",
     .kind = Kind::CheckBox,
     .parent = "GroupBox2",
     .rect = {16, 24, 185, 17},
     .text = "Sprzedawaj piwo niepełnoletnim :]"},
    {.name = kOk,
     .kind = Kind::Button,
     .parent = "Panel2",
     .rect = {168, kOkTop, 75, 25},
     .text = "OK",
     .enter = EnterKey::Default,
     .accessKey = "O"},
};

constexpr std::size_t kControlCount = std::size(kHeader) + 2 * kRows + std::size(kFooter);

constexpr RowsPlace kRowsPlace{.parent = "GroupBox1",
                               .labelLeft = 16,
                               .firstLabelTop = kFirstLabelTop,
                               .step = kRowStep,
                               .buttonLeft = 184,
                               .buttonAbove = 3,
                               .buttonWidth = 75,
                               .buttonHeight = 20,
                               .buttonText = "Reklamuj"};

// Each row's label, then its button.
constexpr std::array<Control, kControlCount> makeControls()
{
    std::array<Control, kControlCount> controls{};
    Control* next = std::copy(std::begin(kHeader), std::end(kHeader), controls.data());
    next = placeRows(next, kRowsPlace, kRows, [](std::size_t i) {
        return Row{.label = kLabelNames[i],
                   .text = kLabelTexts[i].view(),
                   .labelWidth = kCampaigns[i].labelWidth,
                   .button = kButtonNames[i].view()};
    });
    std::copy(std::begin(kFooter), std::end(kFooter), next);
    return controls;
}

constexpr std::array<Control, kControlCount> kControls = makeControls();

// OK and the campaigns' buttons by their numbers, then the switch.
constexpr std::array<std::string_view, kRows + 2> makeTabOrder()
{
    std::array<std::string_view, kRows + 2> order{};
    order[0] = kOk;
    for (std::size_t i = 0; i < kRows; ++i)
        order[i + 1] = kButtonNames[i].view();
    sortByNumber(order.begin(), order.end() - 1);
    order[kRows + 1] = "CheckBox1";
    return order;
}

constexpr std::array<std::string_view, kRows + 2> kTabOrder = makeTabOrder();

}  // namespace

const Window kReklamaForm{
    .name = "ReklamaForm",
    .caption = "Reklama",
    .clientWidth = 423,
    .clientHeight = kPanel2Top + kPanel2Height,
    .font = kBaseFont,
    .controls = kControls,
    .tabOrder = kTabOrder,
};

}  // namespace layout
