// The About box: the game's name in the display face, its version, the maker's address.
#include "window_designs.h"

#include "design_fonts.h"

#include "constants.h"

namespace layout {

namespace {

// A control keeps a pointer to its font (.font = &kDisplay48), so each size is a named constant
// with static storage that outlives the table below.
constexpr Font kDisplay11{"Impact", 11};
constexpr Font kDisplay16{"Impact", 16};
constexpr Font kDisplay19{"Impact", 19};
constexpr Font kDisplay21Underlined{"Impact", 21, false, true};
constexpr Font kDisplay48{"Impact", 48};

// Rectangles read left, top, width, height: Button1 ends at 416 + 75 = 491 of the 497 across and
// at 216 + 25 = 241 of the 244 down. bindings.cpp refers to Label6 and Button1 by these exact
// strings, so a rename here needs the same rename there.
constexpr Control kControls[] = {
    {.name = "Label1", .rect = {56, 8, 401, 60}, .text = "Kuflomat", .font = &kDisplay48, .autoSize = true},
    {.name = "Bevel1", .kind = Kind::Bevel, .rect = {56, 72, 345, 50}, .edge = Edge::Top},
    {.name = "Label2",
     .rect = {69, 80, 371, 20},
     .text = "Jedyna w swoim rodzaju symulacja sklepu monopolowego",
     .font = &kDisplay16,
     .autoSize = true},
    {.name = "Label4", .rect = {408, 64, 56, 15}, .text = "wersja 0.9.2", .font = &kDisplay11, .autoSize = true},
    {.name = "Label5", .rect = {72, 128, 81, 23}, .text = "Więcej na:", .font = &kDisplay19, .autoSize = true},
    {.name = "Label6",
     .rect = {144, 160, 218, 26},
     .text = kuflomat::kMakerUrl,
     .font = &kDisplay21Underlined,
     .autoSize = true,
     .clickable = true,
     .cursor = Cursor::HandPoint},
    {.name = "Label3",
     .rect = {8, 221, 374, 20},
     .text = "© 2026 Twórcy Kuflomatu",
     .font = &kDisplay16,
     .autoSize = true},
    {.name = "Button1",
     .kind = Kind::Button,
     .rect = {416, 216, 75, 25},
     .text = "OK",
     .enter = EnterKey::Default,
     .accessKey = "O"},
};

}  // namespace

// The name, not the caption, is the key that the bindings and the screen reader's lookup compare,
// so the caption can change freely.
const Window kAboutForm{
    .name = "AboutForm",
    .caption = "Ebałt...",
    .clientWidth = 497,
    .clientHeight = 244,
    .font = kBaseFont,
    .controls = kControls,
};

}  // namespace layout
