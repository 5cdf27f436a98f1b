// The windows under a dark desktop theme, as players get one: the platform theme qt6ct with its
// "darker" colours (a desktop of one's own, openbox and the like), or, with KUFLOMAT_DARK_THEME=gtk3,
// the GTK theme's colours under its dark Adwaita (GNOME's way; GTK needs a display). Measured on the
// windows' pictures, the gauges, the focused field's frame and the check boxes stand out at least
// 3 to 1 from what they lie on.
#include "main_window_fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr const char* kDarkColours = "/usr/share/qt6ct/colors/darker.conf";

double channel(double value)
{
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(QRgb pixel)
{
    return 0.2126 * channel(qRed(pixel) / 255.0) + 0.7152 * channel(qGreen(pixel) / 255.0) +
           0.0722 * channel(qBlue(pixel) / 255.0);
}

double contrast(QRgb one, QRgb other)
{
    const double a = luminance(one);
    const double b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The pixels of the outline of `r` in `image`, its corners left out, each with the pixel just outside
// it; the faults where the two read less than 3 to 1.
QStringList weakOutline(const QImage& image, const QRect& r, const QString& what)
{
    QStringList faults;
    const auto check = [&](QPoint at, QPoint outside) {
        const double ratio = contrast(image.pixel(at), image.pixel(outside));
        if (ratio < 3.0)
            faults << QStringLiteral("%1 at (%2,%3): %4 to 1").arg(what).arg(at.x()).arg(at.y()).arg(ratio, 0, 'f', 2);
    };
    for (int x = r.left() + 1; x < r.right(); ++x) {
        check({x, r.top()}, {x, r.top() - 1});
        check({x, r.bottom()}, {x, r.bottom() + 1});
    }
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        check({r.left(), y}, {r.left() - 1, y});
        check({r.right(), y}, {r.right() + 1, y});
    }
    return faults;
}

QImage pictureOf(QWidget* window)
{
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QWidget* shown(const char* name)
{
    QWidget* top = designedWindow(name);
    if (!top)
        return nullptr;
    top->show();
    top->activateWindow();
    return QTest::qWaitForWindowActive(top) ? top : nullptr;
}

bool byGtk()
{
    return qgetenv("KUFLOMAT_DARK_THEME") == "gtk3";
}

}  // namespace

class DarkPaletteTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { windows.reset(); }
    void gaugesStandOut_data();
    void gaugesStandOut();
    void focusedFieldsFrameStandsOut();
    void checkBoxesStandOut_data();
    void checkBoxesStandOut();

private:
    std::unique_ptr<GameWindows> windows;
};

void DarkPaletteTest::init()
{
    const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platformthemes/");
    if (byGtk() && !QFile::exists(plugins + QStringLiteral("libqgtk3.so")))
        QSKIP("no GTK platform theme (apt-get install qt6-gtk-platformtheme)");
    if (!byGtk() && !QFile::exists(QString::fromLatin1(kDarkColours)))
        QSKIP("no qt6ct colour schemes (apt-get install qt6ct)");
    QVERIFY2(qGray(QApplication::palette().color(QPalette::Window).rgb()) < 64, "the theme gave no dark palette");
    windows = std::make_unique<GameWindows>();
    windows->stopTimers();
}

void DarkPaletteTest::gaugesStandOut_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("gauge");
    QTest::newRow("the player's popularity") << "MainForm"
                                             << "fame";
    QTest::newRow("the rival's popularity") << "PrzeciwnikForm"
                                            << "popularnosc_drabul";
}

void DarkPaletteTest::gaugesStandOut()
{
    QFETCH(QString, window);
    QFETCH(QString, gauge);
    QWidget* top = shown(window.toLatin1().constData());
    QVERIFY(top);
    QWidget* bar = top->findChild<QWidget*>(gauge);
    QVERIFY(bar);
    const QImage picture = pictureOf(top);
    const QRect r(bar->mapTo(top, QPoint(0, 0)), bar->size());
    // Its edge against the window, and the filled part against the bare face (a row above the
    // percentage's letters, at both ends).
    QStringList faults = weakOutline(picture, r, QStringLiteral("edge"));
    const QPoint filled(r.left() + 2, r.top() + 2);
    const QPoint bare(r.right() - 2, r.top() + 2);
    const double bars = contrast(picture.pixel(filled), picture.pixel(bare));
    if (bars < 3.0)
        faults << QStringLiteral("bar on its face: %1 to 1").arg(bars, 0, 'f', 2);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void DarkPaletteTest::focusedFieldsFrameStandsOut()
{
    QWidget* top = shown("MainForm");
    QVERIFY(top);
    auto* field = top->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    QVERIFY(field);
    field->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(field->hasFocus());
    const QImage picture = pictureOf(top);
    const QRect r(field->mapTo(top, QPoint(0, 0)), field->size());
    const QStringList faults = weakOutline(picture, r, QStringLiteral("focus frame"));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void DarkPaletteTest::checkBoxesStandOut_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("focused");
    QTest::newRow("the picture switch") << "OpcjeForm"
                                        << "CheckBox1" << true;
    QTest::newRow("selling to minors") << "ReklamaForm"
                                       << "CheckBox1" << false;
}

void DarkPaletteTest::checkBoxesStandOut()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(bool, focused);
    QWidget* top = shown(window.toLatin1().constData());
    QVERIFY(top);
    auto* check = top->findChild<QCheckBox*>(box);
    QVERIFY(check);
    if (focused) {
        check->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(check->hasFocus());
    }
    QStyleOptionButton option;
    option.initFrom(check);
    const QRect indicator = check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check);
    const QImage picture = pictureOf(top);
    const QRect r(check->mapTo(top, indicator.topLeft()), indicator.size());
    const QStringList faults = weakOutline(picture, r, QStringLiteral("box"));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

int main(int argc, char** argv)
{
    if (byGtk()) {
        qputenv("GTK_THEME", "Adwaita:dark");
        qputenv("QT_QPA_PLATFORMTHEME", "gtk3");
        QApplication app(argc, argv);
        DarkPaletteTest test;
        return QTest::qExec(&test, argc, argv);
    }
    // The player's choice of theme, in a configuration of the test's own.
    QTemporaryDir config;
    QDir(config.path()).mkpath(QStringLiteral("qt6ct"));
    QFile settings(config.path() + QStringLiteral("/qt6ct/qt6ct.conf"));
    if (!settings.open(QIODevice::WriteOnly))
        return 1;
    settings.write(QByteArray("[Appearance]\ncolor_scheme_path=") + kDarkColours + "\ncustom_palette=true\n");
    settings.close();
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORMTHEME", "qt6ct");
    QApplication app(argc, argv);
    DarkPaletteTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "dark_palette.moc"
