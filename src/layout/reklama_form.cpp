// The advertising dialog: six campaigns, the switch for selling to minors, OK.
#include "window_designs.h"

#include "design_fonts.h"

namespace layout {

namespace {

constexpr Control kControls[] = {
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
    {.name = "Panel2", .kind = Kind::Panel, .rect = {0, 49, 423, 279}},
    {.name = "GroupBox1",
     .kind = Kind::GroupBox,
     .parent = "Panel2",
     .rect = {72, 8, 273, 169},
     .text = " Popularność ",
     .font = &kText13},
    {.name = "Label3",
     .parent = "GroupBox1",
     .rect = {16, 24, 136, 15},
     .text = "Reklama w prasie - 1000 zł",
     .autoSize = true},
    {.name = "Button2", .kind = Kind::Button, .parent = "GroupBox1", .rect = {184, 21, 75, 20}, .text = "Reklamuj"},
    {.name = "Label4", .parent = "GroupBox1", .rect = {16, 48, 71, 15}, .text = "Ulotki - 200 zł", .autoSize = true},
    {.name = "Button3", .kind = Kind::Button, .parent = "GroupBox1", .rect = {184, 45, 75, 20}, .text = "Reklamuj"},
    {.name = "Label5",
     .parent = "GroupBox1",
     .rect = {16, 72, 146, 15},
     .text = "Reklama w telewizji - 5000 zł",
     .autoSize = true},
    {.name = "Button4", .kind = Kind::Button, .parent = "GroupBox1", .rect = {184, 69, 75, 20}, .text = "Reklamuj"},
    {.name = "Label6",
     .parent = "GroupBox1",
     .rect = {16, 96, 157, 15},
     .text = "Reklama w Internecie - 1500 zł",
     .autoSize = true},
    {.name = "Button5", .kind = Kind::Button, .parent = "GroupBox1", .rect = {184, 93, 75, 20}, .text = "Reklamuj"},
    {.name = "Label7",
     .parent = "GroupBox1",
     .rect = {16, 120, 131, 15},
     .text = "Reklama w radiu - 1250 zł",
     .autoSize = true},
    {.name = "Button6", .kind = Kind::Button, .parent = "GroupBox1", .rect = {184, 117, 75, 20}, .text = "Reklamuj"},
    {.name = "Label8",
     .parent = "GroupBox1",
     .rect = {16, 144, 165, 15},
     .text = "Reklama na bilboardach - 600 zł",
     .autoSize = true},
    {.name = "Button7", .kind = Kind::Button, .parent = "GroupBox1", .rect = {184, 141, 75, 20}, .text = "Reklamuj"},
    {.name = "GroupBox2",
     .kind = Kind::GroupBox,
     .parent = "Panel2",
     .rect = {72, 184, 273, 57},
     .text = " Wizerunek ",
     .font = &kText13},
    {.name = "CheckBox1",
     .kind = Kind::CheckBox,
     .parent = "GroupBox2",
     .rect = {16, 24, 185, 17},
     .text = "Sprzedawaj piwo niepełnoletnim :]"},
    {.name = "Button1",
     .kind = Kind::Button,
     .parent = "Panel2",
     .rect = {168, 248, 75, 25},
     .text = "OK",
     .enter = EnterKey::Default},
};

constexpr std::string_view kTabOrder[] = {"Button1", "Button2", "Button3", "Button4",
                                          "Button5", "Button6", "Button7", "CheckBox1"};

}  // namespace

const Window kReklamaForm{
    .name = "ReklamaForm",
    .caption = "Reklama",
    .clientWidth = 423,
    .clientHeight = 328,
    .font = kBaseFont,
    .controls = kControls,
    .tabOrder = kTabOrder,
};

}  // namespace layout
