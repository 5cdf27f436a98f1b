/*
 * Makes the widgets of dialogs laid out by hand in pixels. Each widget is created as a child of
 * the `parent` passed in, so Qt deletes it with that parent and the caller only borrows the
 * pointer. `tabOrder` comes last, once the widgets it links exist.
 */
#include "dialog_parts.h"

#include "fonts.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include <algorithm>

namespace forms {

QFont baseFont()
{
    return toolkit::designFont("MS Sans Serif", 11);
}

QFont textFont(int pixelHeight, bool bold)
{
    return toolkit::designFont("Times New Roman", pixelHeight, bold);
}

namespace {

QFrame* panel(QWidget* parent, const char* name, QRect geometry)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setGeometry(geometry);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(1);
    return frame;
}

}  // namespace

QFrame* headerPanel(QWidget* parent, const char* name, QRect geometry)
{
    QFrame* frame = panel(parent, name, geometry);
    // The role only picks the palette colour; without the auto-fill a plain child frame would let
    // its parent's background show through.
    frame->setBackgroundRole(QPalette::Light);
    frame->setAutoFillBackground(true);
    return frame;
}

QFrame* bodyPanel(QWidget* parent, const char* name, QRect geometry)
{
    return panel(parent, name, geometry);
}

QLabel* label(QWidget* parent, const char* name, QPoint position, const QString& text)
{
    auto* result = new QLabel(text, parent);
    result->setObjectName(name);
    result->setTextFormat(Qt::PlainText);
    // No margins of its own, so the text starts exactly where the label is placed.
    result->setContentsMargins(0, 0, 0, 0);
    result->setIndent(0);
    result->move(position);
    // Measured with the font the label has at this moment, inherited from the parent, so a later
    // change of font or text needs another `adjustSize`.
    result->adjustSize();
    return result;
}

QLabel* label(QWidget* parent, const char* name, QPoint position, const QString& text,
              const QFont& font)
{
    QLabel* result = label(parent, name, position, text);
    result->setFont(font);
    // The first overload sized the label for the inherited font, and `setFont` does not resize it.
    result->adjustSize();
    return result;
}

QPushButton* button(QWidget* parent, const char* name, QRect geometry, const QString& text)
{
    auto* result = new QPushButton(text, parent);
    result->setObjectName(name);
    result->setGeometry(geometry);
    return result;
}

QCheckBox* checkBox(QWidget* parent, const char* name, QRect geometry, const QString& text)
{
    // With the parent's own font passed on, the overload below sets none, and the box goes on
    // inheriting it.
    return checkBox(parent, name, geometry, text, parent->font());
}

QCheckBox* checkBox(QWidget* parent, const char* name, QRect geometry, const QString& text,
                    const QFont& font)
{
    auto* result = new QCheckBox(text, parent);
    result->setObjectName(name);
    if (font != parent->font())
        result->setFont(font);
    // Must follow `setFont`, as the size hint depends on the font. The box only grows, and to the
    // right: a width of 120 with a hint of 130 becomes 130, while 150 stays 150.
    geometry.setWidth(std::max(geometry.width(), result->sizeHint().width()));
    result->setGeometry(geometry);
    return result;
}

QFrame* bevelLine(QWidget* parent, const char* name, QRect geometry, Edge edge)
{
    // An etched line is two pixels wide: the shadow, then the highlight.
    constexpr int kLine = 2;
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    switch (edge) {
    case Edge::Left:
        line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        line->setGeometry(geometry.left(), geometry.top(), kLine, geometry.height());
        break;
    case Edge::Top:
        line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        line->setGeometry(geometry.left(), geometry.top(), geometry.width(), kLine);
        break;
    case Edge::Bottom:
        line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        // QRect's `bottom()` is the last row inside, top + height - 1. With top 10 and height 50
        // it is 59, so the line starts at 58 and fills rows 58 and 59, within the rectangle.
        line->setGeometry(geometry.left(), geometry.bottom() + 1 - kLine, geometry.width(), kLine);
        break;
    }
    return line;
}

void tabOrder(const std::vector<QWidget*>& widgets)
{
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        // Links neighbours in sequence, for a, b, c first a to b, then b to c; the first widget
        // has none before it.
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    // Named explicitly: a dialog with a default button would otherwise give that one the focus.
    if (!widgets.empty())
        widgets.front()->setFocus();
}

}  // namespace forms
