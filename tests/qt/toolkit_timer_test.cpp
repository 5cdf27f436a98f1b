// The toolkit's timer: a handler that waits in a message box is called again, nested, when its
// timer falls due again; at most one tick per timer is pending; a changed interval restarts the
// wait and an unchanged one does not.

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

class TimerTest : public QObject {
    Q_OBJECT

private slots:
    void startsAtConstruction();
    void handlerWaitingInBoxIsCalledAgainNested();
    void nestedHandlersReturnInnermostFirst();
    void atMostOneTickPending();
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
    support::armWatchdog();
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
    QTRY_VERIFY_WITH_TIMEOUT(finished, 5000);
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
    support::armWatchdog();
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
    QTRY_VERIFY_WITH_TIMEOUT(finished, 5000);
    QVERIFY(!support::watchdogFired());
    QVERIFY(outerStillWaitingAfterItsBoxClosed);
    QCOMPARE(order, (QStringList{QStringLiteral("nested returned"), QStringLiteral("outer returned")}));
}

// White-box: QTimer's timeout only posts the tick, behind a flag. However often it falls due before
// the posted tick is delivered, the handler runs once.
void TimerTest::atMostOneTickPending()
{
    int calls = 0;
    ReentrantTimer timer(60000, [&] { ++calls; });
    auto* clock = timer.findChild<QTimer*>();
    QVERIFY(clock);
    QCOMPARE(clock->interval(), 60000);
    for (int i = 0; i < 5; ++i)
        QVERIFY(QMetaObject::invokeMethod(clock, "timeout", Qt::DirectConnection));
    QCOMPARE(calls, 0);  // only posted
    QCoreApplication::processEvents();
    QCOMPARE(calls, 1);
    QCoreApplication::processEvents();
    QCOMPARE(calls, 1);
    // Once delivered, the next time it falls due posts again.
    QVERIFY(QMetaObject::invokeMethod(clock, "timeout", Qt::DirectConnection));
    QCoreApplication::processEvents();
    QCOMPARE(calls, 2);
}

namespace {

// When the first tick came and when the interval was set, in ms from the timer's creation.
struct FirstTick {
    qint64 tickAt = -1;
    qint64 setAt = -1;
};

// A timer of `interval` ms whose interval is set to `newInterval` after `setAfter` ms.
FirstTick firstTickWhenSetTo(int interval, int setAfter, int newInterval)
{
    QElapsedTimer clock;
    FirstTick result;
    ReentrantTimer timer(interval, [&] {
        if (result.tickAt < 0)
            result.tickAt = clock.elapsed();
    });
    clock.start();
    QTimer::singleShot(setAfter, [&] {
        result.setAt = clock.elapsed();
        timer.setInterval(newInterval);
    });
    QElapsedTimer limit;
    limit.start();
    while ((result.tickAt < 0 || result.setAt < 0) && limit.elapsed() < 5000)
        QTest::qWait(10);
    if (timer.interval() != newInterval)
        result.setAt = -1;
    return result;
}

}  // namespace

// Interval 400 ms, set again to 400 after 250 ms: the tick still comes about 400 ms after the
// start, not 400 ms after the call.
void TimerTest::sameIntervalLeavesTheWait()
{
    const FirstTick first = firstTickWhenSetTo(400, 250, 400);
    QVERIFY(first.tickAt >= 0 && first.setAt >= 0);
    QVERIFY2(first.tickAt >= 395, qPrintable(QString::number(first.tickAt)));
    // A restart would put the tick at setAt + 400 or later.
    QVERIFY2(first.tickAt < first.setAt + 400 - 50,
             qPrintable(QStringLiteral("tick %1, set %2").arg(first.tickAt).arg(first.setAt)));
}

// Interval 400 ms, changed to 500 after 250 ms: the tick comes 500 ms after the change.
void TimerTest::changedIntervalRestartsTheWait()
{
    const FirstTick first = firstTickWhenSetTo(400, 250, 500);
    QVERIFY(first.tickAt >= 0 && first.setAt >= 0);
    QVERIFY2(first.tickAt >= first.setAt + 495,
             qPrintable(QStringLiteral("tick %1, set %2").arg(first.tickAt).arg(first.setAt)));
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
    support::armWatchdog();
    QWidget mainWindow;
    mainWindow.resize(300, 200);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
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
    QTRY_VERIFY_WITH_TIMEOUT(shownReturned, 5000);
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
