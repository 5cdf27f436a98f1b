// What a person can reach while a game message box or a dialog is open. Keys are sent through
// QTest's QWindow overloads, which go through Qt's modality checks (the QWidget overloads bypass
// them).

#include "application.h"
#include "dialog.h"
#include "key_guard.h"
#include "message_box.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace support {
// These are defined in toolkit_support.cpp and declared by hand here, so a changed signature there
// must be changed here as well. The watchdog's default of 5000 ms exists only in this declaration.
QList<QMessageBox*> openBoxes();
QMessageBox* openBox();
QMessageBox* boxWithText(const QString& text);
bool pressOk(QMessageBox* box);
void typeKeys(QWindow* window, const QString& text);
void armWatchdog(int milliseconds = 5000);
bool watchdogFired();
}  // namespace support

using toolkit::BoxIcon;

namespace {

// A stand-in for the game's main window: a top-level widget with a price field.
struct MainWindow {
    // Must stay above edit: members are initialised in the order they are declared, and edit takes
    // this window as its parent. The window also deletes the edit.
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);

    MainWindow()
    {
        window.setWindowTitle(QStringLiteral("Kuflomat"));
        window.resize(320, 120);
        edit->setGeometry(10, 10, 100, 24);
    }
};

// Brings a window forward and gives a control the focus, as a click would. Activation is only
// asked for (window managers may refuse it); keys sent to the window reach its focus widget anyway.
void focus(QWidget* control)
{
    QWidget* window = control->window();
    window->activateWindow();
    control->setFocus(Qt::OtherFocusReason);
    (void)QTest::qWaitForWindowActive(window, 500);
}

}  // namespace

class ModalityTest : public QObject {
    Q_OBJECT

private slots:
    void boxIsUnownedAndNonModal();
    void mainWindowTakesInputWhileBoxIsOpen();
    void boxOverModalDialogTakesInputAndMainWindowDoesNot();
    void dialogShape();
    void dialogIsCentredOnTheDesktop();
    void closeBoxHidesAndReports();
    void escapeHidesAndReports();
    void ownButtonsDoNotReportCloseBox();
    void dialogIsModalAgainWhenShownAgain();
    void fixWindowSizeGivesTheClientSize();
};

void ModalityTest::boxIsUnownedAndNonModal()
{
    support::armWatchdog();
    // What the callback sees is copied into these variables and checked after the box has
    // returned, because a failed QVERIFY inside a lambda leaves only the lambda. Each starts at a
    // value that fails its check, so a callback that never ran cannot pass.
    bool seen = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    bool parentless = false;
    bool nonModal = false;
    bool quitOnClose = true;
    bool noModalWidget = false;
    // Queued before the blocking call below and run by the event loop inside it, once the box is
    // up. Every test here that opens something modal or blocking uses this order; a timer set
    // after the call would start only when the box was already closed.
    QTimer::singleShot(0, [&] {
        QMessageBox* box = support::openBox();
        // openBox() gives null unless exactly one box is visible. Returning early leaves the box
        // open, and the watchdog then presses its OK so that showMessageBox() can return.
        if (!box)
            return;
        seen = true;
        icon = box->icon();
        title = box->windowTitle();
        text = box->text();
        parentless = box->parentWidget() == nullptr;
        nonModal = box->windowModality() == Qt::NonModal && !box->isModal();
        quitOnClose = box->testAttribute(Qt::WA_QuitOnClose);
        // Asked while the box is open: no widget in the application may count as modal then, the
        // box included.
        noModalWidget = QApplication::activeModalWidget() == nullptr;
        support::pressOk(box);
    });
    toolkit::showMessageBox(QStringLiteral("Masz <b>dług</b> :]"), QStringLiteral("Uwaga"), BoxIcon::Warning);
    QVERIFY(!support::watchdogFired());
    QVERIFY(seen);
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(title, QStringLiteral("Uwaga"));
    QCOMPARE(text, QStringLiteral("Masz <b>dług</b> :]"));
    QVERIFY(parentless);
    QVERIFY(nonModal);
    QVERIFY(!quitOnClose);
    QVERIFY(noModalWidget);
    // Closed boxes are gone, not merely hidden.
    QTRY_VERIFY(support::openBoxes().isEmpty());
    // openBoxes() counts visible boxes only, so the list of top-level widgets is searched too; a
    // box that was hidden but not destroyed would still be in it.
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<QMessageBox*>(window));
}

void ModalityTest::mainWindowTakesInputWhileBoxIsOpen()
{
    support::armWatchdog();
    MainWindow main;
    main.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main.window));

    bool boxWasOpen = false;
    QString typed;
    // The box is found by its text and stays open while the main window is typed into. OK is
    // pressed last, as that ends the loop this callback runs in.
    QTimer::singleShot(0, [&] {
        QMessageBox* box = support::boxWithText(QStringLiteral("Policja!"));
        boxWasOpen = box != nullptr;
        focus(main.edit);
        support::typeKeys(main.edit->window()->windowHandle(), QStringLiteral("12,5"));
        // Takes the last character off again: "12,5" becomes "12,". Both a typed character and an
        // editing key have thus reached the field.
        QTest::keyClick(main.edit->window()->windowHandle(), Qt::Key_Backspace);
        typed = main.edit->text();
        support::pressOk(box);
    });
    toolkit::showMessageBox(QStringLiteral("Policja!"), QStringLiteral("Kuflomat"), BoxIcon::Information);
    QVERIFY(!support::watchdogFired());
    QVERIFY(boxWasOpen);
    QCOMPARE(typed, QStringLiteral("12,"));
    QCOMPARE(main.edit->text(), QStringLiteral("12,"));
}

// Two loops are nested here. showModal() runs the outer callback, which opens the box, and the
// box's own loop runs the inner callback. They unwind in reverse: the key closes the box,
// showMessageBox() returns, and accept() then ends the dialog.
void ModalityTest::boxOverModalDialogTakesInputAndMainWindowDoesNot()
{
    support::armWatchdog();
    MainWindow main;
    main.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main.window));
    toolkit::Dialog dialog(&main.window, QStringLiteral("Reklama"), QSize(240, 120));
    auto* dialogEdit = new QLineEdit(&dialog);
    dialogEdit->setGeometry(10, 10, 100, 24);

    // The expected result is an empty string, so the start value is something else; an empty
    // mainText then proves that the field was really read.
    QString mainText = QStringLiteral("unset");
    QString dialogText;
    bool boxSeen = false;
    bool boxHiddenByKey = false;
    bool boxReturned = false;
    bool dialogStillShownAfterBox = false;
    QTimer::singleShot(0, [&] {
        // Inside the dialog's modal loop.
        if (!QTest::qWaitForWindowExposed(&dialog))
            return;
        focus(main.edit);
        // The dialog is window-modal over this window, so the "99" must be dropped even though the
        // field was given the focus first.
        support::typeKeys(main.window.windowHandle(), QStringLiteral("99"));
        mainText = main.edit->text();
        focus(dialogEdit);
        support::typeKeys(dialog.windowHandle(), QStringLiteral("7"));
        dialogText = dialogEdit->text();

        // Has to be queued before showMessageBox(), which does not return until this inner
        // callback has closed the box.
        QTimer::singleShot(0, [&] {
            // Inside the box's loop, over the dialog: OK by its key.
            QMessageBox* box = support::boxWithText(QStringLiteral("Napad!"));
            if (!box)
                return;
            boxSeen = true;
            (void)QTest::qWaitForWindowExposed(box);
            // As a player reads it first: a box ignores the keys of its first moments.
            if (!QTest::qWaitFor([box] { return toolkit::takesKeys(box); }, 30000))
                return;
            QTest::keyClick(box->windowHandle(), Qt::Key_Return);
            // Read straight after the key, with no wait between: Return must hide the box at once.
            boxHiddenByKey = !box->isVisible();
        });
        toolkit::showMessageBox(QStringLiteral("Napad!"), QStringLiteral("Kuflomat"), BoxIcon::Information);
        boxReturned = true;
        // Recorded before accept(), to show that closing the box did not take the dialog below it
        // along.
        dialogStillShownAfterBox = dialog.isVisible();
        dialog.accept();
    });
    dialog.showModal();
    QVERIFY(!support::watchdogFired());
    QCOMPARE(mainText, QString());
    QCOMPARE(dialogText, QStringLiteral("7"));
    QVERIFY(boxSeen);
    QVERIFY(boxHiddenByKey);
    QVERIFY(boxReturned);
    QVERIFY(dialogStillShownAfterBox);
    QVERIFY(!dialog.isVisible());

    // Once the dialog is hidden the main window takes input again.
    focus(main.edit);
    // The field must hold exactly "3". Had the "99" only been held back while the dialog was open,
    // it would turn up here.
    support::typeKeys(main.window.windowHandle(), QStringLiteral("3"));
    QCOMPARE(main.edit->text(), QStringLiteral("3"));
}

void ModalityTest::dialogShape()
{
    QWidget main;
    toolkit::Dialog dialog(&main, QStringLiteral("Opcje"), QSize(305, 193));
    QCOMPARE(dialog.parentWidget(), &main);
    QVERIFY(dialog.isWindow());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Opcje"));
    QCOMPARE(dialog.size(), QSize(305, 193));
    // Equal minimum, maximum and current sizes are what keep the dialog from being resized.
    QCOMPARE(dialog.minimumSize(), QSize(305, 193));
    QCOMPARE(dialog.maximumSize(), QSize(305, 193));
    QCOMPARE(dialog.windowModality(), Qt::WindowModal);
    QVERIFY(!dialog.testAttribute(Qt::WA_QuitOnClose));
    // The dialog must outlive its closing: these tests keep it on the stack, read its result
    // afterwards and show it again.
    QVERIFY(!dialog.testAttribute(Qt::WA_DeleteOnClose));
    const Qt::WindowFlags flags = dialog.windowFlags();
    // Compared through the type mask, because Qt's window types share bits: Qt::Tool contains the
    // bits of Qt::Dialog, so testFlag() would accept it as well.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QVERIFY(!dialog.isVisible());
}

void ModalityTest::dialogIsCentredOnTheDesktop()
{
    support::armWatchdog();
    QWidget main;
    // The parent sits in the corner, with its centre near 100,50. A dialog centred on its parent
    // instead of the desktop would therefore miss the check by far on a usual screen.
    main.setGeometry(0, 0, 200, 100);
    main.show();
    toolkit::Dialog dialog(&main, QStringLiteral("Lokal"), QSize(300, 200));
    QRect shownAt;
    QTimer::singleShot(0, [&] {
        // geometry() leaves out the window frame and must be read while the dialog is up, before
        // the hide() that ends showModal().
        shownAt = dialog.geometry();
        dialog.hide();
    });
    dialog.showModal();
    QVERIFY(!support::watchdogFired());
    // The available area leaves out task bars and the like. The distance checked below is the sum
    // of both offsets: 20 across and 40 down make 60 and pass, 30 and 31 do not.
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    // The client area's centre; a window manager's frame may move it by its own size.
    QVERIFY2((shownAt.center() - desktop.center()).manhattanLength() <= 60,
             qPrintable(QStringLiteral("dialog %1,%2 desktop centre %3,%4")
                            .arg(shownAt.center().x())
                            .arg(shownAt.center().y())
                            .arg(desktop.center().x())
                            .arg(desktop.center().y())));
}

void ModalityTest::closeBoxHidesAndReports()
{
    support::armWatchdog();
    QWidget main;
    main.show();
    toolkit::Dialog dialog(&main, QStringLiteral("Pomoc"), QSize(200, 100));
    QSignalSpy closed(&dialog, &toolkit::Dialog::closedByCloseBox);
    bool visibleWhenReported = false;
    // Stores the dialog's visibility at the moment of the signal. The report has to come before
    // the hiding, so a handler still finds the dialog on the screen.
    connect(&dialog, &toolkit::Dialog::closedByCloseBox, this, [&] { visibleWhenReported = dialog.isVisible(); });
    QTimer::singleShot(0, [&] {
        // The window system's close request, as the close box sends it.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.windowHandle()->close();
    });
    dialog.showModal();
    QVERIFY(!support::watchdogFired());
    // Exactly one report for one close request, although closing a QDialog also goes through its
    // rejection.
    QCOMPARE(closed.count(), 1);
    QVERIFY(visibleWhenReported);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void ModalityTest::escapeHidesAndReports()
{
    support::armWatchdog();
    QWidget main;
    main.show();
    toolkit::Dialog dialog(&main, QStringLiteral("Pomoc"), QSize(200, 100));
    auto* edit = new QLineEdit(&dialog);
    QSignalSpy closed(&dialog, &toolkit::Dialog::closedByCloseBox);
    QTimer::singleShot(0, [&] {
        // Should this fail, only the lambda is left; the watchdog hides the dialog later, and the
        // test fails on watchdogFired().
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The key starts at a focused field, as when a player is typing, and has to get from there
        // to the dialog.
        focus(edit);
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape);
    });
    dialog.showModal();
    QVERIFY(!support::watchdogFired());
    QCOMPARE(closed.count(), 1);
    QVERIFY(!dialog.isVisible());
}

// Ends the same dialog in the three ways the program itself can: accept(), hide() and done(). One
// spy listens through all three showings, so its count must still be 0 at the end.
void ModalityTest::ownButtonsDoNotReportCloseBox()
{
    support::armWatchdog();
    QWidget main;
    main.show();
    toolkit::Dialog dialog(&main, QStringLiteral("Sztuczki"), QSize(200, 100));
    QSignalSpy closed(&dialog, &toolkit::Dialog::closedByCloseBox);
    QTimer::singleShot(0, [&] { dialog.accept(); });
    dialog.showModal();
    QVERIFY(!dialog.isVisible());
    QTimer::singleShot(0, [&] { dialog.hide(); });
    dialog.showModal();
    QVERIFY(!dialog.isVisible());
    QTimer::singleShot(0, [&] { dialog.done(QDialog::Accepted); });
    dialog.showModal();
    QVERIFY(!support::watchdogFired());
    QVERIFY(!dialog.isVisible());
    QCOMPARE(closed.count(), 0);
}

void ModalityTest::dialogIsModalAgainWhenShownAgain()
{
    support::armWatchdog();
    MainWindow main;
    main.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main.window));
    toolkit::Dialog dialog(&main.window, QStringLiteral("Przeciwnik"), QSize(200, 100));
    // The second pass reuses the same dialog object, whose modality must hold after a close and a
    // new showModal(). The main window's field is shared as well, so a "5" let through in either
    // pass would be seen.
    for (int showing = 0; showing < 2; ++showing) {
        QString mainText = QStringLiteral("unset");
        Qt::WindowModality modality = Qt::NonModal;
        QTimer::singleShot(0, [&] {
            modality = dialog.windowModality();
            focus(main.edit);
            support::typeKeys(main.window.windowHandle(), QStringLiteral("5"));
            mainText = main.edit->text();
            // Closes by the window system's request, so the second showing follows a real close
            // and not just a hide().
            dialog.windowHandle()->close();
        });
        dialog.showModal();
        QCOMPARE(modality, Qt::WindowModal);
        QCOMPARE(mainText, QString());
    }
    QVERIFY(!support::watchdogFired());
}

void ModalityTest::fixWindowSizeGivesTheClientSize()
{
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Gra"))->addAction(QStringLiteral("Lokal"));
    auto* client = new QWidget;
    window.setCentralWidget(client);
    // The size asked for is that of the central widget. The window itself gets the same width,
    // 635, but is taller than 411 by the menu bar.
    toolkit::fixWindowSize(&window, QSize(635, 411));
    toolkit::centreOnDesktop(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(window.width(), 635);
    QCOMPARE(client->size(), QSize(635, 411));  // the menu bar lies outside the client area
    const Qt::WindowFlags flags = window.windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
    QVERIFY(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

    // A widget without a menu bar has nothing outside its client area, so here the window's own
    // size is the size asked for.
    QWidget plain;
    toolkit::fixWindowSize(&plain, QSize(100, 50));
    QCOMPARE(plain.size(), QSize(100, 50));
    QCOMPARE(plain.minimumSize(), plain.maximumSize());
    QVERIFY(!plain.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

int main(int argc, char** argv)
{
    // The tests run under the toolkit's own application class, which is why main() is written out
    // instead of using QTEST_MAIN.
    toolkit::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kuflomat"));
    ModalityTest test;
    // qExec() returns the number of failed tests, so the process ends with 0 only when all passed.
    return QTest::qExec(&test, argc, argv);
}

#include "toolkit_modality_test.moc"
