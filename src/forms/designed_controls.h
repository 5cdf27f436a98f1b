// Builds a window's controls from its design table, and the few helpers every window shares.
#pragma once

#include "catalogue.h"
#include "design.h"

#include <QFont>
#include <QString>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QLabel;
class QWidget;

namespace toolkit {
class ShapedLabel;
}

namespace forms {

// A design text (UTF-8) as Qt's.
inline QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A design text the player reads (a caption, a label, a menu, a hint), in the player's language.
inline QString shown(std::string_view utf8)
{
    return i18n::translated(utf8);
}

// A menu entry's or a button's text as Qt shows it, in the player's language: its access key
// marked with '&' (Alt with it presses the button; the open menu takes it alone), any '&' of the
// text itself kept as it is.
QString withAccessKey(std::string_view utf8, layout::AccessKey letter);

QFont font(const layout::Font& design);

// A label's size follows its text, as the window toolkit's labels do.
void fitToText(QLabel* label);

// A label that shows a caption the game keeps as UTF-8. It remembers what it shows, so that an
// unchanged caption costs one string comparison and no text conversion or layout; a new one is
// shaped once (the windows make these labels shaped ones) and read with its words.
class GameCaption {
public:
    GameCaption() = default;
    explicit GameCaption(QLabel* label);

    void show(const std::string& caption);

private:
    QLabel* label = nullptr;
    toolkit::ShapedLabel* shaped = nullptr;
    std::string shown;
    std::string reading;  // the words the caption is read with, if any
};

// The controls of one window by their design names.
class DesignedControls {
public:
    QWidget* find(std::string_view name) const;

    template <class Widget>
    Widget* get(std::string_view name) const
    {
        return static_cast<Widget*>(find(name));
    }

    void add(std::string_view name, QWidget* widget) { controls.emplace_back(name, widget); }

private:
    std::vector<std::pair<std::string_view, QWidget*>> controls;
};

// Creates every control of `design` in `client` (the window itself, or a main window's central
// widget) with the design's names, places, texts, fonts and start settings, and sets the tab
// order. `focusFirst` gives the first control of the tab order the focus.
DesignedControls buildControls(QWidget* client, const layout::Window& design, bool focusFirst);

}  // namespace forms
