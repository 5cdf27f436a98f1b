// The yardstick for the game's wakes: the bare window (bare_window.cpp) with the game's four timers.
// Every 4 s a day writes a cell of the table, as the game's day tick writes its cash and day
// labels; every second a rival's sum grows, as the game's rival tick does while his window is
// hidden; every 20 s a life event shows a plain QMessageBox as the game's boxes are shown (no owner,
// not modal, waiting in a loop of its own, left open), with the text the game's die gives the same
// clock second (none on a quiet face), so that a minute with its boxes compares like with like
// (bench/callgrind_minute.sh holds both programs' clocks at one second); the 40 s timer, which the
// game's attacks ride, does nothing here.
// Each tick is a function of its own, so that callgrind can start a profile at it.
#include "chance.h"
#include "life_events.h"
#include "yardsticks.h"

#include <QDateTime>
#include <QTimer>

namespace {

QTableWidget* table = nullptr;
int days = 1;
volatile long rivalCash = 0;

[[gnu::noinline]] void dayTick()
{
    table->item(0, 1)->setText(QString::number(++days));
}

[[gnu::noinline]] void rivalTick()
{
    rivalCash = rivalCash + 3;
}

[[gnu::noinline]] void quietTick() {}

[[gnu::noinline]] void showLifeEventBox()
{
    const std::int32_t draw = kuflomat::clockSecondDraw(QDateTime::currentSecsSinceEpoch());
    if (const char* text = kuflomat::kLifeEvents[draw % kuflomat::kLifeEventFaces].text)
        showPlainBox(text);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    table = buildBareWindow(window, app);

    QTimer day, rival, lifeEvents, attacks;
    QObject::connect(&day, &QTimer::timeout, dayTick);
    QObject::connect(&rival, &QTimer::timeout, rivalTick);
    // Queued, as the game's timers deliver their ticks: a timer whose slot waits in a loop fires
    // again only from a call of its own.
    QObject::connect(&lifeEvents, &QTimer::timeout, &app, showLifeEventBox, Qt::QueuedConnection);
    QObject::connect(&attacks, &QTimer::timeout, quietTick);
    day.start(4000);
    lifeEvents.start(20000);
    attacks.start(40000);
    rival.start(1000);

    window.show();
    return app.exec();
}
