/*
 * Turns colours into relative luminances, compares two of them as a ratio, and uses that ratio to
 * test successive mixes until one stands out from its grounds.
 */
#include "contrast.h"

#include <QPalette>

#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

// Undoes the sRGB gamma of a component from 0 to 1, as the luminance weights hold only for linear
// light.
double channel(double value)
{
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

bool readsAgainst(const QColor& colour, std::initializer_list<QColor> grounds)
{
    return std::all_of(grounds.begin(), grounds.end(),
                       [&](const QColor& ground) { return contrastRatio(colour, ground) >= kLeastNonTextContrast; });
}

}  // namespace

double contrastRatio(const QColor& one, const QColor& other)
{
    const double a = luminance(one);
    const double b = luminance(other);
    // The 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool isDarkPalette(const QPalette& palette)
{
    return luminance(palette.color(QPalette::Window)) < luminance(palette.color(QPalette::WindowText));
}

QColor contrasting(const QColor& colour, const QColor& towards, std::initializer_list<QColor> grounds)
{
    constexpr int kSteps = 16;
    const QColor from = colour.toRgb();
    const QColor to = towards.toRgb();
    // Step 0 keeps a colour that already reads. Black towards white on black fails at 5/16 (about
    // 2.6) and returns at 6/16 (about 3.3).
    for (int step = 0; step < kSteps; ++step) {
        const double t = double(step) / kSteps;
        const QColor mixed = QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * t),
                                              float(from.greenF() + (to.greenF() - from.greenF()) * t),
                                              float(from.blueF() + (to.blueF() - from.blueF()) * t));
        if (readsAgainst(mixed, grounds))
            return mixed;
    }
    // Returned untested, so it may still read below the least contrast.
    return to;
}

}  // namespace toolkit
