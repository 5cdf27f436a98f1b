// A label's size as the text fitting measures it is the label's own hint, for every kind of label;
// and a label fitted to a design width measures that width where a stretch of its face gives it;
// a translation keeps its face's own width where it fits the design's, and is narrowed where not.

#include "fonts.h"
#include "text_fit.h"

#include <QCheckBox>
#include <QLabel>
#include <QtTest>

class TextFitTest : public QObject {
    Q_OBJECT

private slots:
    // QTest runs this once before the first data function, so the substitutions are in place when
    // the rows call designFont().
    void initTestCase() { toolkit::installFontSubstitutions(); }
    void labelSizeIsTheLabelsHint_data();
    void labelSizeIsTheLabelsHint();
    void fittedLabelMeasuresItsDesignWidth_data();
    void fittedLabelMeasuresItsDesignWidth();
    void translationKeepsItsWidthWhereItFits_data();
    void translationKeepsItsWidthWhereItFits();
};

namespace {

// Plain leaves the label as it was made; each other value switches on one property that can change
// how a QLabel measures its text.
enum class Kind { Plain, WordWrap, Rich, Margin, Frame, Indent, Selectable, Buddy };

}  // namespace

// Lets QTest keep a Kind in a data column and fetch it again. It specialises a Qt template, so it
// has to stand outside the unnamed namespace and before the first addColumn<Kind>().
Q_DECLARE_METATYPE(Kind)

void TextFitTest::labelSizeIsTheLabelsHint_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QFont>("font");
    // The alignment travels as a plain int and is turned back into Qt::Alignment in the test,
    // which is why the combined flags are cast in the rows.
    QTest::addColumn<int>("alignment");
    QTest::addColumn<Kind>("kind");
    const QFont serif = toolkit::designFont(QStringLiteral("Times New Roman"), 13);
    const QFont heading = toolkit::designFont(QStringLiteral("Times New Roman"), 13, true, true);
    const QFont base = toolkit::designFont(QStringLiteral("MS Sans Serif"), 11);
    QFont display = toolkit::designFont(QStringLiteral("Impact"), 24);
    display.setStretch(85);
    const int left = Qt::AlignLeft | Qt::AlignTop;
    QTest::newRow("trailing space") << "Ilość kasy: " << serif << left << Kind::Plain;
    QTest::newRow("bold, underlined") << "_Asortyment_" << heading << left << Kind::Plain;
    QTest::newRow("money") << "990,099975585938 " << heading << left << Kind::Plain;
    QTest::newRow("stretched display face") << "Więcej na:" << display << left << Kind::Plain;
    QTest::newRow("base face") << "zł" << base << left << Kind::Plain;
    // An empty label still has a hint of its own, and the measuring must agree with it.
    QTest::newRow("empty") << "" << serif << left << Kind::Plain;
    QTest::newRow("two lines") << "Twój sklep\nistnieje już" << serif << left << Kind::Plain;
    QTest::newRow("right") << "1000 " << serif << int(Qt::AlignRight | Qt::AlignVCenter) << Kind::Plain;
    QTest::newRow("centred") << "dni :-)" << serif << int(Qt::AlignCenter) << Kind::Plain;
    // Without a buddy QLabel draws the ampersand as an ordinary character, so it counts towards
    // the width. In the buddy row below it marks a shortcut letter and is not drawn itself.
    QTest::newRow("ampersand") << "Piwo & wódka" << serif << left << Kind::Plain;
    QTest::newRow("word wrap") << "Jedyna w swoim rodzaju symulacja sklepu monopolowego" << serif << left
                               << Kind::WordWrap;
    QTest::newRow("rich text") << "<b>Gra</b> skończona" << serif << left << Kind::Rich;
    QTest::newRow("margin") << "Lokal" << serif << left << Kind::Margin;
    QTest::newRow("frame") << "Lokal" << serif << left << Kind::Frame;
    QTest::newRow("indent") << "Lokal" << serif << left << Kind::Indent;
    QTest::newRow("selectable") << "Lokal" << serif << left << Kind::Selectable;
    QTest::newRow("buddy") << "&Lokal" << serif << left << Kind::Buddy;
}

void TextFitTest::labelSizeIsTheLabelsHint()
{
    QFETCH(QString, text);
    QFETCH(QFont, font);
    QFETCH(int, alignment);
    QFETCH(Kind, kind);
    QWidget window;
    // Both labels are children of a window that is also on the stack. Being declared after it they
    // are destroyed first and leave its child list, so the window does not delete them a second
    // time.
    QLabel buddy(&window);
    QLabel label(text, &window);
    label.setFont(font);
    label.setAlignment(Qt::Alignment(alignment));
    switch (kind) {
    case Kind::Plain:
        break;
    case Kind::WordWrap:
        label.setWordWrap(true);
        break;
    case Kind::Rich:
        label.setTextFormat(Qt::RichText);
        break;
    case Kind::Margin:
        label.setMargin(3);
        break;
    case Kind::Frame:
        label.setFrameStyle(QFrame::Box | QFrame::Plain);
        break;
    case Kind::Indent:
        label.setIndent(5);
        break;
    case Kind::Selectable:
        label.setTextInteractionFlags(Qt::TextSelectableByMouse);
        break;
    case Kind::Buddy:
        label.setBuddy(&buddy);
        break;
    }
    // Measured before the label is asked for its hint, so the result cannot lean on a size that
    // QLabel has already worked out and kept.
    const QSize measured = toolkit::labelSize(&label);
    QCOMPARE(measured, label.sizeHint());
}

void TextFitTest::fittedLabelMeasuresItsDesignWidth_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("text");
    // A normal and a condensed face, narrowed and widened by a few percent.
    QTest::newRow("narrowed") << "Times New Roman" << 13 << false << "dni :-)";
    QTest::newRow("widened") << "Times New Roman" << 13 << false << "Popularność: ";
    QTest::newRow("condensed face, widened") << "Impact" << 24 << true << "Więcej na:";
    QTest::newRow("condensed face, narrowed") << "Impact" << 24 << true << "Jedyna w swoim rodzaju";
}

void TextFitTest::fittedLabelMeasuresItsDesignWidth()
{
    QFETCH(QString, face);
    QFETCH(int, height);
    QFETCH(bool, bold);
    QFETCH(QString, text);
    QWidget window;
    QLabel label(text, &window);
    label.setFont(toolkit::designFont(face, height, bold));
    // The width in the unstretched face. All four design widths are taken from it, so it is
    // measured once, before the first fitting changes the font.
    const int natural = label.sizeHint().width();
    for (const double ratio : {0.92, 0.95, 1.04, 1.08}) {
        // A natural width of 100 px gives designs of 92, 95, 104 and 108 px, so each text is both
        // narrowed and widened, whatever its row is called.
        const int design = qRound(natural * ratio);
        toolkit::fitLabelWidth(&label, design);
        // One pixel either way is allowed because a font's stretch is a whole percentage and
        // cannot give every width exactly.
        QVERIFY2(qAbs(label.width() - design) <= 1,
                 qPrintable(QStringLiteral("%1 px for %2").arg(label.width()).arg(design)));
        // Whatever width the fitting reached, the label must be just as large as its text in the
        // new font, neither cut nor padded.
        QCOMPARE(label.size(), label.sizeHint());
        // Fitted again from a clean font, as the windows build it.
        label.setFont(toolkit::designFont(face, height, bold));
    }
}

void TextFitTest::translationKeepsItsWidthWhereItFits_data()
{
    QTest::addColumn<QString>("text");
    // Below 1.0 the design is narrower than the text and the face has to be narrowed; from 1.0
    // upwards the text fits and the font must stay untouched.
    QTest::addColumn<double>("room");  // the design's width against the text's own
    QTest::addColumn<bool>("keepsItsWidth");
    QTest::newRow("much room") << "Popularity: " << 1.2 << true;
    QTest::newRow("a little room") << "Popularity: " << 1.05 << true;
    QTest::newRow("just its width") << "Cash: " << 1.0 << true;
    QTest::newRow("a little short") << "Your shop's age:" << 0.94 << false;
    QTest::newRow("much too short") << "days :-)" << 0.7 << false;
}

void TextFitTest::translationKeepsItsWidthWhereItFits()
{
    QFETCH(QString, text);
    QFETCH(double, room);
    QFETCH(bool, keepsItsWidth);
    const QFont face = toolkit::designFont(QStringLiteral("Times New Roman"), 13);
    QWidget window;
    QLabel label(text, &window);
    label.setFont(face);
    const int natural = label.sizeHint().width();
    const int design = qRound(natural * room);
    // Marked as a translation, a text is not stretched to fill spare room. With a natural width of
    // 100 px and room 1.2 the design is 120 px, yet the label stays at 100; the two-argument call
    // in the test above would widen it.
    toolkit::fitLabelWidth(&label, design, toolkit::TextOrigin::Translation);
    if (keepsItsWidth) {
        // Comparing whole fonts also catches a stretch that happens to leave the width the same.
        QCOMPARE(label.font(), face);
        QCOMPARE(label.width(), natural);
    } else {
        // Narrowed to the design's width where a stretch gives it; never cut.
        QVERIFY2(label.width() <= std::max(design + 1, natural), qPrintable(QString::number(label.width())));
        QCOMPARE(label.size(), label.sizeHint());
    }
    // Holds in both cases: the label may end up wider than its design, but never narrower than its
    // text.
    QVERIFY(label.width() >= label.sizeHint().width());

    QCheckBox box(text, &window);
    box.setFont(face);
    // Measured anew, since a check box needs room for its mark beside the text and its natural
    // width differs from the label's.
    const int boxNatural = box.sizeHint().width();
    const int boxDesign = qRound(boxNatural * room);
    toolkit::fitButtonWidth(&box, boxDesign, toolkit::TextOrigin::Translation);
    // Unlike the label, the box takes the design's width in every row. With 100 px of its own and
    // room 1.2 it becomes 120 px wide, while its font stays as it was.
    QCOMPARE(box.width(), boxDesign);
    if (keepsItsWidth)
        QCOMPARE(box.font(), face);
}

QTEST_MAIN(TextFitTest)

#include "toolkit_text_fit_test.moc"
