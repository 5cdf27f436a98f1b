#include "fonts.h"

namespace toolkit {

namespace {

const QString impact = QStringLiteral("Impact");

}  // namespace

void installFontSubstitutions() {
    // Metric twins: texts measure (nearly) as in the designs.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    // No free twin: the closest bold condensed face.
    QFont::insertSubstitution(impact, QStringLiteral("PT Sans Narrow"));
}

QFont designFont(const QString& family, int pixelHeight, bool bold, bool underline) {
    QFont font(family);
    font.setPixelSize(pixelHeight);  // the designs give character heights in pixels
    // Impact has only a heavy face; its stand-in's Bold face is the one that looks like it.
    font.setBold(bold || family.compare(impact, Qt::CaseInsensitive) == 0);
    font.setUnderline(underline);
    return font;
}

}  // namespace toolkit
