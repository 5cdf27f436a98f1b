// The tricks dialog: a row for each trick (its label with the price, its "Wykonaj" button), drawn
// from the rules' rows, and OK below them. The dialog grows with its rows.
#include "window_designs.h"

#include "composed_text.h"
#include "design_fonts.h"
#include "numbered_names.h"
#include "priced_rows.h"

#include "tricks.h"

#include <algorithm>

namespace layout {

namespace {

using kuflomat::kTricks;

constexpr std::size_t kRows = std::size(kTricks);

// The rows in Panel2: labels 24 pixels apart, all in the panel's face at its own width (the
// widths the rows were drawn with measure the last three in a narrower font than the first five),
// each button 2 pixels above its label unless the row drops it; OK 40 pixels below the last label.
constexpr int kRowStep = 24;
constexpr int kFirstLabelTop = 16;
constexpr int kOkTop = kFirstLabelTop + kRowStep * static_cast<int>(kRows - 1) + 40;
constexpr int kPanel2Height = kOkTop + 25 + 7;
constexpr int kPanel2Top = 49;
constexpr std::string_view kOk = "Button6";

constexpr auto kLabelTexts =
    composeEach(kTricks, [](const auto& trick) { return pricedLabel(trick.label, trick.price); });
constexpr auto kButtonNames =
    composeEach(kTricks, [](const auto& trick) { return numberedName("Button", trick.button); });
constexpr NumberedNames<kRows> kLabelNames{"Label", 2};

constexpr Control kHeader[] = {
    {.name = "Panel1",
     .kind = Kind::Panel,
     .rect = {0, 0, 409, 49},
     .font = &kText13,
     .background = Background::ButtonHighlight},
    {.name = "Label1",
     .parent = "Panel1",
     .rect = {8, 8, 194, 15},
     .text = "Chesz uprzykrzyć Drabułowi życie?",
     .autoSize = true},
    {.name = "Panel2", .kind = Kind::Panel, .rect = {0, kPanel2Top, 409, kPanel2Height}, .font = &kText12},
};

constexpr Control kOkButton = {.name = kOk,
                               .kind = Kind::Button,
                               .parent = "Panel2",
                               .rect = {152, kOkTop, 75, 25},
                               .text = "OK",
                               .enter = EnterKey::Default,
                               .accessKey = "O"};

constexpr std::size_t kControlCount = std::size(kHeader) + 2 * kRows + 1;

constexpr RowsPlace kRowsPlace{.parent = "Panel2",
                               .labelLeft = 8,
                               .firstLabelTop = kFirstLabelTop,
                               .step = kRowStep,
                               .buttonLeft = 344,
                               .buttonAbove = 2,
                               .buttonWidth = 59,
                               .buttonHeight = 17,
                               .buttonText = "Wykonaj",
                               .labelsFirst = true,
                               .faceWidth = true};

// The labels first, then the buttons, then OK.
constexpr std::array<Control, kControlCount> makeControls()
{
    std::array<Control, kControlCount> controls{};
    Control* next = std::copy(std::begin(kHeader), std::end(kHeader), controls.data());
    next = placeRows(next, kRowsPlace, kRows, [](std::size_t i) {
        return Row{.label = kLabelNames[i],
                   .text = kLabelTexts[i].view(),
                   .labelWidth = kTricks[i].labelWidth,
                   .button = kButtonNames[i].view(),
                   .buttonDrop = kTricks[i].buttonDrop};
    });
    *next = kOkButton;
    return controls;
}

constexpr std::array<Control, kControlCount> kControls = makeControls();

// The buttons by their numbers, so OK (Button6) stands among the tricks.
constexpr std::array<std::string_view, kRows + 1> makeTabOrder()
{
    std::array<std::string_view, kRows + 1> order{};
    for (std::size_t i = 0; i < kRows; ++i)
        order[i] = kButtonNames[i].view();
    order[kRows] = kOk;
    sortByNumber(order.begin(), order.end());
    return order;
}

constexpr std::array<std::string_view, kRows + 1> kTabOrder = makeTabOrder();

}  // namespace

const Window kTipsForm{
    .name = "TipsForm",
    .caption = "Sztuczki :-)",
    .clientWidth = 409,
    .clientHeight = kPanel2Top + kPanel2Height,
    .font = kBaseFont,
    .controls = kControls,
    .tabOrder = kTabOrder,
};

}  // namespace layout
