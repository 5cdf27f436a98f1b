#include "designed_controls.h"

#include "screen_reader.h"

#include "clickable_label.h"
#include "stretched_picture.h"

#include "accessible_names.h"
#include "bindings.h"

#include "fonts.h"
#include "gauge.h"
#include "shaped_label.h"
#include "text_fit.h"

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>

#include <algorithm>

namespace forms {

namespace {

QRect geometry(const layout::Rect& rect)
{
    return {rect.left, rect.top, rect.width, rect.height};
}

// The labels whose text the game writes while it runs (the cash, the day count, the rival's cash):
// shaped once per text, not laid out again for every paint.
bool gameWritesText(const layout::Window& window, const layout::Control& control)
{
    for (const layout::Shown& value : layout::shownValues())
        if (value.property == layout::Property::Text && value.window == window.name && value.control == control.name)
            return true;
    return false;
}

QLabel* makeLabel(const layout::Control& design, bool written, QWidget* parent)
{
    QLabel* label = design.clickable ? new ClickableLabel(parent)
                    : written        ? new toolkit::ShapedLabel(parent)
                                     : new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    // No margins of its own, so the text starts exactly where the label is placed.
    label->setContentsMargins(0, 0, 0, 0);
    label->setIndent(0);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(design.wordWrap);
    label->setText(shown(design.text));
    return label;
}

// The pictures are the program's resources, ":/res/NAME.jpg". A stretched one decodes itself
// when first drawn; the others are the window's to load.
QLabel* makePicture(const layout::Control& design, QWidget* parent)
{
    if (!design.stretch)
        return new QLabel(parent);
    auto* picture = new StretchedPicture(parent);
    picture->setSource(QStringLiteral(":/res/%1.jpg").arg(text(design.picture)));
    return picture;
}

// Presses the focused button when Enter is pressed on it: one that is no default button in a
// dialog, and every button of the main window, where Qt leaves Enter to the window.
class FocusedEnterPresses : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        auto* button = static_cast<QPushButton*>(watched);
        if (button->isEnabled())
            button->click();
        return true;
    }
};

QPushButton* makeButton(const layout::Control& design, QWidget* parent)
{
    auto* button = new QPushButton(withAccessKey(design.text, design.accessKey), parent);
    switch (design.enter) {
    case layout::EnterKey::WhenFocused:
        if (!qobject_cast<QDialog*>(parent->window()))
            button->installEventFilter(new FocusedEnterPresses(button));
        break;
    case layout::EnterKey::Default:
        button->setDefault(true);
        break;
    case layout::EnterKey::Never:
        // Not a default button, not even while it has the focus; but Enter presses the focused
        // button, as Space does.
        button->setAutoDefault(false);
        button->installEventFilter(new FocusedEnterPresses(button));
        break;
    }
    return button;
}

QFrame* makePanel(const layout::Control& design, QWidget* parent)
{
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    if (design.background == layout::Background::ButtonHighlight) {
        panel->setBackgroundRole(QPalette::Light);
        panel->setAutoFillBackground(true);
    }
    return panel;
}

// A bevel is one etched line, two pixels wide (the shadow, then the highlight), along one edge.
QFrame* makeBevel(const layout::Control& design, QWidget* parent)
{
    constexpr int kLine = 2;
    auto* line = new QFrame(parent);
    const QRect area = geometry(design.rect);
    switch (design.edge) {
    case layout::Edge::Left:
        line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        line->setGeometry(area.left(), area.top(), kLine, area.height());
        break;
    case layout::Edge::Top:
    case layout::Edge::None:
        line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        line->setGeometry(area.left(), area.top(), area.width(), kLine);
        break;
    case layout::Edge::Bottom:
        line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        line->setGeometry(area.left(), area.bottom() + 1 - kLine, area.width(), kLine);
        break;
    }
    return line;
}

QSlider* makeTrackBar(const layout::Control& design, QWidget* parent)
{
    auto* track = new QSlider(Qt::Horizontal, parent);
    track->setRange(design.track.min, design.track.max);
    track->setValue(design.track.position);
    track->setTickPosition(QSlider::TicksBelow);
    track->setTickInterval(1);
    track->setSingleStep(1);
    track->setPageStep(design.track.pageStep);
    return track;
}

QPlainTextEdit* makeMemo(const layout::Control& design, QWidget* parent)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setPlainText(shown(design.text));
    return memo;
}

QWidget* makeControl(const layout::Window& window, const layout::Control& design, QWidget* parent)
{
    switch (design.kind) {
    case layout::Kind::Label:
        return makeLabel(design, gameWritesText(window, design), parent);
    case layout::Kind::Edit: {
        auto* edit = new QLineEdit(text(design.text), parent);
        edit->setMaxLength(layout::kFieldMaxLength);
        return edit;
    }
    case layout::Kind::Button:
        return makeButton(design, parent);
    case layout::Kind::CheckBox: {
        auto* box = new QCheckBox(shown(design.text), parent);
        box->setChecked(design.checked);
        return box;
    }
    case layout::Kind::Gauge:
        return new toolkit::Gauge(parent);
    case layout::Kind::Picture:
        return makePicture(design, parent);
    case layout::Kind::Panel:
        return makePanel(design, parent);
    case layout::Kind::GroupBox:
        return new QGroupBox(shown(design.text), parent);
    case layout::Kind::Bevel:
        return makeBevel(design, parent);
    case layout::Kind::TrackBar:
        return makeTrackBar(design, parent);
    case layout::Kind::Memo:
        return makeMemo(design, parent);
    }
    return nullptr;
}

// Whether a control shows its design's own text or the player's language's.
toolkit::TextOrigin origin(const QString& shownText, const layout::Control& design)
{
    return shownText == text(design.text) ? toolkit::TextOrigin::Design : toolkit::TextOrigin::Translation;
}

void place(QWidget* widget, const layout::Control& design)
{
    switch (design.kind) {
    case layout::Kind::Bevel:  // placed along its edge when made
        return;
    case layout::Kind::Label:
        if (design.autoSize) {
            auto* label = static_cast<QLabel*>(widget);
            widget->move(design.rect.left, design.rect.top);
            if (design.faceWidth)
                fitToText(label);
            else
                toolkit::fitLabelWidth(label, design.rect.width, origin(label->text(), design));
            toolkit::fitLabelHeight(label, design.rect.height);
            return;
        }
        break;
    case layout::Kind::CheckBox: {
        auto* box = static_cast<QCheckBox*>(widget);
        widget->setGeometry(geometry(design.rect));
        toolkit::fitButtonWidth(box, design.rect.width, origin(box->text(), design));
        return;
    }
    default:
        break;
    }
    widget->setGeometry(geometry(design.rect));
}

}  // namespace

QString withAccessKey(std::string_view utf8, layout::AccessKey letter)
{
    QString marked = shown(utf8);
    marked.replace(u'&', QStringLiteral("&&"));
    const QString key = i18n::accessKey(utf8, letter);
    // A letter, never '&': its first place in the text is a letter of the text itself.
    const qsizetype at = key.isEmpty() ? -1 : marked.indexOf(key, 0, Qt::CaseInsensitive);
    if (at >= 0)
        marked.insert(at, u'&');
    return marked;
}

QFont font(const layout::Font& design)
{
    return toolkit::designFont(text(design.face), design.size, design.bold, design.underline);
}

void fitToText(QLabel* label)
{
    label->resize(toolkit::labelSize(label));
}

GameCaption::GameCaption(QLabel* label)
    : label(label),
      shaped(qobject_cast<toolkit::ShapedLabel*>(label)),
      shown(label->text().toStdString()),
      reading(captionReading(label))
{
    label->setAutoFillBackground(true);
    if (shaped)  // what money and days are written with (a large sum with its exponent)
        shaped->prepareGlyphsOnceShown(QStringLiteral("0123456789,.-E+ "));
}

void GameCaption::show(const std::string& caption)
{
    if (caption == shown)
        return;
    shown = caption;
    const QString text = QString::fromStdString(caption);
    if (shaped) {
        shaped->showText(text);
    } else {
        label->setText(text);
        fitToText(label);
    }
    // The new name is no news to a screen reader (no reader speaks a label's name changing where
    // the focus is not), only what it reads when asked.
    if (!reading.empty())
        label->setAccessibleName(QString::fromStdString(layout::readCaption(reading, caption)));
}

QWidget* DesignedControls::find(std::string_view name) const
{
    for (const auto& [controlName, widget] : controls)
        if (controlName == name)
            return widget;
    return nullptr;
}

DesignedControls buildControls(QWidget* client, const layout::Window& design, bool focusFirst)
{
    DesignedControls built;
    for (const layout::Control& control : design.controls) {
        QWidget* parent = control.parent.empty() ? client : built.find(control.parent);
        QWidget* widget = makeControl(design, control, parent);
        widget->setObjectName(text(control.name));
        if (control.font)
            widget->setFont(font(*control.font));
        if (control.cursor == layout::Cursor::HandPoint)
            widget->setCursor(Qt::PointingHandCursor);
        if (!control.hint.empty()) {
            widget->setToolTip(shown(control.hint));
            // Shown whatever the window's state, a message box in front included: Qt asks this of
            // the window, not of the control (the window's other controls have no hint).
            widget->window()->setAttribute(Qt::WA_AlwaysShowToolTips);
        }
        widget->setEnabled(control.enabled);
        if (!control.visible)
            widget->setVisible(false);
        place(widget, control);
        built.add(control.name, widget);
    }

    QWidget* previous = nullptr;
    for (std::string_view name : design.tabOrder) {
        QWidget* widget = built.find(name);
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    // Named explicitly: a dialog with a default button would otherwise give that one the focus.
    if (focusFirst && !design.tabOrder.empty())
        built.find(design.tabOrder.front())->setFocus();
    // With no tab order, the default button has the first focus, not a link that Tab reaches.
    if (focusFirst && design.tabOrder.empty())
        for (const layout::Control& control : design.controls)
            if (control.kind == layout::Kind::Button && control.enter == layout::EnterKey::Default)
                built.find(control.name)->setFocus();
    nameControls(built, design);
    return built;
}

}  // namespace forms
