// The yardstick for the game's wakes: the bare window (bare_window.cpp) with the game's four timers.
// Every 4 s a day writes a cell of the table, as the game's day tick writes its cash and day
// labels; every second a rival's sum grows, as the game's rival tick does while his window is
// hidden; every 20 s a life event shows a plain QMessageBox as the game's boxes are shown (no owner,
// not modal, waiting in a loop of its own, left open), so that a minute with its boxes compares
// like with like; the 40 s timer, which the game's attacks ride, does nothing here.
// Each tick is a function of its own, so that callgrind can start a profile at it.
#include <QApplication>
#include <QEventLoop>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QTableWidget>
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
    auto* box =
        new QMessageBox(QMessageBox::NoIcon, "Kuflomat", "Twój kumpel oddał ci stary dług - 500 zł", QMessageBox::Ok);
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_QuitOnClose, false);
    QEventLoop loop;
    QObject::connect(box, &QDialog::finished, &loop, &QEventLoop::quit);
    box->show();
    loop.exec();
    delete box;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Bare window");
    QMenu* game = window.menuBar()->addMenu("Gra");
    game->addAction("Lokal");
    game->addAction("Zakończ", &app, &QApplication::quit);
    window.menuBar()->addMenu("Pomoc")->addAction("Pomoc");

    table = new QTableWidget(13, 2, &window);
    for (int row = 0; row < 13; ++row) {
        table->setItem(row, 0, new QTableWidgetItem(QString("Piwo %1").arg(row + 1)));
        table->setItem(row, 1, new QTableWidgetItem("2"));
    }
    table->horizontalHeader()->hide();
    window.setCentralWidget(table);
    window.resize(635, 411);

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
