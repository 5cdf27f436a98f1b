// One table over every window: each label whose width follows its text, and each check box with
// its text, comes within 3 pixels of the width its design gives it (where it gives one; one drawn
// at its face's own width is as wide as its text, in its parent's font), shows its
// whole text, and covers no other control; a label of one line has its design's height where its letters allow. The free faces measure differently from the designs' fonts; the windows fit
// each text to its design width.
#include "main_window_fixture.h"

#include "window_designs.h"

#include "fonts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include <cstdlib>

namespace {

constexpr int kTolerance = 3;

QString name(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Where a control's text (or, for other controls, the control) lies in its parent.
QRect inkRect(const QWidget* widget)
{
    if (qobject_cast<const QLabel*>(widget) || qobject_cast<const QCheckBox*>(widget))
        return QRect(widget->pos(), QSize(std::min(widget->sizeHint().width(), widget->width()), widget->height()));
    return widget->geometry();
}

bool isContainer(const QWidget* widget)
{
    return !qobject_cast<const QLabel*>(widget) && !qobject_cast<const QAbstractButton*>(widget) &&
           widget->inherits("QFrame") && !widget->findChildren<QWidget*>().isEmpty();
}

// A label of one line is as high as its design where its letters allow, and never cuts them.
void checkHeight(const QLabel* label, int designHeight, const QString& where, QStringList& faults)
{
    const QFontMetrics metrics(label->font());
    const int inkBottom = metrics.ascent() + std::max(metrics.tightBoundingRect(label->text()).bottom() + 1, 0);
    if (inkBottom > label->height())
        faults
            << QStringLiteral("%1: letters reach %2 px, label %3 high").arg(where).arg(inkBottom).arg(label->height());
    if (label->height() != std::max(designHeight, inkBottom))
        faults << QStringLiteral("%1: %2 px high, designed %3").arg(where).arg(label->height()).arg(designHeight);
}

}  // namespace

class TextWidthsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { toolkit::installFontSubstitutions(); }  // the faces the program uses
    void everyTextFitsItsDesignWidth();
};

void TextWidthsTest::everyTextFitsItsDesignWidth()
{
    GameWindows windows;
    QStringList faults;
    int checked = 0;
    for (const layout::Window* design : layout::kWindows) {
        QWidget* top = designedWindow(design->name);
        QVERIFY2(top, design->name.data());
        for (const layout::Control& control : design->controls) {
            const bool label = control.kind == layout::Kind::Label && control.autoSize;
            const bool checkBox = control.kind == layout::Kind::CheckBox;
            if (!(label || checkBox))
                continue;
            const QString where = name(design->name) + u'.' + name(control.name);
            QWidget* widget = top->findChild<QWidget*>(name(control.name));
            QVERIFY2(widget, qPrintable(where));
            ++checked;
            const int width = widget->width();
            // A label without a design width (a row added to a dialog, a beer of the price list)
            // takes its text's; it must still cover nothing and be covered by nothing.
            // A label drawn at its face's own width reads in the same font as its neighbours,
            // whatever width its design measured in another font.
            if (control.faceWidth) {
                if (widget->font() != widget->parentWidget()->font())
                    faults << QStringLiteral("%1: in a font of its own").arg(where);
                if (width != widget->sizeHint().width())
                    faults << QStringLiteral("%1: %2 px wide, its text %3")
                                  .arg(where)
                                  .arg(width)
                                  .arg(widget->sizeHint().width());
            } else if (control.rect.width > 0) {
                if (std::abs(width - control.rect.width) > kTolerance)
                    faults
                        << QStringLiteral("%1: %2 px wide, designed %3").arg(where).arg(width).arg(control.rect.width);
                if (checkBox && std::abs(widget->sizeHint().width() - control.rect.width) > kTolerance)
                    faults << QStringLiteral("%1: box and text %2 px wide, designed %3")
                                  .arg(where)
                                  .arg(widget->sizeHint().width())
                                  .arg(control.rect.width);
                if (label && !control.wordWrap)
                    checkHeight(static_cast<QLabel*>(widget), control.rect.height, where, faults);
            }
            if (widget->sizeHint().width() > width)
                faults << QStringLiteral("%1: text needs %2 px, has %3")
                              .arg(where)
                              .arg(widget->sizeHint().width())
                              .arg(width);
            // Covered: a control stacked above the text (made after it) lies over it, or two texts meet.
            const QObjectList& siblings = widget->parentWidget()->children();
            const qsizetype own = siblings.indexOf(widget);
            for (qsizetype i = 0; i < siblings.size(); ++i) {
                auto* sibling = qobject_cast<QWidget*>(siblings[i]);
                if (!sibling || sibling == widget || sibling->isHidden() || isContainer(sibling))
                    continue;
                const bool above = i > own;
                const bool text = qobject_cast<QLabel*>(sibling) || qobject_cast<QCheckBox*>(sibling);
                if ((above || text) && inkRect(widget).intersects(inkRect(sibling)))
                    faults << QStringLiteral("%1 is covered by %2").arg(where, sibling->objectName());
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    QVERIFY(checked > 40);
}

QTEST_MAIN(TextWidthsTest)

#include "dialogs_text_widths.moc"
