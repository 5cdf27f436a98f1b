// The main window: cash, popularity and day, the price list of the assortment, the picture, the
// buttons and the menu.
#include "window_designs.h"

#include "design_fonts.h"
#include "numbered_names.h"

#include "assortment.h"

#include <algorithm>

namespace layout {

namespace {

constexpr Font kUnderlinedBold{"Times New Roman", 13, true, true};

constexpr std::size_t kRows = kuflomat::kBeerCount;
constexpr NumberedNames<kRows> kBeerLabels{"Label", 18};
constexpr NumberedNames<kRows> kEdits{"Edit", 1};
constexpr NumberedNames<kRows> kUnitLabels{"Label", 4};

// Row i (1..13) of the price list lies 24 pixels below row i - 1.
constexpr int kRowStep = 24;

constexpr Control kHeader[] = {
    {.name = "Label1", .rect = {8, 8, 60, 15}, .text = "Ilość kasy: ", .font = &kText13, .autoSize = true},
    {.name = "lKasa", .rect = {72, 8, 31, 15}, .text = "1000 ", .font = &kText13Bold, .autoSize = true},
    {.name = "Label2", .rect = {8, 32, 73, 15}, .text = "Popularność: ", .font = &kText13, .autoSize = true},
    {.name = "fame", .kind = Kind::Gauge, .rect = {88, 30, 153, 17}},
    {.name = "Label17",
     .rect = {256, 8, 117, 15},
     .text = "Twój sklep istnieje już",
     .font = &kText13,
     .autoSize = true},
    {.name = "lDnie", .rect = {304, 32, 7, 15}, .text = "1", .font = &kText13Bold, .autoSize = true},
    {.name = "Label31", .rect = {320, 32, 31, 15}, .text = "dni :-)", .font = &kText13, .autoSize = true},
    {.name = "Label3", .rect = {32, 72, 78, 15}, .text = "_Asortyment_", .font = &kUnderlinedBold, .autoSize = true},
};

constexpr Control kFooter[] = {
    {.name = "Image1",
     .kind = Kind::Picture,
     .rect = {160, 72, 464, 328},
     .hint = "No co ?  :-P",
     .stretch = true,
     .picture = "photo"},
    {.name = "Button5", .kind = Kind::Button, .rect = {384, 8, 75, 25}, .text = "Lokal"},
    {.name = "Button3", .kind = Kind::Button, .rect = {464, 8, 75, 25}, .text = "Przeciwnik"},
    {.name = "Button1", .kind = Kind::Button, .rect = {544, 8, 75, 25}, .text = "Reklama"},
    {.name = "Button4", .kind = Kind::Button, .rect = {464, 40, 75, 25}, .text = "Sztuczki", .enabled = false},
    {.name = "Button2", .kind = Kind::Button, .rect = {544, 40, 75, 25}, .text = "Pomoc"},
};

constexpr std::size_t kControlCount = std::size(kHeader) + 3 * kRows + std::size(kFooter);

constexpr std::array<Control, kControlCount> makeControls()
{
    std::array<Control, kControlCount> controls{};
    auto next = std::copy(std::begin(kHeader), std::end(kHeader), controls.begin());
    for (std::size_t i = 0; i < kRows; ++i) {
        const int offset = kRowStep * static_cast<int>(i + 1);
        *next++ = {.name = kBeerLabels[i],
                   .rect = {8, 72 + offset, 0, 15},
                   .text = kuflomat::kBeers[i],
                   .font = &kText13,
                   .autoSize = true};
        *next++ = {.name = kEdits[i], .kind = Kind::Edit, .rect = {80, 69 + offset, 60, 21}, .text = "2"};
        // The unit beside row 2 sits one pixel further right in the design.
        *next++ = {
            .name = kUnitLabels[i], .rect = {i == 1 ? 145 : 144, 74 + offset, 9, 13}, .text = "zł", .autoSize = true};
    }
    std::copy(std::begin(kFooter), std::end(kFooter), next);
    return controls;
}

constexpr std::array<Control, kControlCount> kControls = makeControls();

constexpr std::array<std::string_view, kRows + 5> makeTabOrder()
{
    std::array<std::string_view, kRows + 5> order{};
    for (std::size_t i = 0; i < kRows; ++i)
        order[i] = kEdits[i];
    constexpr std::string_view buttons[] = {"Button1", "Button2", "Button3", "Button4", "Button5"};
    std::copy(std::begin(buttons), std::end(buttons), order.begin() + kRows);
    return order;
}

constexpr std::array<std::string_view, kRows + 5> kTabOrder = makeTabOrder();

// Firefox quits on Ctrl+Q before the page sees it: the page's Zakończ has no key.
// The entries of a sitting come first: a new game, the pause and the list of the game's messages.
// F8 and F2 beside Pause and Ctrl+N: a laptop may have no Pause key, and browsers keep Ctrl+N.
constexpr MenuEntry kGra[] = {
    {"NowaGra1", "Nowa gra", {"Ctrl+N", "F2"}, {"F2"}, "N"},
    {"N4", ""},
    {"Pauza1", "Pauza", {"F8", "Pause"}, {"F8", "Pause"}, "P"},
    {"N5", ""},
    {"Wiadomosci1", "Wiadomości", {"F4"}, {"F4"}, "W"},
    {"Wykres1", "Wykres", {"F9"}, {"F9"}, "k"},
    {"NajlepszeWyniki1", "Najlepsze wyniki", {}, {}, "e"},
    {"N3", ""},
    {"Lokal1", "Lokal", {}, {}, "L"},
    {"Reklama1", "Reklama", {}, {}, "R"},
    {"N1", ""},
    {"Opcje1", "Opcje", {}, {}, "O"},
    {"Zakocz1", "Zakończ", {"Ctrl+Q"}, {}, "Z"},
};

constexpr MenuEntry kPomoc[] = {
    {"OdwiedwInternecie1", "Odwiedź w Internecie", {}, {}, "O"},
    {"N2", ""},
    {"POMOC2", "Pomoc", {"F1"}, {"F1"}, "P"},
    // For a screen reader, which says none of the captions that change every few seconds. F3 is
    // free in both editions: browsers let a page take it from their "find again".
    {"StanGry1", "Stan gry", {"F3"}, {"F3"}, "S"},
    {"Ebat1", "Ebałt", {}, {}, "E"},
};

constexpr Menu kMenus[] = {
    {"Gra1", "Gra", kGra},
    {"Pomoc1", "Pomoc", kPomoc},
};

}  // namespace

const Window kMainForm{
    .name = "MainForm",
    .caption = "Kuflomat",
    .clientWidth = 635,
    .clientHeight = 411,
    .border = Border::Single,
    .font = kBaseFont,
    .controls = kControls,
    .tabOrder = kTabOrder,
    .menus = kMenus,
};

}  // namespace layout
