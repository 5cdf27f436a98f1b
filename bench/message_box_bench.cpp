// What one game message costs: from its timer's firing to the box drawn on the screen, as the
// game's timers show their boxes; the process's first box apart, since it looks the icon up in
// the icon theme. Against it, a plain Qt box without an icon, shown and closed at once. Runs on
// the offscreen platform unless told otherwise (scripts/bench.sh runs it under xvfb-run -a).
// With --count N it shows N boxes of each kind for bench/callgrind_boxes.sh instead.
#include "yardsticks.h"

#include "application.h"
#include "message_box.h"
#include "timer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string_view>

#include <time.h>

namespace {

double nowMs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Moment {
    double wall = 0;
    double cpu = 0;  // the whole process: the GUI thread and the platform's reader thread
    static Moment now() { return {nowMs(CLOCK_MONOTONIC), nowMs(CLOCK_PROCESS_CPUTIME_ID)}; }
};

// Notes when the first box is painted; once that paint (and its flush to the screen) is over,
// takes the time and presses OK.
class DrawnBox : public QObject {
public:
    DrawnBox() { qApp->installEventFilter(this); }
    ~DrawnBox() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted)
            if (auto* box = qobject_cast<QMessageBox*>(object)) {
                painted = true;
                QTimer::singleShot(0, box, [this, box] {
                    drawn = Moment::now();
                    box->button(QMessageBox::Ok)->click();
                });
            }
        return false;
    }

    bool painted = false;
    Moment drawn;
};

// One tick of a game timer whose handler shows a box; the time from the timer's firing to the
// box drawn.
Moment oneBoxFromItsTimer()
{
    DrawnBox watch;
    Moment fired;
    QEventLoop wait;
    toolkit::ReentrantTimer* timer = nullptr;
    // The handler runs straight from the timer's own clock falling due: its first step is the
    // firing.
    toolkit::ReentrantTimer day(1, [&] {
        if (fired.wall == 0)
            fired = Moment::now();
        timer->setInterval(0);  // one tick only
        toolkit::showMessageBox("Twój kumpel oddał ci stary dług - 500 zł", "Kuflomat", toolkit::BoxIcon::Information);
        wait.quit();
    });
    timer = &day;
    wait.exec();
    return {watch.drawn.wall - fired.wall, watch.drawn.cpu - fired.cpu};
}

void report(benchmark::State& state, double cpuMs, double wallMs, int boxes)
{
    state.counters["cpu_ms"] = benchmark::Counter(cpuMs / boxes);
    state.counters["wall_ms"] = benchmark::Counter(wallMs / boxes);
}

// Boxes shown one after another, each from its timer's firing to the box drawn.
void BoxesFromTimer(benchmark::State& state)
{
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        const Moment took = oneBoxFromItsTimer();
        state.SetIterationTime(took.wall / 1e3);
        cpu += took.cpu;
        wall += took.wall;
    }
    report(state, cpu, wall, static_cast<int>(state.iterations()));
}
// The process's first box pays once for what every first window pays; it runs first, alone.
BENCHMARK(BoxesFromTimer)->Name("FirstBoxFromTimer")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BoxesFromTimer)->Name("BoxFromTimer")->UseManualTime()->Unit(benchmark::kMillisecond);

// A plain Qt box without an icon, shown and closed at once: what any box costs.
void PlainBoxWithoutIcon(benchmark::State& state)
{
    for (auto _ : state) {
        QMessageBox box(QMessageBox::NoIcon, "Kuflomat", "Twój kumpel oddał ci stary dług - 500 zł", QMessageBox::Ok);
        box.setWindowModality(Qt::NonModal);
        QTimer::singleShot(0, &box, [&box] { box.button(QMessageBox::Ok)->click(); });
        box.exec();
    }
}
BENCHMARK(PlainBoxWithoutIcon)->Unit(benchmark::kMillisecond);

// For counting instructions (bench/callgrind_boxes.sh): a plain Qt box with the game's text and
// caption, no icon, shown non-modally in a loop of its own, as the game's are, until it is drawn.
void plainBoxUntilDrawn()
{
    DrawnBox watch;
    showPlainBox();
}

// Each a function of its own, so that callgrind counts what their calls cost.
[[gnu::noinline]] void countedGameBox()
{
    oneBoxFromItsTimer();
}

[[gnu::noinline]] void countedPlainBox()
{
    plainBoxUntilDrawn();
}

// --count N: one box of each kind first (the process's first box pays for what every first
// window pays), then N of each, alternating.
int countBoxes(int boxes)
{
    oneBoxFromItsTimer();
    plainBoxUntilDrawn();
    for (int i = 0; i < boxes; ++i) {
        countedGameBox();
        countedPlainBox();
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    toolkit::Application app(argc, argv);  // as the game runs its boxes
    if (argc == 3 && std::string_view(argv[1]) == "--count")
        return countBoxes(std::atoi(argv[2]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
