// The windows under a real window manager (openbox on a private X server, see
// run-under-openbox.sh): what each frame offers, and where each window opens.
#include "main_window_fixture.h"
#include "x11_frames.h"

#include "fonts.h"
#include "message_box.h"

#include <QTest>

#include <functional>

namespace {

const QString kMinimise = QStringLiteral("_NET_WM_ACTION_MINIMIZE");
const QStringList kNeverOffered = {QStringLiteral("_NET_WM_ACTION_MAXIMIZE_HORZ"),
                                   QStringLiteral("_NET_WM_ACTION_MAXIMIZE_VERT"),
                                   QStringLiteral("_NET_WM_ACTION_RESIZE")};

// Waits until the window manager has framed the window and the frame stays where it is; on a busy
// machine, or under the sanitizers, openbox and the game's own centring take their time.
bool framed(const QWidget* window)
{
    QRect last;
    int steady = 0;
    return QTest::qWaitFor(
        [&] {
            if (!window->isVisible() || !x11::frameExtents(window) || x11::allowedActions(window).isEmpty())
                return false;
            const QRect now = x11::frameRect(window);
            steady = now == last ? steady + 1 : 0;
            last = now;
            return steady >= 5;
        },
        20000);
}

// Opens the window `open` shows (a dialog, a box), runs `check` on it, and closes it.
void whileOpen(const std::function<void()>& open, const std::function<void(QWidget*)>& check)
{
    QList<QWidget*> before = QApplication::topLevelWidgets();
    QWidget* opened = whileWindowOpen(
        open,
        [&] {
            QList<QWidget*> candidates = dialogs();
            for (QWidget* box : messageBoxes())
                candidates.push_back(box);
            return candidates;
        },
        [&](QWidget* window) {
            QVERIFY2(framed(window), qPrintable(window->objectName()));
            check(window);
        });
    QVERIFY(opened);
}

QString describe(const QWidget* window)
{
    return window->objectName().isEmpty() ? window->windowTitle() : window->objectName();
}

// The frame's centre is the screen's, within 2 pixels each way, once the window has settled (the
// first window's frame is known only after it is framed, and it is centred again then).
void checkCentred(const QWidget* window)
{
    int dx = 0;
    int dy = 0;
    QRect frame;
    (void)QTest::qWaitFor(
        [&] {
            frame = x11::frameRect(window);
            const QRect screen = x11::screenRect();
            dx = (2 * frame.x() + frame.width()) - screen.width();  // twice the offset
            dy = (2 * frame.y() + frame.height()) - screen.height();
            return std::abs(dx) <= 4 && std::abs(dy) <= 4;
        },
        20000);
    QVERIFY2(std::abs(dx) <= 4 && std::abs(dy) <= 4,
             qPrintable(QStringLiteral("%1: frame %2,%3 %4x%5 is %6,%7 px off the centre")
                            .arg(describe(window))
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(frame.width())
                            .arg(frame.height())
                            .arg(dx / 2.0)
                            .arg(dy / 2.0)));
}

// Neither minimise nor maximise in what the window asks for; no maximise or resize in what the
// window manager allows.
void checkFixedDialog(const QWidget* window)
{
    const auto motif = x11::motifHints(window);
    QVERIFY2(motif, qPrintable(describe(window)));
    QVERIFY2(!(motif->functions & (x11::MotifMinimize | x11::MotifMaximize)), qPrintable(describe(window)));
    QVERIFY2(!(motif->decorations & (x11::MotifDecorMinimize | x11::MotifDecorMaximize)), qPrintable(describe(window)));
    const QStringList allowed = x11::allowedActions(window);
    for (const QString& action : kNeverOffered)
        QVERIFY2(!allowed.contains(action), qPrintable(describe(window) + u' ' + action));
}

void showGameMessage()
{
    toolkit::showMessageBox(QStringLiteral("Sprawdzam ramkę"), QStringLiteral("Kuflomat"),
                            toolkit::BoxIcon::Information);
}

}  // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void mainWindowOffersMinimiseOnly();
    void mainWindowOpensCentred();
    void dialogsOfferNeitherMinimiseNorMaximise();
    void dialogsOpenCentredEveryTime();
    void messageBoxOffersNeitherAndOpensCentred();
    void minimisedDialogComesBackWithTheGame();
    void minimisedBoxComesBack();

private:
    std::unique_ptr<GameWindows> game;
};

void WindowManagerTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(QTest::qWaitFor([] { return x11::windowManagerRunning(); }, 10000), "no window manager came up");
    toolkit::installFontSubstitutions();
    game = std::make_unique<GameWindows>();
    game->stopTimers();
    MainForm->show();
    QVERIFY(framed(MainForm));
}

void WindowManagerTest::mainWindowOffersMinimiseOnly()
{
    const auto motif = x11::motifHints(MainForm);
    QVERIFY(motif);
    QVERIFY(motif->functions & x11::MotifMinimize);
    QVERIFY(motif->decorations & x11::MotifDecorMinimize);
    QVERIFY(!(motif->functions & x11::MotifMaximize));
    QVERIFY(!(motif->decorations & x11::MotifDecorMaximize));
    const QStringList allowed = x11::allowedActions(MainForm);
    QVERIFY2(allowed.contains(kMinimise), qPrintable(allowed.join(u' ')));
    for (const QString& action : kNeverOffered)
        QVERIFY2(!allowed.contains(action), qPrintable(action));
}

void WindowManagerTest::mainWindowOpensCentred()
{
    checkCentred(MainForm);
}

void WindowManagerTest::dialogsOfferNeitherMinimiseNorMaximise()
{
    for (QWidget* dialog : dialogs())
        whileOpen([dialog] { static_cast<toolkit::Dialog*>(dialog)->showModal(); }, checkFixedDialog);
}

void WindowManagerTest::dialogsOpenCentredEveryTime()
{
    // The first showing and a later one, after the frame is known.
    for (int showing = 0; showing < 2; ++showing)
        for (QWidget* dialog : dialogs())
            whileOpen([dialog] { static_cast<toolkit::Dialog*>(dialog)->showModal(); }, checkCentred);
}

void WindowManagerTest::messageBoxOffersNeitherAndOpensCentred()
{
    whileOpen(showGameMessage, [](QWidget* box) {
        checkFixedDialog(box);
        checkCentred(box);
    });
}

void WindowManagerTest::minimisedDialogComesBackWithTheGame()
{
    whileOpen([] { ReklamaForm->showModal(); },
              [](QWidget* dialog) {
                  x11::requestMinimise(dialog);
                  QTest::qWait(300);
                  QVERIFY(QTest::qWaitFor([&] { return !x11::iconic(dialog) && !x11::iconic(MainForm); }, 20000));
                  QVERIFY(dialog->isVisible());
                  QVERIFY(!MainForm->isMinimized());
              });
}

void WindowManagerTest::minimisedBoxComesBack()
{
    whileOpen(showGameMessage, [](QWidget* box) {
        x11::requestMinimise(box);
        QTest::qWait(300);
        QVERIFY(QTest::qWaitFor([&] { return !x11::iconic(box); }, 20000));
        QVERIFY(box->isVisible());
    });
}

QTEST_MAIN(WindowManagerTest)

#include "window_manager_test.moc"
