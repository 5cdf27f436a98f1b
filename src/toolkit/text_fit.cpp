#include "text_fit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRawFont>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

namespace toolkit {

namespace {

// Widths within this ratio of the natural one read as the same face; beyond it a text is not the
// one its box was drawn for.
constexpr double kMinRatio = 0.8;
constexpr double kMaxRatio = 1.25;

// The width `measure` gives at a stretch of the widget's font (0: the face's own width).
int widthAt(QWidget* widget, int stretch, const std::function<int()>& measure)
{
    QFont font = widget->font();
    font.setStretch(stretch);
    widget->setFont(font);
    return measure();
}

// The stretch of the widget's face itself (100 for a face of normal width), from its width class
// in the OpenType "OS/2" table: a stretch is relative to the normal width, not to the face's own,
// and a condensed face (the display face's stand-in is one) is already at 75. Read from the face
// the text is drawn in, so that no font engine of another stretch is loaded to measure it; where
// the face has no such table, measured at 100.
int faceStretch(QWidget* widget, int natural, const std::function<int()>& measure)
{
    // A face's width classes 1 to 9, as percentages of the normal width.
    constexpr int kStretchOfClass[] = {50, 62, 75, 87, 100, 112, 125, 150, 200};
    const QByteArray os2 = QRawFont::fromFont(widget->font()).fontTable("OS/2");
    if (os2.size() >= 8) {
        const int widthClass = (static_cast<uchar>(os2[6]) << 8) | static_cast<uchar>(os2[7]);
        if (widthClass >= 1 && widthClass <= 9)
            return kStretchOfClass[widthClass - 1];
    }
    const int normal = widthAt(widget, 100, measure);
    return normal > 0 ? static_cast<int>(std::lround(100.0 * natural / normal)) : 100;
}

// The estimate of a stretch: the face's own stretch scaled by the ratio the text needs. Width
// follows the stretch linearly, so this is nearly always the stretch chosen.
int estimatedStretch(QWidget* widget, double ratio, int natural, const std::function<int()>& measure)
{
    return static_cast<int>(std::lround(faceStretch(widget, natural, measure) * ratio));
}

// Stretches `widget`'s text by `ratio` of its natural width: of the stretches near it, the one
// whose width comes closest to `target` (never above it when `notWider`; of equal widths the
// smallest stretch, unless the estimate itself gives the target), as widths move in whole pixels.
// Every stretch measured is a font engine of its own (about a millisecond), so the search walks
// from the estimate towards the target instead of measuring each one: a wider stretch never gives
// a narrower text, so once the walk has passed the target, the stretches beyond come no closer.
void stretchBy(QWidget* widget, double ratio, int natural, int target, bool notWider,
               const std::function<int()>& measure)
{
    const int estimate = estimatedStretch(widget, ratio, natural, measure);
    const int low = std::max(estimate - 3, 1);
    const int high = estimate + 3;
    std::map<int, int> widths;
    const auto width = [&](int stretch) {
        const auto known = widths.find(stretch);
        return known != widths.end() ? known->second : widths[stretch] = widthAt(widget, stretch, measure);
    };

    if (high < low) {  // no stretch near the estimate
        widthAt(widget, low, measure);
        return;
    }

    // The usual case: the estimate gives the target exactly, and is taken. A smaller stretch may
    // give the same width (widths move in whole pixels); the text measures the design's width
    // either way, and proving the estimate the smallest would load one more font engine.
    if (estimate >= low && width(estimate) == target)
        return;  // the widget has the estimate's font

    // The widest stretch of the window that is not wider than the target (or none), and the next.
    int notAbove = std::clamp(estimate, low, high);
    if (width(notAbove) <= target) {
        while (notAbove < high && width(notAbove + 1) <= target)
            ++notAbove;
    } else {
        while (notAbove >= low && width(notAbove) > target)
            --notAbove;
    }
    const bool hasNotAbove = notAbove >= low;
    const bool hasAbove = notAbove < high;

    int best = low;  // when no stretch fits under the target
    if (hasNotAbove) {
        best = notAbove;
        if (!notWider && hasAbove && width(notAbove + 1) - target < target - width(notAbove))
            best = notAbove + 1;
    } else if (!notWider && hasAbove) {
        best = low;
    }
    // Of the stretches giving the same width, the smallest.
    while (best > low && width(best - 1) == width(best))
        --best;
    widthAt(widget, best, measure);
}
}  // namespace

QSize labelSize(QLabel* label)
{
    const QString text = label->text();
    const bool plain =
        label->textFormat() == Qt::PlainText || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(text));
    // What QLabel measures otherwise: no text, a picture, word wrap, a text document (rich or
    // selectable text), a mnemonic, a frame, margins or an indent of its own.
    if (text.isEmpty() || !plain || !label->pixmap().isNull() || label->movie() || label->wordWrap() ||
        (label->textInteractionFlags() & ~Qt::LinksAccessibleByMouse) != Qt::NoTextInteraction || label->buddy() ||
        label->margin() != 0 || label->indent() > 0 || label->frameWidth() > 0)
        return label->sizeHint();
    label->ensurePolished();  // as the hint is measured: the style may give the label its font
    // As QLabel lays out its text: no centring (it rounds), in a box wider than any line.
    const Qt::Alignment align =
        QStyle::visualAlignment(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, label->alignment());
    const int flags = align & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    const QMargins margins = label->contentsMargins();
    const int room = 2000 - margins.left() - margins.right();
    const QSize measured = label->fontMetrics().boundingRect(0, 0, room, 2000, flags, text).size();
    return (measured + QSize(margins.left() + margins.right(), margins.top() + margins.bottom()))
        .expandedTo(label->minimumSize());
}

void fitLabelWidth(QLabel* label, int designWidth, TextOrigin origin)
{
    const auto measure = [label] { return labelSize(label).width(); };
    const int natural = widthAt(label, 0, measure);
    const double ratio = natural > 0 ? static_cast<double>(designWidth) / natural : 1.0;
    const bool fitsAsItIs = origin == TextOrigin::Translation && natural <= designWidth;
    if (designWidth <= 0 || std::abs(natural - designWidth) <= 1 || fitsAsItIs) {
        label->resize(labelSize(label));
    } else if (ratio < kMinRatio || ratio > kMaxRatio) {
        label->resize(std::max(designWidth, natural), labelSize(label).height());
    } else {
        stretchBy(label, ratio, natural, designWidth, false, measure);
        label->resize(labelSize(label));
    }
}

void fitLabelHeight(QLabel* label, int designHeight)
{
    if (designHeight <= 0 || label->wordWrap() || label->text().contains(u'\n'))
        return;
    // The text stands at the label's top: its lowest ink lies at the ascent plus the letters'
    // own depth below the base line.
    const QFontMetrics metrics(label->font());
    const int inkBottom = metrics.ascent() + std::max(metrics.tightBoundingRect(label->text()).bottom() + 1, 0);
    label->resize(label->width(), std::max(designHeight, inkBottom));
}

void fitButtonWidth(QAbstractButton* button, int designWidth, TextOrigin origin)
{
    const auto measure = [button] { return button->sizeHint().width(); };
    const int natural = widthAt(button, 0, measure);
    const bool fitsAsItIs = origin == TextOrigin::Translation && natural <= designWidth;
    if (std::abs(natural - designWidth) > 1 && !fitsAsItIs) {
        // Only the text changes: the box and the gap before the text keep their size.
        const int text = QFontMetrics(button->font()).horizontalAdvance(button->text());
        const int room = text - (natural - designWidth);
        const double ratio = text > 0 ? static_cast<double>(room) / text : 1.0;
        if (text > 0 && room > 0 && ratio >= kMinRatio && ratio <= kMaxRatio)
            stretchBy(button, ratio, natural, designWidth, true, measure);
    }
    button->resize(designWidth, button->height());
}

}  // namespace toolkit
