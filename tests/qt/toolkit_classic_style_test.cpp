// The classic look over the desktop's style: the track bar's ticks right under its thumb, the group
// box's caption on its frame line, the menu bar's overflow button with the desktop's icon. Also run with QT_SCALE_FACTOR=2.

#include "classic_style.h"

#include <QGroupBox>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QToolButton>
#include <QtTest>

namespace {

// The options dialog's track bar: 150 x 45, positions 1 to 10, a tick at each, ticks below.
struct TrackBar {
    TrackBar()
    {
        slider.setRange(1, 10);
        slider.setTickPosition(QSlider::TicksBelow);
        slider.setTickInterval(1);
        slider.setPageStep(2);
        slider.setGeometry(0, 0, 150, 45);
        slider.setValue(5);
    }
    QRect rect(QStyle::SubControl part) const
    {
        QStyleOptionSlider option;
        option.initFrom(&slider);
        option.orientation = slider.orientation();
        option.minimum = slider.minimum();
        option.maximum = slider.maximum();
        option.sliderPosition = slider.sliderPosition();
        option.sliderValue = slider.value();
        option.tickPosition = slider.tickPosition();
        option.tickInterval = slider.tickInterval();
        option.subControls = QStyle::SC_All;
        return slider.style()->subControlRect(QStyle::CC_Slider, &option, part, &slider);
    }
    QSlider slider{Qt::Horizontal};
};

// Dark against the window's face: the etched lines' shadow is a mid grey in some palettes.
bool isDark(QRgb pixel)
{
    return qGray(pixel) < qGray(QApplication::palette().color(QPalette::Window).rgb()) - 40;
}

// The logical rows (0..height-1) holding a dark pixel in the logical column range [left, right].
QList<int> darkRows(const QImage& image, int left, int right)
{
    const qreal ratio = image.devicePixelRatio();
    QList<int> rows;
    const int height = qRound(image.height() / ratio);
    for (int y = 0; y < height; ++y)
        for (int x = left; x <= right; ++x)
            if (isDark(image.pixel(qRound(x * ratio), qRound(y * ratio)))) {
                rows.append(y);
                break;
            }
    return rows;
}

}  // namespace

class ClassicStyleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { toolkit::useClassicLook(); }
    void classicLookIsPutOnOnce();
    void ticksHangRightUnderTheThumb();
    void eachTickMarksAThumbPosition();
    void thumbFollowsTheMouseAndKeys();
    void groupBoxCaptionSitsOnTheFrameLine();
    void menuBarOverflowShowsTheDesktopsIcon();
};

void ClassicStyleTest::classicLookIsPutOnOnce()
{
    QStyle* style = QApplication::style();
    QVERIFY(qobject_cast<toolkit::ClassicStyle*>(style));
    toolkit::useClassicLook();
    QCOMPARE(QApplication::style(), style);
}

void ClassicStyleTest::ticksHangRightUnderTheThumb()
{
    TrackBar bar;
    const QRect thumb = bar.rect(QStyle::SC_SliderHandle);
    const QRect ticks = bar.rect(QStyle::SC_SliderTickmarks);
    QVERIFY2(ticks.top() > thumb.bottom() && ticks.top() <= thumb.bottom() + 3,
             qPrintable(QStringLiteral("thumb ends at %1, ticks start at %2").arg(thumb.bottom()).arg(ticks.top())));
    QVERIFY(ticks.bottom() < 45);

    // What is painted: left of the thumb, dark pixels in the channel's rows and in the ticks' rows only.
    const QImage image = bar.slider.grab().toImage();
    const QList<int> rows = darkRows(image, 2, thumb.left() - 2);
    QVERIFY(!rows.isEmpty());
    for (int row : rows)
        QVERIFY2(row < thumb.top() + 12 || (row >= ticks.top() && row <= ticks.bottom()),
                 qPrintable(QStringLiteral("dark row %1").arg(row)));
    QVERIFY(rows.contains(ticks.top()));
    QVERIFY(rows.last() <= thumb.bottom() + 3 + 3);
}

void ClassicStyleTest::eachTickMarksAThumbPosition()
{
    TrackBar bar;
    const QImage image = bar.slider.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const int tickRow = bar.rect(QStyle::SC_SliderTickmarks).center().y();
    // Each run of dark device pixels on the ticks' row is one tick, at the run's logical centre.
    QList<int> tickColumns;
    int runStart = -1;
    for (int x = 0; x <= image.width(); ++x) {
        const bool dark = x < image.width() && isDark(image.pixel(x, qRound(tickRow * ratio)));
        if (dark && runStart < 0)
            runStart = x;
        if (!dark && runStart >= 0) {
            tickColumns.append(qFloor((runStart + x) / 2.0 / ratio));
            runStart = -1;
        }
    }
    QCOMPARE(tickColumns.size(), 10);
    for (int position = 1; position <= 10; ++position) {
        bar.slider.setValue(position);
        QCOMPARE(bar.rect(QStyle::SC_SliderHandle).center().x(), tickColumns[position - 1]);
    }
}

void ClassicStyleTest::thumbFollowsTheMouseAndKeys()
{
    TrackBar bar;
    bar.slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar.slider));
    const QPoint grip = bar.rect(QStyle::SC_SliderHandle).center();
    QTest::mousePress(&bar.slider, Qt::LeftButton, {}, grip);
    QTest::mouseMove(&bar.slider, QPoint(149, grip.y()));
    QTest::mouseRelease(&bar.slider, Qt::LeftButton, {}, QPoint(149, grip.y()));
    QCOMPARE(bar.slider.value(), 10);
    QTest::keyClick(&bar.slider, Qt::Key_Left);
    QCOMPARE(bar.slider.value(), 9);
    QTest::keyClick(&bar.slider, Qt::Key_PageDown);
    QCOMPARE(bar.slider.value(), 7);
}

void ClassicStyleTest::groupBoxCaptionSitsOnTheFrameLine()
{
    QGroupBox box(QStringLiteral(" Popularność "));
    box.setGeometry(0, 0, 273, 169);
    const QImage image = box.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const int captionRight = 8 + box.fontMetrics().horizontalAdvance(box.title());

    // The frame's top line, right of the caption.
    const QList<int> lineRows = darkRows(image, captionRight + 4, 260);
    QVERIFY(!lineRows.isEmpty());
    const int line = lineRows.first();
    // The caption's letters reach above and below that line.
    const QList<int> letterRows = darkRows(image, 12, captionRight - 4);
    QVERIFY(!letterRows.isEmpty());
    QVERIFY2(
        letterRows.first() < line && letterRows.last() > line,
        qPrintable(QStringLiteral("letters %1..%2, line %3").arg(letterRows.first()).arg(letterRows.last()).arg(line)));
    // The line stops at the caption: nothing dark on it in the gap before the first letter.
    QVERIFY(!isDark(image.pixel(qRound(9 * ratio), qRound(line * ratio))));
    QVERIFY(isDark(image.pixel(qRound(4 * ratio), qRound(line * ratio))));
}

// The overflow button of a menu bar too narrow for its titles: its icon, looked up only when it is
// drawn, is the one the desktop's style gives.
void ClassicStyleTest::menuBarOverflowShowsTheDesktopsIcon()
{
    QMainWindow window;
    for (const char* title : {"Gra", "Pomoc", "Lokal", "Reklama", "Opcje", "Przeciwnik"})
        window.menuBar()->addMenu(QString::fromUtf8(title))->addAction(QStringLiteral("Zakończ"));
    window.resize(120, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* overflow = window.menuBar()->findChild<QToolButton*>();
    QVERIFY(overflow);
    QTRY_VERIFY(overflow->isVisible());
    const QIcon shown = overflow->icon();
    QVERIFY(!shown.isNull());
    auto* classic = qobject_cast<QProxyStyle*>(QApplication::style());
    QVERIFY(classic);
    const QIcon desktops = classic->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QSize size = overflow->iconSize();
    QCOMPARE(shown.actualSize(size), desktops.actualSize(size));
    QCOMPARE(shown.pixmap(size).toImage(), desktops.pixmap(size).toImage());
    QVERIFY(!overflow->grab().isNull());  // drawn with it
}

QTEST_MAIN(ClassicStyleTest)

#include "toolkit_classic_style_test.moc"
