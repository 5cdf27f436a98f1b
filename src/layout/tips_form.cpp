// The tricks dialog: eight tricks against the rival, each with its "Wykonaj" button, and OK.
#include "window_designs.h"

#include "design_fonts.h"

namespace layout {

namespace {

constexpr Control kControls[] = {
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
    {.name = "Panel2", .kind = Kind::Panel, .rect = {0, 49, 409, 256}, .font = &kText12},
    {.name = "Label2",
     .parent = "Panel2",
     .rect = {8, 16, 175, 15},
     .text = "Naślij na Drabuła dresów - 1200 zł",
     .autoSize = true},
    {.name = "Label3",
     .parent = "Panel2",
     .rect = {8, 40, 239, 15},
     .text = "Naślij na Drabuła dresów z bejzbolami - 2000 zł",
     .autoSize = true},
    {.name = "Label4",
     .parent = "Panel2",
     .rect = {8, 64, 334, 15},
     .text = "Zadzwoń do Drabuła z wiadomością o podłożonej bombie - 1500 zł",
     .autoSize = true},
    {.name = "Label5",
     .parent = "Panel2",
     .rect = {8, 88, 217, 15},
     .text = "Podłóż bombę w lokalu Drabuła - 10 000 zł",
     .autoSize = true},
    {.name = "Label6",
     .parent = "Panel2",
     .rect = {8, 112, 183, 15},
     .text = "Wyślij mu list z pogróżkami - 1000 zł",
     .autoSize = true},
    {.name = "Label7",
     .parent = "Panel2",
     .rect = {8, 136, 171, 15},
     .text = "Naślij na Drabusia SANEPID - 800 zł",
     .autoSize = true},
    {.name = "Label8",
     .parent = "Panel2",
     .rect = {8, 160, 208, 15},
     .text = "Wybij szyby w sklepie Drabuła - 2000 zł",
     .autoSize = true},
    {.name = "Label9",
     .parent = "Panel2",
     .rect = {8, 184, 207, 15},
     .text = "Wpuść szczury do sklepu Drabusia - 2500 zł",
     .autoSize = true},
    {.name = "Button1", .kind = Kind::Button, .parent = "Panel2", .rect = {344, 14, 59, 17}, .text = "Wykonaj"},
    {.name = "Button2", .kind = Kind::Button, .parent = "Panel2", .rect = {344, 38, 59, 17}, .text = "Wykonaj"},
    {.name = "Button3", .kind = Kind::Button, .parent = "Panel2", .rect = {344, 62, 59, 17}, .text = "Wykonaj"},
    {.name = "Button4", .kind = Kind::Button, .parent = "Panel2", .rect = {344, 86, 59, 17}, .text = "Wykonaj"},
    {.name = "Button5", .kind = Kind::Button, .parent = "Panel2", .rect = {344, 110, 59, 17}, .text = "Wykonaj"},
    {.name = "Button7", .kind = Kind::Button, .parent = "Panel2", .rect = {344, 135, 59, 17}, .text = "Wykonaj"},
    {.name = "Button8", .kind = Kind::Button, .parent = "Panel2", .rect = {344, 160, 59, 17}, .text = "Wykonaj"},
    {.name = "Button9", .kind = Kind::Button, .parent = "Panel2", .rect = {344, 183, 59, 17}, .text = "Wykonaj"},
    {.name = "Button6",
     .kind = Kind::Button,
     .parent = "Panel2",
     .rect = {152, 224, 75, 25},
     .text = "OK",
     .enter = EnterKey::Default},
};

// OK is Button6, so it stands between the fifth and the sixth trick.
constexpr std::string_view kTabOrder[] = {"Button1", "Button2", "Button3", "Button4", "Button5",
                                          "Button6", "Button7", "Button8", "Button9"};

}  // namespace

const Window kTipsForm{
    .name = "TipsForm",
    .caption = "Sztuczki :-)",
    .clientWidth = 409,
    .clientHeight = 305,
    .font = kBaseFont,
    .controls = kControls,
    .tabOrder = kTabOrder,
};

}  // namespace layout
