// The window designs' fonts map to the free faces installed with the game, at character heights in pixels.

#include "fonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QtTest>

// Checks the fonts that toolkit::designFont gives for the window designs' family names. The
// substitutions go in once, before the other slots run. A data table then compares resolved faces,
// and the last two slots check style flags and text widths. The results depend on the named free
// faces being installed.
class FontsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void designFontsMapToFreeTwins_data();
    void designFontsMapToFreeTwins();
    void designFontSettings();
    void labelsMeasureAsDesigned();
};

void FontsTest::initTestCase()
{
    toolkit::installFontSubstitutions();
}

void FontsTest::designFontsMapToFreeTwins_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("face");
    QTest::addColumn<bool>("bold");
    QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                   << "Liberation Sans" << false;
    QTest::newRow("Times New Roman") << "Times New Roman"
                                     << "Liberation Serif" << false;
    // The test asks for Impact without bold, yet bold is expected: the weight comes with the
    // mapping, to stand in for a heavy face.
    QTest::newRow("Impact") << "Impact"
                            << "PT Sans Narrow" << true;
}

void FontsTest::designFontsMapToFreeTwins()
{
    QFETCH(QString, family);
    QFETCH(QString, face);
    QFETCH(bool, bold);
    // QFontInfo reports the face the system really picked, while QFont would only repeat the
    // request, so a missing face fails here.
    const QFontInfo info(toolkit::designFont(family, 13));
    QCOMPARE(info.family(), face);
    QCOMPARE(info.bold(), bold);
    QCOMPARE(info.pixelSize(), 13);
}

void FontsTest::designFontSettings()
{
    const QFont label = toolkit::designFont(QStringLiteral("Times New Roman"), 13, true, true);
    QCOMPARE(label.pixelSize(), 13);
    QVERIFY(label.bold());
    QVERIFY(label.underline());
    const QFont base = toolkit::designFont(QStringLiteral("MS Sans Serif"), 11);
    QCOMPARE(base.pixelSize(), 11);
    QVERIFY(!base.bold());
    QVERIFY(!base.underline());
    QVERIFY(toolkit::designFont(QStringLiteral("Impact"), 24).bold());
}

// Liberation Serif is the metric twin of Times New Roman: the main window's labels measure
// within 2 pixels of the window design's widths.
void FontsTest::labelsMeasureAsDesigned()
{
    const QFontMetrics label(toolkit::designFont(QStringLiteral("Times New Roman"), 13));
    // The widths are whole pixels at height 13, so 115 to 119 passes here; another face or height
    // would usually drift further.
    QVERIFY(qAbs(label.horizontalAdvance(QStringLiteral("Twój sklep istnieje już")) - 117) <= 2);
    QVERIFY(qAbs(label.horizontalAdvance(QStringLiteral("Ilość kasy: ")) - 60) <= 2);
    QVERIFY(qAbs(label.horizontalAdvance(QStringLiteral("Popularność: ")) - 73) <= 2);
}

QTEST_MAIN(FontsTest)

#include "toolkit_fonts_test.moc"
