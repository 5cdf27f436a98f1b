// The premises dialog: the shop's picture, its expansion, the guards.
#include "window_designs.h"

#include "design_fonts.h"

namespace layout {

namespace {

// Panel1 covers 0 to 49 and Panel2 the remaining 371 pixels, and children count from their panel:
// Label2 at top 8 lies at 57 in the window. Labels and buttons name no font and take kText13 from
// their panel. Of the three pictures only sklep1 starts visible; as they share one rectangle,
// showing another means hiding the current one. The prices are plain text here, so a changed price
// must be edited in these strings too. Button3 takes "w" because Button2 already has Z. A bevel
// draws only the edge it names: Bevel2's line is at 280 + 50 = 330, just above OK.
constexpr Control kControls[] = {
    {.name = "Panel1",
     .kind = Kind::Panel,
     .rect = {0, 0, 645, 49},
     .font = &kText13,
     .background = Background::ButtonHighlight},
    {.name = "Label1",
     .parent = "Panel1",
     .rect = {8, 8, 189, 15},
     .text = "Tu możesz zarzędzać swoim lokalem",
     .autoSize = true},
    {.name = "Panel2", .kind = Kind::Panel, .rect = {0, 49, 645, 371}, .font = &kText13},
    {.name = "Label2",
     .parent = "Panel2",
     .rect = {8, 8, 176, 15},
     .text = "Aktualnie twój lokal wygląda tak:",
     .autoSize = true},
    // The three stages' pictures, stacked at one place.
    {.name = "sklep1",
     .kind = Kind::Picture,
     .parent = "Panel2",
     .rect = {8, 32, 371, 275},
     .autoSize = true,
     .picture = "sklep1"},
    {.name = "sklep2",
     .kind = Kind::Picture,
     .parent = "Panel2",
     .rect = {8, 32, 371, 275},
     .visible = false,
     .autoSize = true,
     .picture = "sklep2"},
    {.name = "sklep3",
     .kind = Kind::Picture,
     .parent = "Panel2",
     .rect = {8, 32, 371, 275},
     .visible = false,
     .autoSize = true,
     .picture = "sklep3"},
    {.name = "Label3",
     .parent = "Panel2",
     .rect = {8, 320, 377, 15},
     .text = "Rozbuduj swój lokal, aby polepszyć wizerunek i podnieść popularność.",
     .autoSize = true},
    {.name = "Button1",
     .kind = Kind::Button,
     .parent = "Panel2",
     .rect = {8, 340, 75, 25},
     .text = "Rozbuduj",
     .accessKey = "R"},
    {.name = "Label4", .parent = "Panel2", .rect = {96, 344, 42, 15}, .text = "- 4000 zł", .autoSize = true},
    {.name = "Bevel1", .kind = Kind::Bevel, .parent = "Panel2", .rect = {392, 8, 50, 353}, .edge = Edge::Left},
    {.name = "Label5", .parent = "Panel2", .rect = {496, 8, 46, 15}, .text = "Ochrona", .autoSize = true},
    {.name = "Label6",
     .parent = "Panel2",
     .rect = {400, 32, 225, 49},
     .text = "Dobra ochrona ustrzeże twój lokal przed różnymi niebezpieczeństwami :-)",
     .wordWrap = true},
    {.name = "Button2",
     .kind = Kind::Button,
     .parent = "Panel2",
     .rect = {400, 88, 241, 25},
     .text = "Zatrudnij ochronę - 100 zł/ dzień",
     .accessKey = "Z"},
    {.name = "Button3",
     .kind = Kind::Button,
     .parent = "Panel2",
     .rect = {400, 120, 241, 25},
     .text = "Zwolnij ochronę",
     .accessKey = "w"},
    {.name = "Bevel2", .kind = Kind::Bevel, .parent = "Panel2", .rect = {392, 280, 249, 50}, .edge = Edge::Bottom},
    // The dialog has no default button: Enter presses the one that has the focus.
    {.name = "Button4",
     .kind = Kind::Button,
     .parent = "Panel2",
     .rect = {488, 336, 75, 25},
     .text = "OK",
     .accessKey = "O"},
};

// Button1 gets the focus at the first showing, and with no default button Enter then presses
// "Rozbuduj", not OK. Putting another name first changes what that first Enter does.
constexpr std::string_view kTabOrder[] = {"Button1", "Button2", "Button3", "Button4"};

}  // namespace

// The client height is the sum of both panels, 49 + 371 = 420, and the width is theirs as well.
// These are separate literals, so resizing a panel means changing them here too.
const Window kLokalForm{
    .name = "LokalForm",
    .caption = "Lokal",
    .clientWidth = 645,
    .clientHeight = 420,
    .font = kBaseFont,
    .controls = kControls,
    .tabOrder = kTabOrder,
};

}  // namespace layout
