// The yardstick for the game's start-up: a plain Qt Widgets main window of about the game's size,
// with a menu bar, a 13-row table and a 4 s timer, and nothing else.
#include "yardsticks.h"

#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    QTableWidget* table = buildBareWindow(window, app);

    int days = 1;
    QTimer day;
    QObject::connect(&day, &QTimer::timeout, [&] { table->item(0, 1)->setText(QString::number(++days)); });
    day.start(4000);

    window.show();
    return app.exec();
}
