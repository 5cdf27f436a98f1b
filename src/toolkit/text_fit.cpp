#include "text_fit.h"

#include <QAbstractButton>
#include <QLabel>

#include <cmath>
#include <cstdlib>
#include <functional>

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

// A stretch is relative to the normal width, not to the face's own: a condensed face (the display
// face's stand-in is one) is already at 75. Measured rather than asked, as the fonts differ.
int faceStretch(QWidget* widget, int natural, const std::function<int()>& measure)
{
    const int normal = widthAt(widget, 100, measure);
    return normal > 0 ? static_cast<int>(std::lround(100.0 * natural / normal)) : 100;
}

// Stretches `widget`'s text by `ratio` of its natural width: of the stretches near it, the one
// whose width comes closest to `target` (never above it when `notWider`), as widths move in whole
// pixels.
void stretchBy(QWidget* widget, double ratio, int natural, int target, bool notWider,
               const std::function<int()>& measure)
{
    const int estimate = static_cast<int>(std::lround(faceStretch(widget, natural, measure) * ratio));
    int best = 0;
    int bestError = -1;
    for (int stretch = std::max(estimate - 3, 1); stretch <= estimate + 3; ++stretch) {
        const int width = widthAt(widget, stretch, measure);
        if (notWider && width > target)
            continue;
        const int error = std::abs(width - target);
        if (bestError < 0 || error < bestError) {
            best = stretch;
            bestError = error;
        }
    }
    widthAt(widget, bestError < 0 ? std::max(estimate - 3, 1) : best, measure);
}

}  // namespace

void fitLabelWidth(QLabel* label, int designWidth)
{
    const auto measure = [label] { return label->sizeHint().width(); };
    const int natural = widthAt(label, 0, measure);
    const double ratio = natural > 0 ? static_cast<double>(designWidth) / natural : 1.0;
    if (designWidth <= 0 || std::abs(natural - designWidth) <= 1) {
        label->resize(label->sizeHint());
    } else if (ratio < kMinRatio || ratio > kMaxRatio) {
        label->resize(std::max(designWidth, natural), label->sizeHint().height());
    } else {
        stretchBy(label, ratio, natural, designWidth, false, measure);
        label->resize(label->sizeHint());
    }
}

void fitButtonWidth(QAbstractButton* button, int designWidth)
{
    const auto measure = [button] { return button->sizeHint().width(); };
    const int natural = widthAt(button, 0, measure);
    if (natural > designWidth) {
        // Only the text narrows: the box and the gap before the text keep their size.
        const int text = QFontMetrics(button->font()).horizontalAdvance(button->text());
        const int room = text - (natural - designWidth);
        if (text > 0 && room > 0)
            stretchBy(button, static_cast<double>(room) / text, natural, designWidth, true, measure);
    }
    button->resize(designWidth, button->height());
}

}  // namespace toolkit
