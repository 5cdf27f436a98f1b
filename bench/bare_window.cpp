// The yardstick for the game's start-up: a plain Qt Widgets main window of about the game's size,
// with a menu bar, a 13-row table and a 4 s timer, and nothing else.
#include <QApplication>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenuBar>
#include <QTableWidget>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Bare window");
    QMenu* game = window.menuBar()->addMenu("Gra");
    game->addAction("Lokal");
    game->addAction("Zakończ", &app, &QApplication::quit);
    window.menuBar()->addMenu("Pomoc")->addAction("Pomoc");

    auto* table = new QTableWidget(13, 2, &window);
    for (int row = 0; row < 13; ++row) {
        table->setItem(row, 0, new QTableWidgetItem(QString("Piwo %1").arg(row + 1)));
        table->setItem(row, 1, new QTableWidgetItem("2"));
    }
    table->horizontalHeader()->hide();
    window.setCentralWidget(table);
    window.resize(635, 411);

    int days = 1;
    QTimer day;
    QObject::connect(&day, &QTimer::timeout, [&] { table->item(0, 1)->setText(QString::number(++days)); });
    day.start(4000);

    window.show();
    return app.exec();
}
