// How far apart two colours read, as the common measure of contrast for what is not text: the
// ratio of their relative luminances, 1 (the same) to 21 (black and white). Parts of a control
// that a player must tell apart (a frame, a box, a bar) need 3 to 1 against what they lie on.
#pragma once

#include <QColor>

#include <initializer_list>

class QPalette;

namespace toolkit {

inline constexpr double kLeastNonTextContrast = 3.0;

double contrastRatio(const QColor& one, const QColor& other);

// Whether a palette draws light text on a dark face, as a dark desktop theme does.
bool isDarkPalette(const QPalette& palette);

// `colour` moved towards `towards` by the least step that reads at least 3 to 1 against every
// colour of `grounds` (`towards` itself where no step does).
QColor contrasting(const QColor& colour, const QColor& towards, std::initializer_list<QColor> grounds);

}  // namespace toolkit
