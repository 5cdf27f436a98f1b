// 500 game message boxes open at once in the real toolkit, nested by re-entered day ticks, then
// closed newest first by pressing OK: every tick finishes, in the order the rules say, the game
// ends up exactly where a plain nested call of the same ticks leaves it, and the memory of the
// boxes is given back.
#include "box_watch.h"
#include "chance.h"
#include "game.h"
#include "host.h"
#include "message_box.h"
#include "timer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <malloc.h>
#include <sys/resource.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int kBoxes = 500;
constexpr int kFirstDay = 1000;             // far from the day of the verdict, whose box would join in
constexpr long kMemoryMarginKb = 8 * 1024;  // of about 60 MB that the open boxes take

// AddressSanitizer keeps freed memory in quarantine and never gives it back: there its own leak
// check stands in for the comparison of resident memory.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryComesBack = false;
#else
constexpr bool kMemoryComesBack = true;
#endif

// The game's boxes through the real toolkit.
class ToolkitHost : public kuflomat::Host {
public:
    void showMessage(const std::string& text, const std::string& caption, kuflomat::Icon) override
    {
        toolkit::showMessageBox(QString::fromStdString(text), QString::fromStdString(caption),
                                toolkit::BoxIcon::Information);
    }
    void beep() override {}
    void requestEnd() override {}
    void closeMainWindow() override {}
    void openUrl(const std::string&) override {}
    std::int64_t clockSeconds() override { return 0; }
};

// The same ticks without a screen: each box calls the next tick directly, as a nested timer
// would, until kBoxes are open; then they return, the newest first.
class NestingHost : public ToolkitHost {
public:
    void showMessage(const std::string&, const std::string&, kuflomat::Icon) override
    {
        if (++opened < kBoxes)
            game->Timer1Timer();
    }
    kuflomat::Game* game = nullptr;
    int opened = 0;
};

void startGame(kuflomat::Game& game)
{
    game.setDecimalSeparator(",");
    game.main.day = kFirstDay;
    game.setPriceText(1, "5");  // the over-4 warning at every tick until one of them is closed
}

}  // namespace

class DeepNestingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fiveHundredBoxesNestAndUnwind();
};

// The offscreen platform says at every box that it cannot pass on size hints; 500 times over,
// that would bury the figures this test reports.
QtMessageHandler passOn = nullptr;
void withoutSizeHintNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains(QLatin1String("propagateSizeHints")))
        passOn(type, context, message);
}

void DeepNestingTest::initTestCase()
{
    passOn = qInstallMessageHandler(withoutSizeHintNotes);
}

void DeepNestingTest::fiveHundredBoxesNestAndUnwind()
{
    // What the rules give: the same ticks, nested by direct calls.
    kuflomat::SeededDraw referenceDice;
    NestingHost referenceHost;
    kuflomat::Game reference(referenceHost, referenceDice);
    referenceHost.game = &reference;
    startGame(reference);
    reference.Timer1Timer();
    QCOMPARE(referenceHost.opened, kBoxes);

    // One box shown and closed first, so that the style, fonts and the offscreen backing store
    // are set up before the memory is measured.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w))
                box->button(QMessageBox::Ok)->click();
    });
    toolkit::showMessageBox("rozgrzewka", "Kuflomat", toolkit::BoxIcon::Information);
    malloc_trim(0);
    const long kbBefore = stress::residentKb();

    stress::ShownBoxes shown;
    kuflomat::SeededDraw dice;
    ToolkitHost host;
    kuflomat::Game game(host, dice);
    startGame(game);

    int entered = 0;    // ticks that went into the game
    int completed = 0;  // ticks that came back out of it
    int mostOpen = 0;
    std::vector<int> completionOrder;
    std::uintptr_t outermostFrame = 0;
    std::intptr_t stackUsed = 0;
    long kbAtPeak = 0;
    QEventLoop mainLoop;

    toolkit::ReentrantTimer dayTimer(1, [&] {
        const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
        if (entered < kBoxes) {
            const int mine = ++entered;
            if (mine == 1)
                outermostFrame = here;
            game.Timer1Timer();  // waits in its warning, where the next ticks nest
            completionOrder.push_back(mine);
            if (++completed == kBoxes)
                mainLoop.quit();
            return;
        }
        // All are open: this tick runs in the newest box's own loop. Press its OK.
        int open = 0;
        for (const auto& box : shown.boxes)
            open += box && box->isVisible();
        if (open == kBoxes && mostOpen < kBoxes) {
            mostOpen = open;
            stackUsed = static_cast<std::intptr_t>(outermostFrame - here);
            kbAtPeak = stress::residentKb();
        }
        while (!shown.boxes.empty() && !(shown.boxes.back() && shown.boxes.back()->isVisible()))
            shown.boxes.pop_back();
        if (!shown.boxes.empty())
            shown.boxes.back()->button(QMessageBox::Ok)->click();
    });
    QTimer::singleShot(60000, &mainLoop, [&] { mainLoop.exit(1); });
    QCOMPARE(mainLoop.exec(), 0);
    qApp->removeEventFilter(&shown);

    QCOMPARE(mostOpen, kBoxes);
    QCOMPARE(completed, kBoxes);
    // The newest box was closed first, so its tick finished first, and so on to the oldest.
    for (int i = 0; i < kBoxes; ++i)
        QCOMPARE(completionOrder[i], kBoxes - i);
    // Each warning took its −3 once closed, each tick booked its takings and counted its day.
    QCOMPARE(game.main.day, kFirstDay + kBoxes);
    QCOMPARE(game.main.day, reference.main.day);
    QCOMPARE(game.main.fame.progress(), reference.main.fame.progress());
    QCOMPARE(game.main.cash, reference.main.cash);
    QCOMPARE(game.main.lKasa, reference.main.lKasa);
    QCOMPARE(game.main.warnedAbove4, 1);
    QCOMPARE(game.main.cheapBonusUsed, reference.main.cheapBonusUsed);

    // Every box is gone, and so is nearly all of their memory.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<QMessageBox*>(w));
    malloc_trim(0);
    const long kbAfter = stress::residentKb();
    rlimit stack{};
    getrlimit(RLIMIT_STACK, &stack);
    qInfo("stack at %d boxes: %ld KB of %llu KB allowed; resident: %ld KB before, %ld KB with all open, %ld KB after",
          kBoxes, static_cast<long>(stackUsed / 1024), static_cast<unsigned long long>(stack.rlim_cur) / 1024, kbBefore,
          kbAtPeak, kbAfter);
    if (kMemoryComesBack)
        QVERIFY2(kbAfter - kbBefore < kMemoryMarginKb,
                 qPrintable(QString("%1 KB more than before").arg(kbAfter - kbBefore)));
}

QTEST_MAIN(DeepNestingTest)
#include "deep_nesting_test.moc"
