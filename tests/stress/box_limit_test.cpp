// The most boxes that may wait at once, in the real toolkit. Day ticks nest box in box until the
// limit is full; while it is, no handler starts (neither the day's nor another timer's), the
// newest box alone takes keys.
// Then the boxes are closed by their keys: every tick that fell due meanwhile fires once a box has
// closed, each tick applies what follows its box exactly once, and the game goes on. Run as a
// child, the program at the limit ends, with status 0, once its main window has closed (how long
// that takes is `make bench`'s to measure: it runs programAtTheLimitEnds alone). At the
// limit the main window's menus still open, by mouse and keys, with only the entry that ends the
// game enabled, and every entry is back as it was once a box has closed.
#include "application.h"
#include "box_watch.h"
#include "key_guard.h"
#include "menu_bar.h"
#include "message_box.h"
#include "timer.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kLimit = toolkit::kMaxOpenBoxes;
constexpr int kPastTheLimit = 3;  // day ticks that fall due while the limit is full and get their turn
constexpr int kHoldMs = 300;      // the limit held full for some hundred ticks of each timer

using stress::ShownBoxes;

// The clock the boxes' key guard reads: each key comes once the boxes have been open long
// enough to take keys, however fast the story presses them.
std::chrono::milliseconds storyClock{0};

// Keys through the window system's path, which respects modality.
void pressReturn(QWidget* window)
{
    storyClock += toolkit::kNewWindowKeyDelay;
    QTest::keyClick(window->windowHandle(), Qt::Key_Return);
}

void typeKeys(QWidget* window, const char* text)
{
    for (const char* c = text; *c; ++c)
        QTest::keyClick(window->windowHandle(), *c);
}

// The offscreen platform says at every box that it cannot pass on size hints; a thousand times
// over, that would bury the test's own report.
QtMessageHandler passOn = nullptr;
void withoutSizeHintNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains(QLatin1String("propagateSizeHints")))
        passOn(type, context, message);
}

// The child: fills the limit with the day's boxes, then closes its main window as the game's own
// end does, and ends. Prints "closing" just before.
class EndingWindow : public QWidget {
protected:
    void closeEvent(QCloseEvent* event) override
    {
        toolkit::requestEnd();
        event->accept();
    }
};

int endAtTheLimit(int argc, char** argv)
{
    toolkit::Application app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    passOn = qInstallMessageHandler(withoutSizeHintNotes);
    EndingWindow mainWindow;
    mainWindow.resize(320, 120);
    mainWindow.show();
    toolkit::ReentrantTimer day(1, [] {
        toolkit::showMessageBox(QStringLiteral("W tym polu można wpisywać tylko liczby i przecinek!!!"),
                                QStringLiteral("Kuflomat"), toolkit::BoxIcon::Warning);
    });
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!toolkit::boxLimitReached())
            return;
        watch.stop();
        std::printf("closing\n");
        std::fflush(stdout);
        mainWindow.close();
    });
    watch.start(20);
    app.exec();
    return 0;
}

}  // namespace

class BoxLimitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        passOn = qInstallMessageHandler(withoutSizeHintNotes);
        toolkit::setKeyGuardClock([] { return storyClock; });
    }
    void ticksWaitAtTheLimitAndFireOnceABoxCloses();
    void programAtTheLimitEnds();
    void menusAtTheLimitOfferOnlyTheEnd();
};

void BoxLimitTest::ticksWaitAtTheLimitAndFireOnceABoxCloses()
{
    QWidget mainWindow;
    auto* price = new QLineEdit(&mainWindow);
    mainWindow.resize(320, 120);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    ShownBoxes shown;

    constexpr int kBoxTicks = kLimit + kPastTheLimit;
    int entered = 0;             // day ticks that started
    int mostWaitingAtEntry = 0;  // boxes already waiting when a day tick started
    std::vector<int> applied;    // the day ticks whose box has closed, each applying its change once
    int rivalTicks = 0;
    std::uintptr_t outermostFrame = 0;
    std::intptr_t stackAtTheLimit = 0;
    toolkit::ReentrantTimer day(1, [&] {
        const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
        if (entered == kBoxTicks) {
            ++entered;  // the game goes on: later days show nothing
            return;
        }
        if (entered > kBoxTicks)
            return;
        const int mine = ++entered;
        mostWaitingAtEntry = std::max(mostWaitingAtEntry, mine - 1 - static_cast<int>(applied.size()));
        if (mine == 1)
            outermostFrame = here;
        if (mine == kLimit)
            stackAtTheLimit = static_cast<std::intptr_t>(outermostFrame - here);
        toolkit::showMessageBox(QStringLiteral("Dzień %1").arg(mine), QStringLiteral("Kuflomat"),
                                toolkit::BoxIcon::Information);
        applied.push_back(mine);
    });
    toolkit::ReentrantTimer rival(1, [&] { ++rivalTicks; });

    // The test's own steps run from a plain QTimer, which the limit does not hold.
    enum class Phase { Filling, Holding, Draining, Done } phase = Phase::Filling;
    QElapsedTimer held;
    int openWhenFull = -1;
    int enteredWhenFull = -1;
    int enteredWhenHeld = -1;
    int rivalWhenHeld = -1;
    int rivalWhenFull = -1;
    bool oldestStillNonModal = false;
    bool olderBoxRefusedItsKey = false;
    QString priceWhileFull = QStringLiteral("unset");
    int closesAtTheLimit = 0;
    QEventLoop story;
    QTimer step;
    connect(&step, &QTimer::timeout, [&] {
        switch (phase) {
        case Phase::Filling:
            if (!toolkit::boxLimitReached())
                return;
            openWhenFull = shown.open();
            phase = Phase::Holding;
            enteredWhenFull = entered;
            rivalWhenFull = rivalTicks;
            held.start();
            return;
        case Phase::Holding: {
            if (held.elapsed() < kHoldMs)
                return;
            enteredWhenHeld = entered;
            rivalWhenHeld = rivalTicks;
            QMessageBox* newest = shown.newest();
            QMessageBox* oldest = shown.boxes.front();
            oldestStillNonModal = oldest->windowModality() == Qt::NonModal;
            pressReturn(oldest);
            olderBoxRefusedItsKey = oldest->isVisible();
            price->setFocus();
            typeKeys(&mainWindow, "12");
            priceWhileFull = price->text();
            // Every tick that fell due meanwhile waited; each timer's one pending tick fires once
            // a box has closed.
            phase = Phase::Draining;
            pressReturn(newest);
            ++closesAtTheLimit;
            return;
        }
        case Phase::Draining:
            if (toolkit::boxLimitReached())
                ++closesAtTheLimit;  // refilled by the day tick that was pending
            if (QMessageBox* newest = shown.newest())
                pressReturn(newest);
            else if (static_cast<int>(applied.size()) == kBoxTicks && entered > kBoxTicks)
                phase = Phase::Done;
            return;
        case Phase::Done:
            story.quit();
            return;
        }
    });
    step.start(5);
    QTimer::singleShot(120000, &story, [&] { story.exit(1); });
    QCOMPARE(story.exec(), 0);

    // Held at the limit: no handler started, the newest box alone took input.
    QCOMPARE(openWhenFull, kLimit);
    QCOMPARE(enteredWhenFull, kLimit);
    QCOMPARE(enteredWhenHeld, kLimit);
    QCOMPARE(rivalWhenHeld, rivalWhenFull);
    QCOMPARE(mostWaitingAtEntry, kLimit - 1);
    QVERIFY(oldestStillNonModal);
    QVERIFY(olderBoxRefusedItsKey);
    QCOMPARE(priceWhileFull, QString());
    // The day ticks past the limit came one after each close at the limit; the rival's pending
    // tick fired too.
    QCOMPARE(closesAtTheLimit, kPastTheLimit + 1);
    QVERIFY(rivalTicks > rivalWhenHeld);
    // Every day tick applied what follows its box once; the newest closed first each time.
    QCOMPARE(static_cast<int>(applied.size()), kBoxTicks);
    std::vector<int> sorted = applied;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < kBoxTicks; ++i)
        QCOMPARE(sorted[i], i + 1);
    QCOMPARE(applied.front(), kLimit);
    QCOMPARE(applied.back(), 1);

    // Below the limit again: the boxes are gone and the main window takes keys.
    QVERIFY(!toolkit::boxLimitReached());
    QCOMPARE(shown.open(), 0);
    const int rivalAfter = rivalTicks;
    QTRY_VERIFY(rivalTicks > rivalAfter);
    price->setFocus();
    typeKeys(&mainWindow, "12");
    QCOMPARE(price->text(), QStringLiteral("12"));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // The ticks' path takes about 1.5 KB a box: the limit keeps well inside the stack allowed.
    rlimit stack{};
    getrlimit(RLIMIT_STACK, &stack);
    qInfo("stack at %d boxes (timer path): %ld KB of %llu KB allowed", kLimit,
          static_cast<long>(stackAtTheLimit / 1024), static_cast<unsigned long long>(stack.rlim_cur) / 1024);
    if (stack.rlim_cur != RLIM_INFINITY)
        QVERIFY(static_cast<rlim_t>(stackAtTheLimit) < stack.rlim_cur / 2);
}

void BoxLimitTest::programAtTheLimitEnds()
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("end-at-the-limit")});
    QVERIFY(child.waitForStarted());
    QElapsedTimer sinceClose;
    QByteArray out;
    while (!out.contains("closing\n") && child.state() == QProcess::Running) {
        child.waitForReadyRead(1000);
        out += child.readAllStandardOutput();
    }
    sinceClose.start();
    QVERIFY2(out.contains("closing\n"), out.constData());
    // Minutes would be a hang.
    QVERIFY(child.waitForFinished(300000));
    qInfo("the program with %d boxes open ended %lld ms after its main window closed", kLimit,
          static_cast<long long>(sinceClose.elapsed()));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
}

namespace {

void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

// Which entries of the menus take a click, in the menus' order.
QList<bool> enabledEntries(const QList<QMenu*>& menus)
{
    QList<bool> enabled;
    for (const QMenu* menu : menus)
        for (const QAction* entry : menu->actions())
            if (!entry->isSeparator())
                enabled.push_back(entry->isEnabled());
    return enabled;
}

}  // namespace

void BoxLimitTest::menusAtTheLimitOfferOnlyTheEnd()
{
    QMainWindow mainWindow;
    auto* bar = new toolkit::MenuBar(&mainWindow);
    mainWindow.setMenuBar(bar);
    QMenu* game = bar->addKeyboardMenu(QStringLiteral("Gra"));
    int options = 0;
    connect(game->addAction(QStringLiteral("Opcje")), &QAction::triggered, [&] { ++options; });
    game->addAction(QStringLiteral("Wczytaj"))->setEnabled(false);  // disabled by the game itself
    game->addSeparator();
    QAction* end = game->addAction(QStringLiteral("Zakończ"));
    end->setMenuRole(QAction::QuitRole);
    int endsRequested = 0;  // the game's end would be requested here
    connect(end, &QAction::triggered, [&] { ++endsRequested; });
    QMenu* help = bar->addKeyboardMenu(QStringLiteral("Pomoc"));
    help->addAction(QStringLiteral("Pomoc"));
    auto* price = new QLineEdit(&mainWindow);
    mainWindow.setCentralWidget(price);
    mainWindow.resize(320, 120);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    const QList<QMenu*> menus{game, help};
    const QList<bool> designed = enabledEntries(menus);
    ShownBoxes shown;

    int entered = 0;
    toolkit::ReentrantTimer day(1, [&] {
        if (entered == kLimit)
            return;
        ++entered;
        toolkit::showMessageBox(QStringLiteral("Dzień %1").arg(entered), QStringLiteral("Kuflomat"),
                                toolkit::BoxIcon::Information);
    });

    // What the menus did at the limit, and once below it.
    QList<bool> atTheLimit;
    QWidget* openedByClick = nullptr;
    QWidget* openedByAltG = nullptr;
    QWidget* openedByF10 = nullptr;
    QString priceAtTheLimit = QStringLiteral("unset");
    QStringList textsAtTheLimit;
    int endsAtTheLimit = -1;
    int optionsAtTheLimit = -1;
    QList<bool> belowTheLimit;
    bool reachedTheLimit = false;
    QEventLoop story;
    QTimer step;
    connect(&step, &QTimer::timeout, [&] {
        if (!reachedTheLimit) {
            if (!toolkit::boxLimitReached())
                return;
            reachedTheLimit = true;
            step.stop();  // the steps below wait in event loops of their own
            atTheLimit = enabledEntries(menus);
            for (const QAction* entry : game->actions())
                textsAtTheLimit << entry->text();
            // The player turns to the main window, as its window manager makes it active on a click.
            mainWindow.activateWindow();
            (void)QTest::qWaitForWindowActive(&mainWindow);
            const QPoint title = bar->mapTo(&mainWindow, bar->actionGeometry(game->menuAction()).center());
            QTest::mouseClick(mainWindow.windowHandle(), Qt::LeftButton, {}, title);
            (void)QTest::qWaitFor([] { return QApplication::activePopupWidget(); }, 2000);
            openedByClick = QApplication::activePopupWidget();
            // A disabled entry takes no click.
            if (openedByClick == game)
                QTest::mouseClick(game->windowHandle(), Qt::LeftButton, {},
                                  game->actionGeometry(game->actions().front()).center());
            if (QWidget* popup = QApplication::activePopupWidget())
                press(popup, Qt::Key_Escape);
            press(&mainWindow, Qt::Key_Escape);
            (void)QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 2000);
            price->setFocus();
            press(&mainWindow, Qt::Key_1);
            priceAtTheLimit = price->text();

            press(&mainWindow, Qt::Key_G, Qt::AltModifier);
            (void)QTest::qWaitFor([] { return QApplication::activePopupWidget(); }, 2000);
            openedByAltG = QApplication::activePopupWidget();
            if (QWidget* popup = QApplication::activePopupWidget())
                press(popup, Qt::Key_Escape);
            press(&mainWindow, Qt::Key_Escape);
            (void)QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 2000);

            press(&mainWindow, Qt::Key_F10);
            (void)QTest::qWaitFor([] { return QApplication::activePopupWidget(); }, 2000);
            openedByF10 = QApplication::activePopupWidget();
            // To the right and back, then down to the end, and Enter.
            if (openedByF10 == game) {
                press(game, Qt::Key_Right);
                (void)QTest::qWaitFor([&] { return QApplication::activePopupWidget() == help; }, 2000);
                if (QWidget* popup = QApplication::activePopupWidget())
                    press(popup, Qt::Key_Left);
                (void)QTest::qWaitFor([&] { return QApplication::activePopupWidget() == game; }, 2000);
                for (int i = 0; i < 8 && game->activeAction() != end; ++i)
                    press(game, Qt::Key_Down);
                press(game, Qt::Key_Return);
            }
            endsAtTheLimit = endsRequested;
            optionsAtTheLimit = options;
            step.start(5);
            return;
        }
        if (!toolkit::boxLimitReached() && belowTheLimit.isEmpty())
            belowTheLimit = enabledEntries(menus);
        if (QMessageBox* newest = shown.newest())
            pressReturn(newest);
        else
            story.quit();
    });
    step.start(5);
    QTimer::singleShot(120000, &story, [&] { story.exit(1); });
    QCOMPARE(story.exec(), 0);

    QCOMPARE(entered, kLimit);
    // Every entry but the end disabled; the titles and texts as they were.
    QCOMPARE(designed, (QList<bool>{true, false, true, true}));
    QCOMPARE(atTheLimit, (QList<bool>{false, false, true, false}));
    QCOMPARE(textsAtTheLimit,
             (QStringList{QStringLiteral("Opcje"), QStringLiteral("Wczytaj"), QString(), QStringLiteral("Zakończ")}));
    QCOMPARE(openedByClick, game);
    QCOMPARE(openedByAltG, game);
    QCOMPARE(openedByF10, game);
    QCOMPARE(priceAtTheLimit, QString());  // the rest of the window still takes no keys
    QCOMPARE(optionsAtTheLimit, 0);
    QCOMPARE(endsAtTheLimit, 1);
    // Below the limit again: exactly the entries the limit disabled are back.
    QCOMPARE(belowTheLimit, designed);
    QCOMPARE(enabledEntries(menus), designed);
}

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "end-at-the-limit") == 0)
        return endAtTheLimit(argc, argv);
    toolkit::Application app(argc, argv);
    BoxLimitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "box_limit_test.moc"
