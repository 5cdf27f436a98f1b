#include "fonts.h"

namespace toolkit {

namespace {

const QString impact = QStringLiteral("Impact");

struct FreeFace {
    QString design;
    QString free;
};

const FreeFace freeFaces[] = {
    // Metric twins: texts measure (nearly) as in the designs.
    {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")},
    {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
    // No free twin: the closest bold condensed face.
    {impact, QStringLiteral("PT Sans Narrow")},
};

}  // namespace

void installFontSubstitutions()
{
    for (const FreeFace& face : freeFaces)
        QFont::insertSubstitution(face.design, face.free);
}

QFont designFont(const QString& family, int pixelHeight, bool bold, bool underline)
{
    // The free face is named at once: looking for a face that is not installed first costs
    // a search of the system's fallback fonts for each one.
    QString face = family;
    for (const FreeFace& known : freeFaces)
        if (family.compare(known.design, Qt::CaseInsensitive) == 0)
            face = known.free;
    QFont font(face);
    font.setPixelSize(pixelHeight);  // the designs give character heights in pixels
    // Impact has only a heavy face; its stand-in's Bold face is the one that looks like it.
    font.setBold(bold || family.compare(impact, Qt::CaseInsensitive) == 0);
    font.setUnderline(underline);
    return font;
}

}  // namespace toolkit
