// The message boxes' icons are the game's own, bundled, even on a desktop whose icon theme has
// icons of its own for boxes and buttons; OK carries no icon. Also run with QT_SCALE_FACTOR=2.

#include "classic_box.h"
#include "message_box.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace support {
QMessageBox* openBox();
bool pressOk(QMessageBox* box);
void armWatchdog(int milliseconds);
}  // namespace support

using toolkit::BoxIcon;

namespace {

// A desktop icon theme whose every icon is a plain magenta square: any of them in a box shows.
void writeMagentaTheme(const QString& root)
{
    QDir(root).mkpath(QStringLiteral("magenta/32x32/status"));
    QDir(root).mkpath(QStringLiteral("magenta/32x32/actions"));
    QFile index(root + QStringLiteral("/magenta/index.theme"));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=magenta\nDirectories=32x32/status,32x32/actions\n\n"
                "[32x32/status]\nSize=32\nContext=Status\nType=Fixed\n\n"
                "[32x32/actions]\nSize=32\nContext=Actions\nType=Fixed\n");
    index.close();
    QImage square(32, 32, QImage::Format_ARGB32);
    square.fill(Qt::magenta);
    for (const char* name : {"status/dialog-information", "status/dialog-warning", "status/dialog-error",
                             "actions/dialog-ok", "actions/dialog-ok-apply"})
        QVERIFY(square.save(root + QStringLiteral("/magenta/32x32/%1.png").arg(QLatin1String(name))));
}

int magentaPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) > 240 && qGreen(p) < 20 && qBlue(p) > 240)
                ++count;
        }
    return count;
}

// What the open box shows as its icon, and its OK button.
struct BoxLook {
    QImage icon;
    bool okHasIcon = true;
    QMessageBox::Icon kind = QMessageBox::NoIcon;
    QImage whole;
};

BoxLook look(BoxIcon icon)
{
    BoxLook seen;
    QTimer::singleShot(0, [&] {
        QMessageBox* box = support::openBox();
        QVERIFY(box);
        seen.kind = box->icon();
        seen.icon = box->iconPixmap().toImage();
        seen.okHasIcon = !box->button(QMessageBox::Ok)->icon().isNull();
        seen.whole = box->grab().toImage();
        support::pressOk(box);
    });
    support::armWatchdog(5000);
    toolkit::showMessageBox(QStringLiteral("Sprawdzam ikonę"), QStringLiteral("Kuflomat"), icon);
    return seen;
}

// The image a bundled icon gives at 32 pixels for this screen.
QImage bundled(QStyle::StandardPixmap which, qreal ratio)
{
    return toolkit::boxIcon(which).pixmap(QSize(32, 32), ratio).toImage();
}

}  // namespace

class ClassicBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void boxesShowTheBundledIcons_data();
    void boxesShowTheBundledIcons();
    void onlyTheThreeBoxKindsAreBundled();

private:
    QTemporaryDir themes;
};

void ClassicBoxTest::initTestCase()
{
    QVERIFY(themes.isValid());
    writeMagentaTheme(themes.path());
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName(QStringLiteral("magenta"));
    // The theme is there and would be used by anyone who asks it.
    QVERIFY(magentaPixels(QIcon::fromTheme(QStringLiteral("dialog-information")).pixmap(32).toImage()) > 500);
}

void ClassicBoxTest::boxesShowTheBundledIcons_data()
{
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("kind");
    QTest::newRow("information") << int(BoxIcon::Information) << int(QStyle::SP_MessageBoxInformation)
                                 << int(QMessageBox::Information);
    QTest::newRow("warning") << int(BoxIcon::Warning) << int(QStyle::SP_MessageBoxWarning) << int(QMessageBox::Warning);
    QTest::newRow("stop") << int(BoxIcon::Stop) << int(QStyle::SP_MessageBoxCritical) << int(QMessageBox::Critical);
}

void ClassicBoxTest::boxesShowTheBundledIcons()
{
    QFETCH(int, icon);
    QFETCH(int, standard);
    QFETCH(int, kind);
    const BoxLook seen = look(static_cast<BoxIcon>(icon));
    QCOMPARE(int(seen.kind), kind);  // the box still knows its kind (screen readers, sounds)
    QVERIFY(!seen.icon.isNull());
    const QImage expected = bundled(static_cast<QStyle::StandardPixmap>(standard), seen.icon.devicePixelRatio());
    QCOMPARE(seen.icon.convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32));
    QVERIFY(!seen.okHasIcon);
    QCOMPARE(magentaPixels(seen.whole), 0);
}

void ClassicBoxTest::onlyTheThreeBoxKindsAreBundled()
{
    QVERIFY(!toolkit::boxIcon(QStyle::SP_MessageBoxInformation).isNull());
    QVERIFY(toolkit::boxIcon(QStyle::SP_MessageBoxQuestion).isNull());
    QVERIFY(toolkit::boxIcon(QStyle::SP_DialogOkButton).isNull());
    // Both densities are there: 32 and 64 pixels.
    const QList<QSize> sizes = toolkit::boxIcon(QStyle::SP_MessageBoxWarning).availableSizes();
    QVERIFY(sizes.contains(QSize(32, 32)));
    QVERIFY(sizes.contains(QSize(64, 64)));
}

QTEST_MAIN(ClassicBoxTest)

#include "toolkit_classic_box_test.moc"
