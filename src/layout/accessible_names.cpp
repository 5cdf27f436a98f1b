/*
 * Works out what a screen reader reads for a control from the control's kind, its text and the
 * labels around it. accessible() finds the control, sets its role and derives a name from the
 * layout where the kind allows it; the tables at the top are applied after that, so a table's name
 * wins over a derived one. A name left empty stands for the control's own text. readCaption() is a
 * later step, which puts the current caption into the pattern kept in readAs.
 */
#include "accessible_names.h"

#include "window_designs.h"

#include <cstdlib>

namespace layout {

namespace {

// Controls whose name says what no label beside them says.
struct FixedName {
    std::string_view window;
    std::string_view control;
    std::string_view name;
};

// Pictures, track bars and memos get no name from the switch in accessible(), so they depend on a
// row here. For a gauge the row replaces the label found beside it.
constexpr FixedName kFixedNames[] = {
    {"MainForm", "Image1", "Zdjęcie: puszki piwa na posadzce"},
    {"PrzeciwnikForm", "popularnosc_drabul", "Popularność Drabuła"},
    {"OpcjeForm", "track", "Szybkość gry"},
    {"HelpForm", "Memo1", "Pomoc"},
    {"LokalForm", "sklep1", "Twój lokal: mały domek"},
    {"LokalForm", "sklep2", "Twój lokal po pierwszej rozbudowie"},
    {"LokalForm", "sklep3", "Twój lokal po drugiej rozbudowie"},
};

// A button whose price stands in a label beside it, read with it, and the sentence that says
// what it is for, read as its description.
struct PricedButton {
    std::string_view window;
    std::string_view button;
    std::string_view price;    // a label, or empty
    std::string_view purpose;  // a label, or empty
};

// Button2 has no price label, so its name stays as derived and only its description is filled in.
constexpr PricedButton kPricedButtons[] = {
    {"LokalForm", "Button1", "Label4", "Label3"},
    {"LokalForm", "Button2", {}, "Label6"},
};

// A caption the game changes, read with the labels before and after it and, for money, its unit.
struct ReadingRow {
    std::string_view window;
    std::string_view value;
    std::string_view before;
    std::string_view after;
    std::string_view unit;
};

// The unit carries its own leading space, because it is appended directly after "%1".
constexpr ReadingRow kReadingRows[] = {
    {"MainForm", "lKasa", "Label1", {}, " zł"},
    {"MainForm", "lDnie", "Label17", "Label31", ""},
    {"PrzeciwnikForm", "lKasa_drabul", "Label4", {}, " zł"},
};

constexpr bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Returns a view into the caller's characters, not a copy, so the text must outlive the result.
// Words made only of spaces come back empty.
std::string_view trimmed(std::string_view words)
{
    while (!words.empty() && isSpace(words.front()))
        words.remove_prefix(1);
    while (!words.empty() && isSpace(words.back()))
        words.remove_suffix(1);
    return words;
}

// "Popularność: " -> "Popularność"
std::string_view spoken(std::string_view label)
{
    std::string_view words = trimmed(label);
    while (!words.empty() && words.back() == ':')
        words.remove_suffix(1);
    // The second trim catches a space that stood before the colon: "Kasa : " becomes "Kasa :",
    // then "Kasa ", then "Kasa".
    return trimmed(words);
}

// "_Asortyment_" -> "Asortyment": the underscores only decorate the heading.
std::string_view undecorated(std::string_view label)
{
    std::string_view words = trimmed(label);
    // A pair is taken off only when both ends have an underscore, and the loop repeats for doubled
    // ones. The size test leaves a lone "_" alone, which would otherwise count as both ends at
    // once.
    while (words.size() > 1 && words.front() == '_' && words.back() == '_')
        words = trimmed(words.substr(1, words.size() - 2));
    return words;
}

std::string_view textOf(const Window& design, std::string_view control)
{
    const Control* found = design.find(control);
    return found ? trimmed(found->text) : std::string_view{};
}

// The label standing left of `control` in its row, nearest to it, or nullptr.
const Control* labelBefore(const Window& design, const Control& control)
{
    // Rows are compared by their vertical middles, since a label and the control beside it often
    // differ in height. In the About box Button1 has its middle at 216 + 12 = 228 and Label3 at
    // 221 + 10 = 231; the gap of 3 is within the 6 allowed, so they count as one row.
    const int middle = control.rect.top + control.rect.height / 2;
    const Control* best = nullptr;
    for (const Control& other : design.controls) {
        if (other.kind != Kind::Label || other.parent != control.parent || other.text.empty() ||
            other.rect.left >= control.rect.left)
            continue;
        const int otherMiddle = other.rect.top + other.rect.height / 2;
        if (std::abs(otherMiddle - middle) > 6)
            continue;
        // The largest left edge still short of the control's is the nearest label; on a tie the
        // earlier one in the design stays.
        if (!best || other.rect.left > best->rect.left)
            best = &other;
    }
    return best;
}

bool sharesItsText(const Window& design, const Control& button)
{
    // The button is told from the others by its address, so the argument must be the design's own
    // element; a copy would match itself.
    for (const Control& other : design.controls)
        if (&other != &button && other.kind == Kind::Button && other.text == button.text)
            return true;
    return false;
}

Role roleOf(const Control& control)
{
    // Without a default case a compiler can warn when a new Kind is not handled here; the return
    // after the switch then serves as the fallback.
    switch (control.kind) {
    case Kind::Label:
        return control.clickable ? Role::Link : Role::Label;
    case Kind::Edit:
        return Role::Text;
    case Kind::Button:
        return Role::Button;
    case Kind::CheckBox:
        return Role::CheckBox;
    case Kind::Gauge:
        return Role::ProgressBar;
    case Kind::Picture:
        return Role::Picture;
    case Kind::Panel:
        return Role::Panel;
    case Kind::GroupBox:
        return Role::GroupBox;
    case Kind::Bevel:
        return Role::Separator;
    case Kind::TrackBar:
        return Role::Slider;
    case Kind::Memo:
        return Role::Document;
    }
    return Role::Label;
}

}  // namespace

Accessible accessible(const Window& design, std::string_view controlName)
{
    Accessible read;
    const Control* control = design.find(controlName);
    if (!control)
        return read;
    read.role = roleOf(*control);

    const Control* label = labelBefore(design, *control);
    switch (control->kind) {
    case Kind::Label:
        // Both sides are trimmed, so spaces alone do not give a label a separate name; only
        // removed underscores do.
        if (undecorated(control->text) != trimmed(control->text))
            read.name = undecorated(control->text);
        break;
    case Kind::GroupBox:
        // The spaces around a group's caption keep it off its frame line; they are not read.
        if (trimmed(control->text) != control->text)
            read.name = trimmed(control->text);
        break;
    case Kind::Edit:
    case Kind::Gauge:
        if (label)
            read.name = spoken(label->text);
        break;
    case Kind::Button:
        // Buttons with the same text can't be told apart by ear, so the row's label is added:
        // "Kup" beside "Ulotki:" reads "Kup: Ulotki". A button whose text is unique in its window
        // keeps it.
        if (label && sharesItsText(design, *control))
            read.name = std::string(trimmed(control->text)) + ": " + std::string(spoken(label->text));
        break;
    default:
        break;
    }

    for (const FixedName& fixed : kFixedNames)
        if (fixed.window == design.name && fixed.control == controlName)
            read.name = fixed.name;
    for (const PricedButton& priced : kPricedButtons) {
        if (priced.window != design.name || priced.button != controlName)
            continue;
        // Rebuilt from the button's own text, so this drops any row label the switch added.
        if (!priced.price.empty())
            read.name = std::string(trimmed(control->text)) + ' ' + std::string(textOf(design, priced.price));
        if (!priced.purpose.empty())
            read.description = textOf(design, priced.purpose);
    }
    for (const ReadingRow& row : kReadingRows) {
        if (row.window != design.name || row.value != controlName)
            continue;
        // The label before keeps its colon here, unlike in spoken(): a label "Kasa: " with the
        // unit " zł" gives "Kasa: %1 zł".
        read.readAs = std::string(textOf(design, row.before)) + " %1" + std::string(row.unit);
        if (!row.after.empty())
            read.readAs += ' ' + std::string(textOf(design, row.after));
    }
    return read;
}

Accessible accessible(std::string_view window, std::string_view control)
{
    for (const Window* design : kWindows)
        if (design->name == window)
            return accessible(*design, control);
    // An unknown window reads like an unknown control: a plain label with empty texts.
    return {};
}

std::string readCaption(std::string_view readAs, std::string_view caption)
{
    std::string read(readAs);
    const std::size_t slot = read.find("%1");
    // Two is the length of "%1". Only the first one is replaced, and a pattern without it, or an
    // empty one, comes back unchanged.
    if (slot != std::string::npos)
        read.replace(slot, 2, trimmed(caption));
    return read;
}

}  // namespace layout
