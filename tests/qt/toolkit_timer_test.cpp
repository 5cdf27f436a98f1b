// The toolkit's timer: a handler that waits in a message box is called again, nested, when its
// timer falls due again; at most one tick per timer is pending; a changed interval restarts the
// wait and an unchanged one does not (read from the wait left, so that a busy machine's late ticks
// change nothing).

#include "application.h"
#include "dialog.h"
#include "message_box.h"
#include "timer.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <algorithm>

namespace support {
QList<QMessageBox*> openBoxes();
QMessageBox* openBox();
QMessageBox* boxWithText(const QString& text);
bool pressOk(QMessageBox* box);
void armWatchdog(int milliseconds = 5000);
bool watchdogFired();
}  // namespace support

using toolkit::BoxIcon;
using toolkit::ReentrantTimer;

namespace {
// Long enough only to tell a hang: a loaded machine's slow steps must never reach it.
constexpr int kHang = 30000;
}  // namespace

class TimerTest : public QObject {
    Q_OBJECT

private slots:
    void startsAtConstruction();
    void handlerWaitingInBoxIsCalledAgainNested();
    void nestedHandlersReturnInnermostFirst();
    void atMostOneTickPending();
    void aWaitingHandlerKeepsTheMomentItsTimerFallsDue();
    void sameIntervalLeavesTheWait();
    void changedIntervalRestartsTheWait();
    void intervalZeroNeverFallsDue();
    void ticksNestInsideModalDialog();
};

void TimerTest::startsAtConstruction()
{
    int calls = 0;
    ReentrantTimer timer(20, [&] { ++calls; });
    QCOMPARE(timer.interval(), 20);
    QTRY_VERIFY_WITH_TIMEOUT(calls >= 2, 5000);
}

void TimerTest::handlerWaitingInBoxIsCalledAgainNested()
{
    support::armWatchdog(kHang);
    int depth = 0;
    int maxDepth = 0;
    int outerCalls = 0;
    int nestedCalls = 0;
    bool boxOpenInEveryNestedCall = true;
    bool finished = false;
    ReentrantTimer timer(20, [&] {
        if (finished)
            return;
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        if (depth == 1) {
            ++outerCalls;
            toolkit::showMessageBox(QStringLiteral("Czekam"), QStringLiteral("Kuflomat"), BoxIcon::Information);
            finished = true;
        } else {
            ++nestedCalls;
            if (!support::boxWithText(QStringLiteral("Czekam")))
                boxOpenInEveryNestedCall = false;
            if (nestedCalls == 3)  // enough: close the box the outer call waits in
                QTimer::singleShot(0, [] { support::pressOk(support::boxWithText(QStringLiteral("Czekam"))); });
        }
        --depth;
    });
    QTRY_VERIFY_WITH_TIMEOUT(finished, kHang);
    QVERIFY(!support::watchdogFired());
    QCOMPARE(outerCalls, 1);
    QVERIFY2(nestedCalls >= 3, qPrintable(QString::number(nestedCalls)));
    QVERIFY(boxOpenInEveryNestedCall);
    QCOMPARE(maxDepth, 2);
    QVERIFY(support::openBoxes().isEmpty());
}

// Two levels: the outer call waits in box A, a nested call in box B. Closing A first does not
// resume the outer call; it resumes once the nested call has run to its end.
void TimerTest::nestedHandlersReturnInnermostFirst()
{
    support::armWatchdog(kHang);
    int depth = 0;
    QStringList order;
    bool finished = false;
    bool outerStillWaitingAfterItsBoxClosed = false;
    ReentrantTimer timer(20, [&] {
        if (finished || depth >= 2)
            return;
        ++depth;
        if (depth == 1) {
            toolkit::showMessageBox(QStringLiteral("A"), QStringLiteral("Kuflomat"), BoxIcon::Information);
            order << QStringLiteral("outer returned");
            finished = true;
        } else {
            // Inside box B's loop: close A, let some time pass, then close B.
            QTimer::singleShot(0, [&] { support::pressOk(support::boxWithText(QStringLiteral("A"))); });
            QTimer::singleShot(100, [&] {
                outerStillWaitingAfterItsBoxClosed =
                    !support::boxWithText(QStringLiteral("A")) && !order.contains(QStringLiteral("outer returned"));
                support::pressOk(support::boxWithText(QStringLiteral("B")));
            });
            toolkit::showMessageBox(QStringLiteral("B"), QStringLiteral("Kuflomat"), BoxIcon::Warning);
            order << QStringLiteral("nested returned");
        }
        --depth;
    });
    QTRY_VERIFY_WITH_TIMEOUT(finished, kHang);
    QVERIFY(!support::watchdogFired());
    QVERIFY(outerStillWaitingAfterItsBoxClosed);
    QCOMPARE(order, (QStringList{QStringLiteral("nested returned"), QStringLiteral("outer returned")}));
}

// White-box: a tick that falls due while the one before is still held (here by the pause) is
// not added to it. However often the clock falls due meanwhile, the handler runs once when the
// tick is let go; a free timer then runs its handler at once, from the clock's timeout.
void TimerTest::atMostOneTickPending()
{
    int calls = 0;
    ReentrantTimer timer(60000, [&] { ++calls; });
    auto* clock = timer.findChild<QTimer*>();
    QVERIFY(clock);
    QCOMPARE(clock->interval(), 60000);
    toolkit::setTimersPaused(true);
    for (int i = 0; i < 5; ++i)
        QVERIFY(QMetaObject::invokeMethod(clock, "timeout", Qt::DirectConnection));
    QCoreApplication::processEvents();
    QCOMPARE(calls, 0);  // held
    toolkit::setTimersPaused(false);
    QCoreApplication::processEvents();
    QCOMPARE(calls, 1);
    QCoreApplication::processEvents();
    QCOMPARE(calls, 1);
    QVERIFY(QMetaObject::invokeMethod(clock, "timeout", Qt::DirectConnection));
    QCOMPARE(calls, 2);
    QVERIFY(QMetaObject::invokeMethod(clock, "timeout", Qt::DirectConnection));
    QCOMPARE(calls, 3);
}

// A handler that waits in a box does not move the moment its timer falls due next: the counting
// goes on from where it was (read from the wait left before and during the wait, bounded by a
// stopwatch, never by a guess of how long a step takes), and the handler runs again then.
void TimerTest::aWaitingHandlerKeepsTheMomentItsTimerFallsDue()
{
    support::armWatchdog(kHang);
    constexpr int kInterval = 60000;
    int calls = 0;
    int leftBefore = -1;
    int leftWhileWaiting = -1;
    qint64 waited = -1;
    bool waitCounted = false;
    QElapsedTimer sinceBefore;
    ReentrantTimer timer(kInterval, [&] {
        if (++calls > 1)
            return;
        QTimer::singleShot(0, [&] {
            const QList<QTimer*> clocks = timer.findChildren<QTimer*>();
            int active = 0;
            for (QTimer* clock : clocks)
                if (clock->isActive()) {
                    ++active;
                    leftWhileWaiting = clock->remainingTime();
                }
            waited = sinceBefore.elapsed();
            waitCounted = active == 1;
            support::pressOk(support::boxWithText(QStringLiteral("Czekam dalej")));
        });
        toolkit::showMessageBox(QStringLiteral("Czekam dalej"), QStringLiteral("Kuflomat"), BoxIcon::Information);
    });
    auto* clock = timer.findChild<QTimer*>();
    QVERIFY(clock);
    QTest::qWait(250);
    leftBefore = clock->remainingTime();
    sinceBefore.start();
    QVERIFY(QMetaObject::invokeMethod(clock, "timeout", Qt::DirectConnection));
    QVERIFY(!support::watchdogFired());
    QCOMPARE(calls, 1);
    QVERIFY(waitCounted);
    QVERIFY2(leftBefore > 0 && leftBefore < kInterval - 200, qPrintable(QString::number(leftBefore)));
    QVERIFY2(leftWhileWaiting <= leftBefore + 1 && leftWhileWaiting >= leftBefore - waited - 1,
             qPrintable(QStringLiteral("%1 ms left before, %2 while waiting %3 ms")
                            .arg(leftBefore)
                            .arg(leftWhileWaiting)
                            .arg(waited)));
}

// Set again to the interval it has, a timer keeps the moment it falls due: the wait left only
// shrinks. A restart would put the whole interval ahead again.
void TimerTest::sameIntervalLeavesTheWait()
{
    ReentrantTimer timer(60000, [] {});
    auto* clock = timer.findChild<QTimer*>();
    QVERIFY(clock);
    QTest::qWait(250);
    const int before = clock->remainingTime();
    timer.setInterval(60000);
    const int after = clock->remainingTime();
    QVERIFY2(before >= 0 && before < 60000 - 200, qPrintable(QString::number(before)));
    QVERIFY2(after <= before, qPrintable(QStringLiteral("%1 ms left before, %2 after").arg(before).arg(after)));
}

// A changed interval restarts the wait from the call: the whole new interval is ahead, less only
// the time since the call. Counted from the timer's start, a quarter of a second would be gone.
void TimerTest::changedIntervalRestartsTheWait()
{
    ReentrantTimer timer(60000, [] {});
    auto* clock = timer.findChild<QTimer*>();
    QVERIFY(clock);
    QTest::qWait(250);
    QElapsedTimer sinceTheCall;
    sinceTheCall.start();
    timer.setInterval(30000);
    const int left = clock->remainingTime();
    const qint64 since = sinceTheCall.elapsed();
    QCOMPARE(timer.interval(), 30000);
    QVERIFY2(left <= 30000 && left >= 30000 - since - 1,
             qPrintable(QStringLiteral("%1 ms left, %2 ms after the call").arg(left).arg(since)));
}

void TimerTest::intervalZeroNeverFallsDue()
{
    int calls = 0;
    ReentrantTimer timer(20, [&] { ++calls; });
    timer.setInterval(0);
    const int before = calls;
    QTest::qWait(150);
    QCOMPARE(calls, before);
    timer.setInterval(20);
    QTRY_VERIFY_WITH_TIMEOUT(calls > before, 5000);
}

// While a dialog is shown modally the timers go on; a handler waiting in a box there is called
// again, nested, as well.
void TimerTest::ticksNestInsideModalDialog()
{
    support::armWatchdog(kHang);
    QWidget mainWindow;
    mainWindow.resize(300, 200);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow, kHang));
    toolkit::Dialog dialog(&mainWindow, QStringLiteral("Okno"), QSize(200, 100));

    int depth = 0;
    int nestedCallsInDialog = 0;
    bool outerInDialog = false;
    bool shownReturned = false;
    bool started = false;
    ReentrantTimer timer(20, [&] {
        if (!started || !dialog.isVisible())
            return;
        ++depth;
        if (depth == 1) {
            outerInDialog = true;
            toolkit::showMessageBox(QStringLiteral("W oknie"), QStringLiteral("Kuflomat"), BoxIcon::Information);
            dialog.accept();
        } else if (++nestedCallsInDialog == 2) {
            QTimer::singleShot(0, [] { support::pressOk(support::boxWithText(QStringLiteral("W oknie"))); });
        }
        --depth;
    });
    QTimer::singleShot(0, [&] {
        started = true;
        dialog.showModal();
        shownReturned = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(shownReturned, kHang);
    QVERIFY(!support::watchdogFired());
    QVERIFY(outerInDialog);
    QVERIFY(nestedCallsInDialog >= 2);
    QVERIFY(!dialog.isVisible());
}

int main(int argc, char** argv)
{
    toolkit::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kuflomat"));
    TimerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "toolkit_timer_test.moc"
