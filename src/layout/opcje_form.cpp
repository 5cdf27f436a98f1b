// The options dialog: the game speed and the main picture switch.
#include "window_designs.h"

#include "design_fonts.h"

#include "constants.h"

namespace layout {

namespace {

// Only the labels and the check box name kText13, because the panels set no font; the button falls
// back to the window's base font. The track's last two values are its starting position, 5, which
// must lie between kTrackMin and kTrackMax, and its page step, 2. The check box starts ticked.
constexpr Control kControls[] = {
    {.name = "Panel1", .kind = Kind::Panel, .rect = {0, 0, 243, 41}, .background = Background::ButtonHighlight},
    {.name = "Label1",
     .parent = "Panel1",
     .rect = {8, 8, 32, 15},
     .text = "Opcje",
     .font = &kText13Bold,
     .autoSize = true},
    {.name = "Panel2", .kind = Kind::Panel, .rect = {0, 41, 243, 143}},
    {.name = "Label2",
     .parent = "Panel2",
     .rect = {88, 8, 72, 15},
     .text = "Szybkość gry",
     .font = &kText13,
     .autoSize = true},
    {.name = "Label3",
     .parent = "Panel2",
     .rect = {3, 26, 39, 15},
     .text = "Szybko",
     .font = &kText13,
     .autoSize = true},
    // Left is fast, right is slow: the position indexes the life-event intervals.
    {.name = "track",
     .kind = Kind::TrackBar,
     .parent = "Panel2",
     .rect = {48, 24, 150, 45},
     .track = {kuflomat::kTrackMin, kuflomat::kTrackMax, 5, 2}},
    {.name = "Label4",
     .parent = "Panel2",
     .rect = {197, 28, 37, 15},
     .text = "Wolno",
     .font = &kText13,
     .autoSize = true},
    {.name = "CheckBox1",
     .kind = Kind::CheckBox,
     .parent = "Panel2",
     .rect = {16, 72, 209, 17},
     .text = "Pokazuj zdjęcie na głównym ekranie",
     .font = &kText13,
     .checked = true},
    {.name = "Button1",
     .kind = Kind::Button,
     .parent = "Panel2",
     .rect = {80, 112, 75, 25},
     .text = "OK",
     .enter = EnterKey::Default,
     .accessKey = "O"},
};

// The focus starts on the track bar, where Enter presses OK as the default button. Tab then
// reaches OK before the check box, although the check box lies above it (top 72 against 112).
constexpr std::string_view kTabOrder[] = {"track", "Button1", "CheckBox1"};

}  // namespace

// The height is the two panels together, 41 + 143 = 184; keep the three numbers in step.
const Window kOpcjeForm{
    .name = "OpcjeForm",
    .caption = "Opcje",
    .clientWidth = 243,
    .clientHeight = 184,
    .font = kBaseFont,
    .controls = kControls,
    .tabOrder = kTabOrder,
};

}  // namespace layout
