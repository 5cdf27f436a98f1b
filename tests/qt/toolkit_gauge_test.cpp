// The popularity gauge: clamped value, its text, and how it looks (black bar on white, a black
// border, the text readable over both parts). Also run with QT_SCALE_FACTOR=2.

#include "gauge.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QImage>
#include <QPixmap>
#include <QtTest>

namespace {

// The pixel at logical coordinates, whatever the grab's device pixel ratio.
QRgb pixelAt(const QImage& image, int x, int y)
{
    const qreal ratio = image.devicePixelRatio();
    return image.pixel(qRound((x + 0.5) * ratio - 0.5), qRound((y + 0.5) * ratio - 0.5));
}

bool isBlack(QRgb pixel)
{
    return qRed(pixel) < 40 && qGreen(pixel) < 40 && qBlue(pixel) < 40;
}

bool isWhite(QRgb pixel)
{
    return qRed(pixel) > 215 && qGreen(pixel) > 215 && qBlue(pixel) > 215;
}

QImage render(int progress)
{
    toolkit::Gauge gauge;
    gauge.resize(153, 17);
    gauge.setProgress(progress);
    return gauge.grab().toImage();
}

// Counts the light and dark device pixels of a logical rectangle.
struct Counts {
    int light = 0;
    int dark = 0;
};

Counts count(const QImage& image, const QRect& logical)
{
    const qreal ratio = image.devicePixelRatio();
    const QRect device(qRound(logical.x() * ratio), qRound(logical.y() * ratio), qRound(logical.width() * ratio),
                       qRound(logical.height() * ratio));
    Counts counts;
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            if (grey > 160)
                ++counts.light;
            else if (grey < 96)
                ++counts.dark;
        }
    return counts;
}

// Where the centred text "N%" lies on a 153 x 17 gauge, generously.
const QRect textArea(56, 2, 41, 13);

}  // namespace

class GaugeTest : public QObject {
    Q_OBJECT

private slots:
    void defaults();
    void clampsToItsRange();
    void percentText();
    void paintsBarBorderAndText();
    void textIsReadableOverWhite();
    void textIsReadableOverTheBar();
    void screenReaderSeesAValueControl();
};

void GaugeTest::defaults()
{
    toolkit::Gauge gauge;
    QCOMPARE(gauge.minValue(), 0);
    QCOMPARE(gauge.maxValue(), 100);
    QCOMPARE(gauge.progress(), 0);
    QCOMPARE(gauge.percentText(), QStringLiteral("0%"));
}

void GaugeTest::clampsToItsRange()
{
    toolkit::Gauge gauge;
    gauge.setProgress(20);
    QCOMPARE(gauge.progress(), 20);
    gauge.setProgress(20 + 95);
    QCOMPARE(gauge.progress(), 100);
    gauge.setProgress(-7);
    QCOMPARE(gauge.progress(), 0);
    gauge.setProgress(100);
    QCOMPARE(gauge.progress(), 100);
    gauge.setProgress(0);
    QCOMPARE(gauge.progress(), 0);
    gauge.setProgress(std::numeric_limits<int>::max());
    QCOMPARE(gauge.progress(), 100);
    gauge.setProgress(std::numeric_limits<int>::min());
    QCOMPARE(gauge.progress(), 0);
}

void GaugeTest::percentText()
{
    toolkit::Gauge gauge;
    gauge.setProgress(20);
    QCOMPARE(gauge.percentText(), QStringLiteral("20%"));
    gauge.setProgress(100);
    QCOMPARE(gauge.percentText(), QStringLiteral("100%"));
    gauge.setProgress(7);
    QCOMPARE(gauge.percentText(), QStringLiteral("7%"));
}

void GaugeTest::paintsBarBorderAndText()
{
    const QImage image = render(20);
    QCOMPARE(qRound(image.width() / image.devicePixelRatio()), 153);
    QCOMPARE(qRound(image.height() / image.devicePixelRatio()), 17);
    // The border.
    QVERIFY(isBlack(pixelAt(image, 0, 0)));
    QVERIFY(isBlack(pixelAt(image, 152, 16)));
    QVERIFY(isBlack(pixelAt(image, 152, 8)));
    QVERIFY(isBlack(pixelAt(image, 76, 0)));
    // The bar fills the left fifth...
    for (int x = 2; x < 28; ++x)
        for (int y = 2; y < 15; ++y)
            QVERIFY2(isBlack(pixelAt(image, x, y)), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    // ...and no more: white from there to the right end.
    for (int x = 33; x < 52; ++x)
        QVERIFY(isWhite(pixelAt(image, x, 8)));
    for (int x = 100; x < 152; ++x)
        for (int y = 1; y < 16; ++y)
            QVERIFY2(isWhite(pixelAt(image, x, y)), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    // The text is there.
    QVERIFY(count(image, textArea).dark > 10);

    const QImage empty = render(0);
    QVERIFY(isWhite(pixelAt(empty, 3, 8)));
    const QImage full = render(100);
    QVERIFY(isBlack(pixelAt(full, 150, 8)));
}

void GaugeTest::textIsReadableOverWhite()
{
    // "0%" over white only: dark text pixels on a light face.
    const Counts counts = count(render(0), textArea);
    QVERIFY2(counts.dark > 10, qPrintable(QString::number(counts.dark)));
    QVERIFY(counts.light > counts.dark);
}

void GaugeTest::textIsReadableOverTheBar()
{
    // "100%" over the bar only: light (inverted) text pixels on black.
    const Counts counts = count(render(100), textArea);
    QVERIFY2(counts.light > 10, qPrintable(QString::number(counts.light)));
    QVERIFY(counts.dark > counts.light);
    // Half way: the text crosses the bar's end, light on the left part, dark on the right part.
    const QImage half = render(50);
    const Counts left = count(half, QRect(56, 2, 19, 13));
    const Counts right = count(half, QRect(78, 2, 19, 13));
    QVERIFY2(left.light > 5, qPrintable(QString::number(left.light)));
    QVERIFY(left.dark > left.light);
    QVERIFY2(right.dark > 5, qPrintable(QString::number(right.dark)));
    QVERIFY(right.light > right.dark);
}

void GaugeTest::screenReaderSeesAValueControl()
{
    toolkit::Gauge gauge;
    gauge.setAccessibleName(QStringLiteral("Popularność"));
    gauge.setProgress(20);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&gauge);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::ProgressBar);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Popularność"));
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("20%"));
    QAccessibleValueInterface* value = accessible->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 20);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 100);
    // Read-only: a screen reader's request to set it changes nothing.
    value->setCurrentValue(90);
    QCOMPARE(gauge.progress(), 20);
    gauge.setProgress(130);
    QCOMPARE(value->currentValue().toInt(), 100);
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("100%"));
}

QTEST_MAIN(GaugeTest)

#include "toolkit_gauge_test.moc"
