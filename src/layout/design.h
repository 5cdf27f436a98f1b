// The designs of the game's windows as plain data: every window's size, caption and border, and
// every control's name, kind, place, text, font and start settings, with the tab order and the
// menus. The desktop windows and the browser edition both build their controls from these tables.
// Texts are UTF-8; positions are pixels relative to the control's parent.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace layout {

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The font's colour when the design names none: the system's window text.
inline constexpr int kWindowTextColour = -1;

// A face and its character height in pixels, as the designs give them.
struct Font {
    std::string_view face{};
    int size = 0;
    bool bold = false;
    bool underline = false;
    int colour = kWindowTextColour;  // 0xRRGGBB
};

enum class Kind {
    Label,
    Edit,
    Button,
    CheckBox,
    Gauge,
    Picture,
    Panel,
    GroupBox,
    Bevel,     // one etched line along one edge of its rectangle
    TrackBar,  // horizontal, a tick mark below the bar at every position
    Memo,      // multi-line, read-only, with a vertical scroll bar
};

// A panel's background.
enum class Background { ButtonFace, ButtonHighlight };

// The edge a bevel draws its line along.
enum class Edge { None, Left, Top, Bottom };

// What the Enter key does to a button.
enum class EnterKey {
    WhenFocused,  // presses it while it has the focus
    Default,      // presses it unless another button has the focus
    Never,
};

enum class Cursor { Arrow, HandPoint };

struct TrackRange {
    int min = 0;
    int max = 0;
    int position = 0;
    int pageStep = 1;  // the arrow keys move by one
};

// The letter of a text that chooses it from the keyboard (its access key), as the design's own
// language writes the text: empty for none. Each front end marks it in the text as its platform
// does; another language's letter for the same text is in its catalogue (context "access key").
using AccessKey = std::string_view;

struct Control {
    std::string_view name{};
    Kind kind = Kind::Label;
    std::string_view parent{};  // empty: the window's client area
    Rect rect{};
    std::string_view text{};     // a label's, button's, check box's, group box's or field's text
    const Font* font = nullptr;  // nullptr: the parent's
    std::string_view hint{};     // shown whatever the window's hint setting
    bool enabled = true;
    bool visible = true;
    bool autoSize = false;   // a label's size (a picture's: its image's) follows its content
    bool faceWidth = false;  // an auto-sized label at its face's own width: its design width was drawn in another font
    bool wordWrap = false;
    bool checked = false;
    bool stretch = false;    // a picture stretched to the control, proportions not kept
    bool clickable = false;  // a label with a click handler
    Cursor cursor = Cursor::Arrow;
    EnterKey enter = EnterKey::WhenFocused;
    Background background = Background::ButtonFace;
    Edge edge = Edge::None;
    std::string_view picture{};  // the picture's file name, without ".jpg"
    TrackRange track{};
    AccessKey accessKey{};  // a dialog's button: pressed by Alt with this letter
};

// The most characters a field holds, in every front end: Qt's own limit for a line edit, which the
// page and the scenario runner keep too, so that each plays the same text. A longer paste is cut.
inline constexpr int kFieldMaxLength = 32767;

// An entry's shortcut keys, each in the portable text of Qt's key sequences ("F1", "Ctrl+Q"), the
// first shown beside the entry; at most two, empty ones unused.
using MenuKeys = std::array<std::string_view, 2>;

// One entry of a menu; a separator has no text.
struct MenuEntry {
    std::string_view name{};
    std::string_view text{};
    MenuKeys keys{};        // the desktop's
    MenuKeys pageKeys{};    // the page's: the desktop's but those a browser keeps for itself
    AccessKey accessKey{};  // in the open menu, the letter alone chooses the entry
    bool separator() const { return text.empty(); }
};

struct Menu {
    std::string_view name{};
    std::string_view text{};
    std::span<const MenuEntry> entries{};
};

enum class Border {
    Single,  // fixed size, with the system menu and a minimise box, no maximise box
    Dialog,  // fixed size, a close box only
};

struct Window {
    std::string_view name{};  // the global instance, e.g. "MainForm"
    std::string_view caption{};
    int clientWidth = 0;
    int clientHeight = 0;
    Border border = Border::Dialog;
    Font font{};                                   // the base font, which controls without a font of their own take
    std::span<const Control> controls{};           // parents before their children
    std::span<const std::string_view> tabOrder{};  // the first one has the focus at the first showing
    std::span<const Menu> menus{};

    // The control of that name, or nullptr.
    constexpr const Control* find(std::string_view controlName) const
    {
        for (const Control& control : controls)
            if (control.name == controlName)
                return &control;
        return nullptr;
    }
};

// The number a design name ends in ("Button7" -> 7), or 0.
constexpr int nameNumber(std::string_view name)
{
    std::size_t digits = name.size();
    while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9')
        --digits;
    int number = 0;
    for (std::size_t i = digits; i < name.size(); ++i)
        number = number * 10 + (name[i] - '0');
    return number;
}

}  // namespace layout
