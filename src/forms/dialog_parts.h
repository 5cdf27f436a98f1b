// The controls the game's dialogs are built from, each placed at its pixel position in the window.
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace forms {

// One row of a list of purchases: a label on the left and its button beside it; the button's
// number is the one the game knows it by.
struct ActionRow {
    const char* label;
    const char* text;
    int labelTop;
    const char* button;
    int buttonNumber;
    int buttonTop;
};

// The base font of every dialog.
QFont baseFont();
// The dialogs' texts: Times New Roman of the given character height.
QFont textFont(int pixelHeight, bool bold = false);

// The header along the top, in the button-highlight colour; a raised panel.
QFrame* headerPanel(QWidget* parent, const char* name, QRect geometry);
// The rest of the window, in the button face colour; a raised panel.
QFrame* bodyPanel(QWidget* parent, const char* name, QRect geometry);

// A label whose width follows its text.
QLabel* label(QWidget* parent, const char* name, QPoint position, const QString& text);
QLabel* label(QWidget* parent, const char* name, QPoint position, const QString& text,
              const QFont& font);
QPushButton* button(QWidget* parent, const char* name, QRect geometry, const QString& text);
// A check box at its place, widened when its text would not fit: the free faces run a little
// wider than the ones the layouts were drawn with.
QCheckBox* checkBox(QWidget* parent, const char* name, QRect geometry, const QString& text);
QCheckBox* checkBox(QWidget* parent, const char* name, QRect geometry, const QString& text,
                    const QFont& font);

// A bevel drawn as one etched line along one edge of its rectangle.
enum class Edge { Left, Top, Bottom };
QFrame* bevelLine(QWidget* parent, const char* name, QRect geometry, Edge edge);

// Tab order in the given sequence; the first one has the focus when the dialog is first shown.
void tabOrder(const std::vector<QWidget*>& widgets);

}  // namespace forms
