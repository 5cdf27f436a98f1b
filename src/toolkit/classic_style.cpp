#include "classic_style.h"

#include "classic_box.h"
#include "contrast.h"

#include <QApplication>
#include <QIconEngine>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPolygon>
#include <QStyleOption>

#include <algorithm>
#include <functional>
#include <utility>

namespace toolkit {

namespace {

// The classic horizontal track bar with its ticks below: a thin sunken channel near the top, a
// thumb 11 wide and 21 tall pointing down at the ticks, and 3-pixel ticks just under its tip.
constexpr int kThumbWidth = 11;
constexpr int kThumbTop = 2;
constexpr int kThumbHeight = 21;
constexpr int kThumbPoint = 5;    // rows of the pointed end
constexpr int kTravelMargin = 3;  // the thumb's left edge at the minimum
constexpr int kChannelTop = 8;
constexpr int kChannelHeight = 4;
constexpr int kTickGap = 2;  // between the thumb's tip and the ticks
constexpr int kTickLength = 3;

// The classic check box: a 13-pixel box, its text 4 pixels after it.
constexpr int kCheckBoxSize = 13;
constexpr int kCheckBoxGap = 4;

// A push button's focus frame lies this far inside its edge; on a button too low for its text
// between those lines, it moves out as far as kButtonFocusRoomy to keep a pixel of the face
// between itself and the letters, and where even that leaves none, to no less than
// kButtonFocusLeast, so that it crosses no letter.
constexpr int kButtonFocusInset = 3;
constexpr int kButtonFocusRoomy = 2;
constexpr int kButtonFocusLeast = 1;

// The message boxes' icons.
constexpr int kBoxIconSize = 32;

// The group box caption starts this far from the frame's left edge.
constexpr int kCaptionIndent = 8;

bool isClassicSlider(const QStyleOptionComplex* option)
{
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    return slider && slider->orientation == Qt::Horizontal &&
           (slider->tickPosition == QSlider::TicksBelow || slider->tickPosition == QSlider::NoTicks);
}

bool isClassicGroupBox(const QStyleOptionComplex* option)
{
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    return box && !(box->subControls & QStyle::SC_GroupBoxCheckBox) && !(box->features & QStyleOptionFrame::Flat);
}

// Where the thumb's left edge is for the slider's position.
int thumbLeft(const QStyleOptionSlider* slider)
{
    const int travel = slider->rect.width() - 2 * kTravelMargin - kThumbWidth;
    return slider->rect.x() + kTravelMargin +
           QStyle::sliderPositionFromValue(slider->minimum, slider->maximum, slider->sliderPosition,
                                           std::max(travel, 0), slider->upsideDown);
}

void drawChannel(QPainter* painter, const QRect& channel, const QPalette& palette)
{
    // A sunken edge: shadow and dark shadow above, light and face colour below.
    painter->setPen(palette.color(QPalette::Dark));
    painter->drawLine(channel.topLeft(), channel.topRight());
    painter->drawLine(channel.topLeft(), channel.bottomLeft());
    painter->setPen(palette.color(QPalette::Shadow));
    painter->drawLine(channel.left() + 1, channel.top() + 1, channel.right() - 1, channel.top() + 1);
    painter->setPen(palette.color(QPalette::Button));
    painter->drawLine(channel.left() + 1, channel.bottom() - 1, channel.right() - 1, channel.bottom() - 1);
    painter->setPen(palette.color(QPalette::Light));
    painter->drawLine(channel.bottomLeft(), channel.bottomRight());
    painter->drawLine(channel.topRight(), channel.bottomRight());
}

void drawThumb(QPainter* painter, const QRect& thumb, const QPalette& palette)
{
    const int left = thumb.left();
    const int right = thumb.right();
    const int top = thumb.top();
    const int centre = left + thumb.width() / 2;
    const int shoulder = thumb.bottom() - kThumbPoint;  // last row of the straight sides
    const int tip = thumb.bottom();

    QPolygon outline;
    outline << QPoint(left, top) << QPoint(right, top) << QPoint(right, shoulder) << QPoint(centre, tip)
            << QPoint(left, shoulder);
    painter->setPen(Qt::NoPen);
    painter->setBrush(palette.color(QPalette::Button));
    painter->drawPolygon(outline);

    // Raised: light from the top left, shadow at the right and along the point.
    painter->setPen(palette.color(QPalette::Light));
    painter->drawLine(left, top, right - 1, top);
    painter->drawLine(left, top, left, shoulder);
    painter->drawLine(left, shoulder, centre - 1, tip - 1);
    painter->setPen(palette.color(QPalette::Shadow));
    painter->drawLine(right, top, right, shoulder);
    painter->drawLine(right, shoulder, centre, tip);
    painter->setPen(palette.color(QPalette::Dark));
    painter->drawLine(right - 1, top + 1, right - 1, shoulder);
    painter->drawLine(right - 1, shoulder, centre, tip - 1);
}

// A caption as it is drawn: "&&" shows an ampersand, a single "&" marks the next letter.
QString shownCaption(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

// Where a push button's caption's letters lie, centred on the font's height as the styles draw
// it, and how far it is lifted: on a button too low for its letters and a frame below them (the
// tricks' buttons), the descenders would reach the edge, so the caption moves up where that makes
// room. A caption with room enough is where the style puts it.
struct CaptionPlace {
    QRect ink;     // after the lift; empty for a button without a caption
    int lift = 0;  // pixels up
};

CaptionPlace captionPlace(const QStyleOptionButton& button)
{
    const QString caption = shownCaption(button.text);
    if (caption.isEmpty())
        return {};
    const QRect& r = button.rect;
    // Centred on the font's height in fractions of a pixel, the baseline on the nearest row.
    const QFontMetricsF exact(button.fontMetrics);
    const int baseline = qRound(r.top() + (r.height() - exact.height()) / 2 + exact.ascent());
    QRect ink = button.fontMetrics.tightBoundingRect(caption).translated(0, baseline);
    // Between the edge and the letters: a pixel of the button's face and a line of the frame.
    const int lowest = r.bottom() - 2;
    const int highest = r.top() + 2;
    const int lift = std::min(ink.bottom() - lowest, ink.top() - highest);
    if (lift <= 0)
        return {ink, 0};
    return {ink.translated(0, -lift), lift};
}

// How far inside the edge a frame line goes, `room` pixels lying between the edge and the letters.
int focusInset(int room)
{
    if (const int clear = room - 2; clear >= kButtonFocusRoomy)
        return std::min(clear, kButtonFocusInset);
    return std::clamp(room - 1, kButtonFocusLeast, kButtonFocusRoomy);
}

// Where a push button's focus frame goes: the classic inset, or nearer the edge above and below
// the caption where the inset would touch or run through its letters.
QRect buttonFocusFrame(const QStyleOptionButton& button)
{
    const QRect& r = button.rect;
    int top = kButtonFocusInset;
    int bottom = kButtonFocusInset;
    if (const QRect ink = captionPlace(button).ink; !ink.isEmpty()) {
        top = focusInset(ink.top() - r.top());
        bottom = focusInset(r.bottom() - ink.bottom());
    }
    return r.adjusted(kButtonFocusInset, top, -kButtonFocusInset, -bottom);
}

}  // namespace

ClassicStyle::ClassicStyle(QStyle* base) : QProxyStyle(base) {}

QRect ClassicStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                   const QWidget* widget) const
{
    if (control == CC_Slider && isClassicSlider(option)) {
        const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
        const QRect& r = slider->rect;
        switch (part) {
        case SC_SliderGroove:
            // The thumb's travel: QSlider maps mouse positions through it.
            return QRect(r.x() + kTravelMargin, r.y() + kChannelTop, r.width() - 2 * kTravelMargin, kChannelHeight);
        case SC_SliderHandle:
            return QRect(thumbLeft(slider), r.y() + kThumbTop, kThumbWidth, kThumbHeight);
        case SC_SliderTickmarks:
            return QRect(r.x() + kTravelMargin, r.y() + kThumbTop + kThumbHeight + kTickGap,
                         r.width() - 2 * kTravelMargin, kTickLength);
        default:
            break;
        }
    }
    if (control == CC_GroupBox && isClassicGroupBox(option)) {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        const QFontMetrics& metrics = box->fontMetrics;
        const int captionHeight = box->text.isEmpty() ? 0 : metrics.height();
        const QRect& r = box->rect;
        switch (part) {
        case SC_GroupBoxFrame:
            // The frame's top line runs through the middle of the caption.
            return r.adjusted(0, captionHeight / 2, 0, 0);
        case SC_GroupBoxLabel:
            if (box->text.isEmpty())
                return QRect();
            return QRect(r.x() + kCaptionIndent, r.y(), metrics.horizontalAdvance(box->text), captionHeight);
        case SC_GroupBoxContents:
            return r.adjusted(2, std::max(captionHeight, 2), -2, -2);
        default:
            break;
        }
    }
    return QProxyStyle::subControlRect(control, option, part, widget);
}

QStyle::SubControl ClassicStyle::hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                                       const QPoint& point, const QWidget* widget) const
{
    if (control == CC_Slider && isClassicSlider(option)) {
        if (subControlRect(control, option, SC_SliderHandle, widget).contains(point))
            return SC_SliderHandle;
        if (option->rect.contains(point))
            return SC_SliderGroove;
        return SC_None;
    }
    return QProxyStyle::hitTestComplexControl(control, option, point, widget);
}

void ClassicStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                      const QWidget* widget) const
{
    if (control == CC_Slider && isClassicSlider(option)) {
        const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
        painter->save();
        const QRect travel = subControlRect(control, option, SC_SliderGroove, widget);
        const QRect thumb = subControlRect(control, option, SC_SliderHandle, widget);
        // The channel runs between the thumb's centres at both ends.
        const QRect channel(travel.left() + kThumbWidth / 2, travel.top(), travel.width() - 2 * (kThumbWidth / 2),
                            kChannelHeight);
        if (slider->subControls & SC_SliderGroove)
            drawChannel(painter, channel, slider->palette);
        if ((slider->subControls & SC_SliderTickmarks) && slider->tickPosition == QSlider::TicksBelow) {
            const QRect ticks = subControlRect(control, option, SC_SliderTickmarks, widget);
            painter->setPen(slider->palette.color(QPalette::WindowText));
            const int interval = slider->tickInterval > 0 ? slider->tickInterval : std::max(slider->singleStep, 1);
            const int span = travel.width() - kThumbWidth;
            for (long long value = slider->minimum; value <= slider->maximum; value += interval) {
                const int x = travel.left() + kThumbWidth / 2 +
                              sliderPositionFromValue(slider->minimum, slider->maximum, static_cast<int>(value), span,
                                                      slider->upsideDown);
                painter->drawLine(x, ticks.top(), x, ticks.bottom());
            }
        }
        if (slider->subControls & SC_SliderHandle)
            drawThumb(painter, thumb, slider->palette);
        painter->restore();
        if (slider->state & State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(*slider);
            focus.rect = slider->rect;
            proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
        return;
    }
    if (control == CC_GroupBox && isClassicGroupBox(option)) {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        const QRect frame = subControlRect(control, option, SC_GroupBoxFrame, widget);
        const QRect caption = subControlRect(control, option, SC_GroupBoxLabel, widget);
        painter->save();
        // An etched frame, broken where the caption stands on it.
        QRegion around(box->rect);
        if (!caption.isEmpty())
            around -= QRegion(caption);
        painter->setClipRegion(around);
        painter->setPen(box->palette.color(QPalette::Dark));
        painter->drawRect(frame.adjusted(0, 0, -2, -2));
        painter->setPen(box->palette.color(QPalette::Light));
        painter->drawRect(frame.adjusted(1, 1, -1, -1));
        painter->restore();
        if (!caption.isEmpty())
            proxy()->drawItemText(painter, caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                                  box->palette, box->state & State_Enabled, box->text, QPalette::WindowText);
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

namespace {

// A rectangle's outline, a pixel wide, its corners left out as a slightly rounded frame has them.
void drawOutline(QPainter* painter, const QRect& r, const QColor& colour)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(colour);
    painter->drawLine(r.left() + 1, r.top(), r.right() - 1, r.top());
    painter->drawLine(r.left() + 1, r.bottom(), r.right() - 1, r.bottom());
    painter->drawLine(r.left(), r.top() + 1, r.left(), r.bottom() - 1);
    painter->drawLine(r.right(), r.top() + 1, r.right(), r.bottom() - 1);
    painter->restore();
}

}  // namespace

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    // A dark palette's outlines drawn in its own shades of dark vanish into the window: the focused
    // field's frame and the check box are drawn again light enough to stand out (a light palette
    // keeps the style's own look).
    const QPalette& colours = option->palette;
    if (element == PE_FrameLineEdit && (option->state & State_HasFocus) && isDarkPalette(colours)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        const QColor window = colours.color(QPalette::Window);
        const QColor field = colours.color(QPalette::Base);
        // In the highlight's own colour where it stands out (the style draws it darker still).
        drawOutline(
            painter, option->rect,
            contrasting(colours.color(QPalette::Highlight), colours.color(QPalette::WindowText), {window, field}));
        return;
    }
    if (element == PE_IndicatorCheckBox && isDarkPalette(colours)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        drawOutline(painter, option->rect,
                    contrasting(colours.color(QPalette::Mid), colours.color(QPalette::WindowText),
                                {colours.color(QPalette::Window), colours.color(QPalette::Base)}));
        return;
    }
    if (element == PE_FrameFocusRect && option->rect.isValid()) {
        // Dotted, every other pixel, whether or not a key has been pressed in the window yet: the
        // player sees where the keyboard is from the first showing on.
        painter->save();
        QPen dots(option->palette.color(QPalette::WindowText), 0, Qt::CustomDashLine);
        dots.setDashPattern({1, 1});
        painter->setPen(dots);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ClassicStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    if (element == CE_PushButtonLabel) {
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            if (const int lift = captionPlace(*button).lift; lift > 0) {
                painter->save();
                painter->translate(0, -lift);
                QProxyStyle::drawControl(element, option, painter, widget);
                painter->restore();
                return;
            }
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && (option->state & State_HasFocus)) {
        // A dotted frame inside the button that has the focus, so that a default button (drawn
        // as such whether or not it has the focus) shows which it is.
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*option);
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        focus.rect = button ? buttonFocusFrame(*button)
                            : option->rect.adjusted(kButtonFocusInset, kButtonFocusInset, -kButtonFocusInset,
                                                    -kButtonFocusInset);
        proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
    if (element == CE_MenuBarItem && (option->state & State_Selected) && !(option->state & State_Sunken) &&
        (option->state & State_Enabled)) {
        // The title the keyboard (or the mouse) is on, its menu not open: a raised edge.
        const QRect edge = option->rect.adjusted(0, 0, -1, -1);
        painter->save();
        painter->setPen(option->palette.color(QPalette::Light));
        painter->drawLine(edge.topLeft(), edge.topRight());
        painter->drawLine(edge.topLeft(), edge.bottomLeft());
        painter->setPen(option->palette.color(QPalette::Dark));
        painter->drawLine(edge.bottomLeft(), edge.bottomRight());
        painter->drawLine(edge.topRight(), edge.bottomRight());
        painter->restore();
    }
}

int ClassicStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_SliderLength:
        return kThumbWidth;
    case PM_SliderTickmarkOffset:
        return kThumbTop + kThumbHeight + kTickGap;
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
        return kCheckBoxSize;
    case PM_CheckBoxLabelSpacing:
        return kCheckBoxGap;
    case PM_MessageBoxIconSize:
        return kBoxIconSize;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int ClassicStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_GroupBox_TextLabelVerticalAlignment:
        return Qt::AlignVCenter;
    case SH_MenuBar_AltKeyNavigation:
        // Alt alone takes the keyboard to the menu bar, as Alt with a title's letter does.
        return 1;
    case SH_UnderlineShortcut:
        // A menu title's letter is underlined only while the keyboard is on the menu bar: the
        // captions look as designed the rest of the time.
        if (const auto* bar = qobject_cast<const QMenuBar*>(widget))
            return bar->activeAction() != nullptr;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    case SH_DialogButtonBox_ButtonsHaveIcons:
        // Classic buttons carry words only (and no icon theme is asked for one).
        return 0;
    case SH_ToolTip_WakeUpDelay:
        return hintDelay_ >= 0 ? hintDelay_ : QProxyStyle::styleHint(hint, option, widget, returnData);
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

namespace {

// An icon looked up only when it is first drawn or measured. A menu bar asks for the icon of its
// overflow button as it is built, which reads the icon theme and decodes pictures; a menu bar
// whose titles fit never shows that button.
class IconOnFirstUse : public QIconEngine {
public:
    explicit IconOnFirstUse(std::function<QIcon()> load) : load_(std::move(load)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QIconEngine* clone() const override { return new IconOnFirstUse(*this); }

private:
    QIcon& icon()
    {
        if (load_) {
            icon_ = load_();
            load_ = nullptr;
        }
        return icon_;
    }

    std::function<QIcon()> load_;
    QIcon icon_;
};

}  // namespace

QIcon ClassicStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const
{
    if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton) {
        // Drawn from the direction of the application's layout, as the menu bar's is.
        return QIcon(new IconOnFirstUse([style = QPointer<const ClassicStyle>(this), which] {
            return style ? style->QProxyStyle::standardIcon(which, nullptr, nullptr) : QIcon();
        }));
    }
    // The message boxes' icons are the game's own, not the icon theme's.
    const QIcon bundled = boxIcon(which);
    return bundled.isNull() ? QProxyStyle::standardIcon(which, option, widget) : bundled;
}

QSize ClassicStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                                     const QWidget* widget) const
{
    if (type == CT_Slider) {
        if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
            slider && slider->orientation == Qt::Horizontal)
            return QSize(contentsSize.width(), kThumbTop + kThumbHeight + kTickGap + kTickLength + kThumbTop);
    }
    return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
}

namespace {

bool hasClassicLook(QStyle* style)
{
    while (style) {
        if (qobject_cast<ClassicStyle*>(style))
            return true;
        auto* proxy = qobject_cast<QProxyStyle*>(style);
        style = proxy ? proxy->baseStyle() : nullptr;
    }
    return false;
}

}  // namespace

void useClassicLook()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || hasClassicLook(QApplication::style()))
        return;
    // The proxy takes over the style in use, so everything else looks as before.
    QApplication::setStyle(new ClassicStyle(QApplication::style()));
}

}  // namespace toolkit
