// Pausing the toolkit's timers: none falls due while paused, each keeps what was left of its
// interval, a tick already pending stays pending, and boxes still open and close meanwhile.

#include "application.h"
#include "message_box.h"
#include "timer.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

namespace support {
QMessageBox* boxWithText(const QString& text);
bool pressOk(QMessageBox* box);
}  // namespace support

using toolkit::ReentrantTimer;

namespace {

QTimer* clockOf(ReentrantTimer& timer)
{
    return timer.findChild<QTimer*>(QStringLiteral("toolkit_ReentrantTimer_clock"));
}

QTimer* restOf(ReentrantTimer& timer)
{
    return timer.findChild<QTimer*>(QStringLiteral("toolkit_ReentrantTimer_rest"));
}

// Leaves the timers running whatever a test does.
struct Unpause {
    ~Unpause() { toolkit::setTimersPaused(false); }
};

}  // namespace

class TimerPauseTest : public QObject {
    Q_OBJECT

private slots:
    void pausedTimersWaitAndKeepTheRestOfTheirInterval();
    void aResumedTimerTicksAfterItsRestThenKeepsItsInterval();
    void aPendingTickStaysPendingUntilTheResumption();
    void anIntervalChangedWhilePausedCountsFromTheResumption();
    void aTimerMadeWhilePausedStartsOnTheResumption();
    void boxesOpenAndCloseWhilePaused();
};

// The interval is far longer than the test, so that no tick can fall due by itself however slow
// the machine: what is left is read from the timers and bounded by stopwatches started on either
// side of the timer's start, never by a guess of how long a step takes.
void TimerPauseTest::pausedTimersWaitAndKeepTheRestOfTheirInterval()
{
    const Unpause unpause;
    constexpr int kInterval = 600000;
    int calls = 0;
    QElapsedTimer startedBefore;
    startedBefore.start();
    ReentrantTimer timer(kInterval, [&] { ++calls; });
    QElapsedTimer startedAfter;
    startedAfter.start();
    QTest::qWait(250);

    const qint64 countedAtLeast = startedAfter.elapsed();
    toolkit::setTimersPaused(true);
    const qint64 countedAtMost = startedBefore.elapsed();
    QVERIFY(toolkit::timersPaused());
    QVERIFY(!clockOf(timer)->isActive());
    QVERIFY(!restOf(timer)->isActive());
    QTest::qWait(1000);
    QCOMPARE(calls, 0);

    QElapsedTimer sinceResumption;
    sinceResumption.start();
    toolkit::setTimersPaused(false);
    const int rest = restOf(timer)->remainingTime();
    const qint64 resumedFor = sinceResumption.elapsed();
    // Not the whole interval: what was counted before the pause is gone. Nor less: the second
    // spent paused does not count.
    QVERIFY(restOf(timer)->isActive());
    QVERIFY(!clockOf(timer)->isActive());
    QVERIFY2(rest <= kInterval - countedAtLeast + 1 && rest >= kInterval - countedAtMost - resumedFor - 1,
             qPrintable(QStringLiteral("rest %1, counted %2 to %3, %4 since the resumption")
                            .arg(rest)
                            .arg(countedAtLeast)
                            .arg(countedAtMost)
                            .arg(resumedFor)));
    QCOMPARE(calls, 0);
}

// Paused by its own handler, a timer waits however long the pause lasts; resumed, it ticks once at
// the end of its rest and from then on keeps its whole interval.
void TimerPauseTest::aResumedTimerTicksAfterItsRestThenKeepsItsInterval()
{
    const Unpause unpause;
    constexpr int kInterval = 100;
    int calls = 0;
    ReentrantTimer timer(kInterval, [&] {
        if (++calls == 1)
            toolkit::setTimersPaused(true);
    });
    QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 5000);
    QVERIFY(toolkit::timersPaused());
    QTest::qWait(3 * kInterval);
    QCOMPARE(calls, 1);

    toolkit::setTimersPaused(false);
    QVERIFY(restOf(timer)->isActive());
    QVERIFY(!clockOf(timer)->isActive());
    QVERIFY(restOf(timer)->remainingTime() <= kInterval);
    QCOMPARE(calls, 1);
    QTRY_COMPARE_WITH_TIMEOUT(calls, 2, 5000);
    QVERIFY(clockOf(timer)->isActive());
    QVERIFY(!restOf(timer)->isActive());
    QCOMPARE(clockOf(timer)->interval(), kInterval);
    QCOMPARE(timer.interval(), kInterval);
    QTRY_COMPARE_WITH_TIMEOUT(calls, 3, 5000);
}

void TimerPauseTest::aPendingTickStaysPendingUntilTheResumption()
{
    const Unpause unpause;
    int calls = 0;
    ReentrantTimer timer(50, [&] { ++calls; });
    // A tick Qt is already delivering as the pause comes: it falls due paused.
    toolkit::setTimersPaused(true);
    QVERIFY(QMetaObject::invokeMethod(clockOf(timer), "timeout", Qt::DirectConnection));
    QTest::qWait(200);
    QCOMPARE(calls, 0);

    toolkit::setTimersPaused(false);
    QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 5000);
    // The pending tick was delivered once, and the timer counts on.
    QTRY_VERIFY_WITH_TIMEOUT(calls >= 2, 5000);
}

void TimerPauseTest::anIntervalChangedWhilePausedCountsFromTheResumption()
{
    const Unpause unpause;
    int calls = 0;
    ReentrantTimer timer(10000, [&] { ++calls; });
    toolkit::setTimersPaused(true);
    timer.setInterval(400);
    QCOMPARE(timer.interval(), 400);
    QVERIFY(!restOf(timer)->isActive());
    QVERIFY(!clockOf(timer)->isActive());
    toolkit::setTimersPaused(false);
    QVERIFY(restOf(timer)->remainingTime() > 0);
    QVERIFY(restOf(timer)->remainingTime() <= 400);
    QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 5000);

    // An interval of 0 set while paused stays stopped after the resumption.
    toolkit::setTimersPaused(true);
    timer.setInterval(0);
    toolkit::setTimersPaused(false);
    QVERIFY(!restOf(timer)->isActive());
    QVERIFY(!clockOf(timer)->isActive());
}

void TimerPauseTest::aTimerMadeWhilePausedStartsOnTheResumption()
{
    const Unpause unpause;
    toolkit::setTimersPaused(true);
    int calls = 0;
    ReentrantTimer timer(30, [&] { ++calls; });
    QTest::qWait(150);
    QCOMPARE(calls, 0);
    toolkit::setTimersPaused(false);
    QTRY_VERIFY_WITH_TIMEOUT(calls >= 1, 5000);
}

// A handler that waits in a box while the game is paused goes on once the box is closed, and the
// pause holds the timer still the whole time.
void TimerPauseTest::boxesOpenAndCloseWhilePaused()
{
    const Unpause unpause;
    int calls = 0;
    int callsWhileOpen = -1;
    bool returned = false;
    ReentrantTimer timer(30, [&] {
        if (++calls > 1)
            return;
        toolkit::setTimersPaused(true);
        // Plain Qt timers are not the game's: they close the box while the game stands still.
        QTimer::singleShot(150, [&] {
            callsWhileOpen = calls;
            support::pressOk(support::boxWithText(QStringLiteral("Pauza trwa")));
        });
        toolkit::showMessageBox(QStringLiteral("Pauza trwa"), QStringLiteral("Kuflomat"),
                                toolkit::BoxIcon::Information);
        returned = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(returned, 5000);
    QCOMPARE(callsWhileOpen, 1);
    QCOMPARE(calls, 1);
    toolkit::setTimersPaused(false);
    QTRY_VERIFY_WITH_TIMEOUT(calls >= 2, 5000);
}

int main(int argc, char** argv)
{
    toolkit::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kuflomat"));
    TimerPauseTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "toolkit_timer_pause_test.moc"
