/*
 * Gives the controls of a designed window the names a screen reader speaks. nameControls needs the
 * widgets to exist already; it takes names from labels to the left, then from the fixed names,
 * then from the reading rows, a later source replacing an earlier one. A reading row also leaves a
 * sentence pattern on its label, which renameCaption fills with the label's present text, so it
 * has to be called again after such a caption changes.
 */
#include "accessible_names.h"

#include "designed_controls.h"

#include <QLabel>
#include <QPushButton>
#include <QVariant>

#include <cstdlib>

namespace forms {

namespace {

// Controls whose name says what no label beside them says.
struct FixedName {
    std::string_view window;
    std::string_view control;
    const char* name;
};

constexpr FixedName kFixedNames[] = {
    {"MainForm", "Image1", "Zdjęcie: puszki piwa na posadzce"},
    {"PrzeciwnikForm", "popularnosc_drabul", "Popularność Drabuła"},
    {"OpcjeForm", "track", "Szybkość gry"},
    {"HelpForm", "Memo1", "Pomoc"},
    {"LokalForm", "sklep1", "Twój lokal: mały domek"},
    {"LokalForm", "sklep2", "Twój lokal po pierwszej rozbudowie"},
    {"LokalForm", "sklep3", "Twój lokal po drugiej rozbudowie"},
};

// A caption the game changes, read with the labels before and after it and, for money, its unit.
struct ReadingRow {
    std::string_view window;
    std::string_view value;
    std::string_view before;
    std::string_view after;
    const char* unit;
};

constexpr ReadingRow kReadingRows[] = {
    {"MainForm", "lKasa", "Label1", {}, " zł"},
    {"MainForm", "lDnie", "Label17", "Label31", ""},
    {"PrzeciwnikForm", "lKasa_drabul", "Label4", {}, " zł"},
};

constexpr const char* kReadAs = "kuflomat-read-as";

// The label standing left of `control` in its row, nearest to it, or nullptr.
const layout::Control* labelBefore(const layout::Window& design, const layout::Control& control)
{
    // Rows are matched by vertical middles, since a label and its field differ in height: a label
    // at top 10, height 13 has its middle at 16, a field at top 8, height 21 at 18, and the 2
    // between them is within the 6 allowed.
    const int middle = control.rect.top + control.rect.height / 2;
    const layout::Control* best = nullptr;
    for (const layout::Control& other : design.controls) {
        if (other.kind != layout::Kind::Label || other.parent != control.parent || other.text.empty() ||
            other.rect.left >= control.rect.left)
            continue;
        const int otherMiddle = other.rect.top + other.rect.height / 2;
        if (std::abs(otherMiddle - middle) > 6)
            continue;
        if (!best || other.rect.left > best->rect.left)
            best = &other;
    }
    return best;
}

// "Popularność: " -> "Popularność"
QString spoken(std::string_view label)
{
    QString words = text(label).trimmed();
    while (words.endsWith(u':'))
        words.chop(1);
    return words.trimmed();
}

// Tells whether a caption alone is ambiguous in this window. The button is left out by its
// address, so it must be the element of design.controls itself; a copy would match its own
// original.
bool sharesItsText(const layout::Window& design, const layout::Control& button)
{
    for (const layout::Control& other : design.controls)
        if (&other != &button && other.kind == layout::Kind::Button && other.text == button.text)
            return true;
    return false;
}

}  // namespace

void nameControls(const DesignedControls& controls, const layout::Window& design)
{
    for (const layout::Control& control : design.controls) {
        QWidget* widget = controls.find(control.name);
        const layout::Control* label = labelBefore(design, control);
        // The widget is touched only for the kinds handled here, because find gives nullptr for a
        // menu entry.
        switch (control.kind) {
        case layout::Kind::Edit:
        case layout::Kind::Gauge:
            if (label)
                widget->setAccessibleName(spoken(label->text));
            break;
        case layout::Kind::Button:
            if (label && sharesItsText(design, control))
                widget->setAccessibleName(text(control.text) + QStringLiteral(": ") + spoken(label->text));
            break;
        default:
            break;
        }
    }
    for (const FixedName& fixed : kFixedNames)
        if (fixed.window == design.name)
            controls.find(fixed.control)->setAccessibleName(QString::fromUtf8(fixed.name));
    for (const ReadingRow& row : kReadingRows) {
        if (row.window != design.name)
            continue;
        // The %1 stays in the pattern for renameCaption. With a label before it reading "Kasa:"
        // and the unit " zł", the pattern is "Kasa: %1 zł", and a caption of 50 is read as "Kasa:
        // 50 zł".
        QString readAs = controls.get<QLabel>(row.before)->text().trimmed() + u' ' + QStringLiteral("%1") +
                         QString::fromUtf8(row.unit);
        if (!row.after.empty())
            readAs += u' ' + controls.get<QLabel>(row.after)->text().trimmed();
        auto* value = controls.get<QLabel>(row.value);
        value->setProperty(kReadAs, readAs);
        renameCaption(value);
    }
}

void renameCaption(QLabel* label)
{
    // A label without a pattern gives an invalid QVariant and keeps its name, so this may be
    // called for other labels too.
    const QVariant readAs = label->property(kReadAs);
    if (readAs.isValid())
        label->setAccessibleName(readAs.toString().arg(label->text().trimmed()));
}

}  // namespace forms
