// Boxes and dialogs open over the main window where the window system places windows itself (a
// Wayland compositor): each window's transient parent is the main window's, while a box still
// belongs to no window. Run on Wayland under a headless weston (transient_on_wayland.sh).

#include "application.h"
#include "dialog.h"
#include "message_box.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <cstdlib>

namespace support {
QMessageBox* openBox();
bool pressOk(QMessageBox* box);
void armWatchdog(int milliseconds = 5000);
bool watchdogFired();
}  // namespace support

namespace {

// How long a box stays open before the test closes it: for a look at the compositor's screen.
int holdMilliseconds()
{
    const char* hold = std::getenv("KUFLOMAT_TEST_HOLD_MS");
    return hold ? std::atoi(hold) : 0;
}

}  // namespace

class TransientTest : public QObject {
    Q_OBJECT

private slots:
    void boxAndDialogOpenOverTheMainWindow()
    {
        QMainWindow mainWindow;
        mainWindow.setWindowTitle(QStringLiteral("Kuflomat"));
        mainWindow.resize(480, 320);
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow, 30000));

        QWindow* boxParent = nullptr;
        const QObject* boxOwner = &mainWindow;
        Qt::WindowModality boxModality = Qt::ApplicationModal;
        support::armWatchdog(30000 + holdMilliseconds());  // only a hang: a loaded machine is slow
        QTimer::singleShot(0, [&] {
            QMessageBox* box = support::openBox();
            QVERIFY(box);
            boxParent = box->windowHandle()->transientParent();
            boxOwner = box->parent();
            boxModality = box->windowModality();
            QTimer::singleShot(holdMilliseconds(), [box] { support::pressOk(box); });
        });
        toolkit::showMessageBox(QStringLiteral("Pogięło Cię z tymi cenami :-)"), QStringLiteral("Kuflomat"),
                                toolkit::BoxIcon::Information);
        QVERIFY(!support::watchdogFired());
        QCOMPARE(boxParent, mainWindow.windowHandle());
        QCOMPARE(boxOwner, nullptr);  // still nobody's box: nothing waits for it, nothing closes it
        QCOMPARE(boxModality, Qt::NonModal);

        toolkit::Dialog dialog(&mainWindow, QStringLiteral("Reklama"), QSize(200, 120));
        QTimer::singleShot(holdMilliseconds(), &dialog, [&] {
            QCOMPARE(dialog.windowHandle()->transientParent(), mainWindow.windowHandle());
            dialog.close();
        });
        dialog.showModal();
        QVERIFY(!support::watchdogFired());
    }
};

// As the game's own main: the test's verdict is out before the application is destroyed, so that
// Qt's Wayland teardown cannot hold the process.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);  // as QTEST_MAIN does
    TransientTest test;
    const int failures = QTest::qExec(&test, argc, argv);
    toolkit::endBeforeTheWaylandTeardown(failures);
    return failures;
}
#include "toolkit_transient_test.moc"
