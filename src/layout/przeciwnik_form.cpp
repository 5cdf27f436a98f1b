// The rival window: Drabuł's cash and popularity.
#include "window_designs.h"

#include "design_fonts.h"

namespace layout {

namespace {

// "0" in lKasa_drabul is only the starting text; being auto-sized, the label widens with a longer
// amount. Label1 instead keeps its 223 by 41 pixels and wraps, so a longer text needs a larger
// rectangle. With EnterKey::Never the button ignores Enter even while it has the focus. The names
// skip Label2, so Window::find returns nullptr for it.
constexpr Control kControls[] = {
    {.name = "Panel1", .kind = Kind::Panel, .rect = {0, 0, 302, 49}, .background = Background::ButtonHighlight},
    {.name = "Label1",
     .parent = "Panel1",
     .rect = {5, 4, 223, 41},
     .text = "Tu możesz podejrzeć ruchy swojego przeciwnika - Drabuła.",
     .font = &kText13,
     .wordWrap = true},
    {.name = "Panel2", .kind = Kind::Panel, .rect = {0, 49, 302, 126}},
    {.name = "Label3",
     .parent = "Panel2",
     .rect = {104, 8, 107, 15},
     .text = "Drabuł - Statystyki",
     .font = &kText13,
     .autoSize = true},
    {.name = "Label4",
     .parent = "Panel2",
     .rect = {72, 32, 60, 15},
     .text = "Ilość kasy: ",
     .font = &kText13,
     .autoSize = true},
    {.name = "Label5",
     .parent = "Panel2",
     .rect = {72, 56, 70, 15},
     .text = "Popularność:",
     .font = &kText13,
     .autoSize = true},
    {.name = "lKasa_drabul",
     .parent = "Panel2",
     .rect = {150, 32, 7, 15},
     .text = "0",
     .font = &kText13Bold,
     .autoSize = true},
    {.name = "popularnosc_drabul", .kind = Kind::Gauge, .parent = "Panel2", .rect = {150, 54, 140, 17}},
    {.name = "Button1",
     .kind = Kind::Button,
     .parent = "Panel2",
     .rect = {120, 96, 75, 25},
     .text = "OK",
     .enter = EnterKey::Never,
     .accessKey = "O"},
};

}  // namespace

// No tab order is given, so the span is empty and has no first entry to take the focus; code that
// reads it must allow for that.
const Window kPrzeciwnikForm{
    .name = "PrzeciwnikForm",
    .caption = "Przeciwnik",
    .clientWidth = 302,
    .clientHeight = 175,
    .font = kBaseFont,
    .controls = kControls,
};

}  // namespace layout
