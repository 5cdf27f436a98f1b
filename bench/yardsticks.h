// The yardsticks the game is measured against, shared by the bench's programs: the bare window
// (a QMainWindow with a menu bar and a 13-row QTableWidget) and a plain QMessageBox shown as the
// game shows its boxes.
#pragma once

#include <QApplication>
#include <QEventLoop>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QTableWidget>

// Both always in line: each program then runs the code it ran when it built these itself, and its
// instruction counts stay the same.

// Builds the bare window's menu and table into `window`; returns the table.
[[gnu::always_inline]] inline QTableWidget* buildBareWindow(QMainWindow& window, QApplication& app)
{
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
    return table;
}

// A plain Qt box with the caption of the game's boxes, a life event's text (the game's first one
// unless given) and no icon: no owner, not modal, waiting in a loop of its own until it is closed,
// then deleted.
[[gnu::always_inline]] inline void showPlainBox(const char* text = "Twój kumpel oddał ci stary dług - 500 zł")
{
    auto* box = new QMessageBox(QMessageBox::NoIcon, "Kuflomat", text, QMessageBox::Ok);
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_QuitOnClose, false);
    QEventLoop loop;
    QObject::connect(box, &QDialog::finished, &loop, &QEventLoop::quit);
    box->show();
    loop.exec();
    delete box;
}
