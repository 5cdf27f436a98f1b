// "Wykres" and "Najlepsze wyniki" as a player meets them: opened from the Gra menu by keys, beside
// a game that goes on, each with its figures as text for a screen reader. Each window is also
// left as a picture in the build folder (looking_back_*.png), to be looked at.
#include "best_games_window.h"
#include "main_window_fixture.h"

#include "game_timers.h"

#include <QAccessible>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace {

QWidget* topLevel(const char* name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(name) && window->isVisible())
            return window;
    return nullptr;
}

void keep(QWidget* window, const char* name)
{
    window->grab().save(QStringLiteral(KUFLOMAT_PICTURES "/looking_back_%1.png").arg(QLatin1String(name)));
}

QString cell(QTableWidget* table, int row, int column)
{
    QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QStringLiteral("(none)");
}

// The days under the chart's ticks, as its axis of days places them (read through the axis's
// properties: the chart library is the chart module's alone). A tick that stands between two
// days is kept as it is, to be seen in the failure.
QList<double> dayTicks(QWidget* chart)
{
    // The axes belong to the chart, an item of the view's scene.
    QObjectList found;
    for (QGraphicsView* view : chart->findChildren<QGraphicsView*>())
        for (QGraphicsItem* item : view->scene()->items())
            if (QGraphicsObject* shown = item->toGraphicsObject())
                found += shown->findChildren<QObject*>();
    for (QObject* axis : found) {
        if (qstrcmp(axis->metaObject()->className(), "QValueAxis") != 0 ||
            axis->property("titleText").toString() != QStringLiteral("Dzień"))
            continue;
        const double low = axis->property("min").toDouble();
        const double high = axis->property("max").toDouble();
        QList<double> ticks;
        if (axis->property("tickType").toInt() == 0) {  // dynamic: from the anchor, a step apart
            const double anchor = axis->property("tickAnchor").toDouble();
            const double step = axis->property("tickInterval").toDouble();
            for (double at = anchor + std::ceil((low - anchor) / step) * step; at <= high + 1e-9; at += step)
                ticks.append(at);
        } else {
            const int count = axis->property("tickCount").toInt();
            for (int i = 0; i < count; ++i)
                ticks.append(low + (high - low) * i / (count - 1));
        }
        return ticks;
    }
    return {};
}

QString shownDays(const QList<double>& ticks)
{
    QStringList days;
    for (double day : ticks)
        days << QString::number(day);
    return QStringLiteral("ticks at days ") + days.join(QStringLiteral(", "));
}

bool wholeDays(const QList<double>& ticks)
{
    return !ticks.isEmpty() &&
           std::all_of(ticks.begin(), ticks.end(), [](double day) { return day == std::floor(day); });
}

}  // namespace

class LookingBackWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); }

    void f9OpensTheChartBesideTheGameAndItFollowsEachDay()
    {
        GameWindows windows;
        QVERIFY(windows.showStill());
        QTest::keyClick(MainForm->windowHandle(), Qt::Key_F9);
        QWidget* chart = topLevel("Wykres");
        QVERIFY2(chart, "F9 opened no window named Wykres");
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        QCOMPARE(chart->windowTitle(), QStringLiteral("Wykres"));
        // Nothing waits on it: the main window takes input, the game's days go on.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(MainForm->isEnabled());

        auto* table = chart->findChild<QTableWidget*>(QStringLiteral("WykresTabela"));
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(cell(table, 0, 0), QStringLiteral("1"));
        QCOMPARE(cell(table, 0, 1), QStringLiteral("1000,00 zł"));
        // The axis of days is labelled with whole days, each tick on its day: the first week.
        const QList<double> firstWeek = dayTicks(chart);
        QVERIFY2(wholeDays(firstWeek), qPrintable(shownDays(firstWeek)));
        QCOMPARE(firstWeek.first(), 1.0);
        QCOMPARE(firstWeek.last(), 7.0);
        for (int day = 2; day <= 20; ++day) {
            for (int second = 0; second < 4; ++second)
                kuflomat::tick(windows.game, kuflomat::TimerId::PrzeciwnikTimer1);
            kuflomat::tick(windows.game, kuflomat::TimerId::Timer1);
        }
        // Week by week (days 1, 8 and 15) and the latest day, at 4 zł a day.
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(cell(table, 1, 0), QStringLiteral("8"));
        QCOMPARE(cell(table, 3, 0), QStringLiteral("20"));
        QCOMPARE(cell(table, 3, 1), QStringLiteral("1076,00 zł"));
        QCOMPARE(cell(table, 3, 2), QStringLiteral("20"));
        QCOMPARE(cell(table, 3, 3), QStringLiteral("2498,12 zł"));
        QCOMPARE(cell(table, 3, 4), QStringLiteral("10"));
        const QList<double> twentyDays = dayTicks(chart);
        QVERIFY2(wholeDays(twentyDays), qPrintable(shownDays(twentyDays)));
        QCOMPARE(twentyDays.first(), 1.0);

        // The table is reached by keys (Alt and the label's letter), and read as a table.
        chart->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(chart));
        QTest::keyClick(chart->windowHandle(), Qt::Key_T, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), table);
        QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(table);
        QVERIFY(readable);
        QCOMPARE(readable->role(), QAccessible::Table);
        QVERIFY(readable->text(QAccessible::Name).contains(QStringLiteral("tydzień po tygodniu")));
        QVERIFY(readable->tableInterface());
        QCOMPARE(readable->tableInterface()->rowCount(), 4);
        QCOMPARE(QAccessible::queryAccessibleInterface(chart)->role(), QAccessible::Dialog);
        keep(chart, "wykres");
        // Escape closes it, and the game's main window takes the keys again.
        QTest::keyClick(chart->windowHandle(), Qt::Key_Escape);
        QVERIFY(!chart->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void theBestGamesShowThisGamesPlaceAndWhatHappenedToTheFile()
    {
        QTemporaryDir folder;
        BestGamesFile file(folder.path());
        {
            QFile damaged(file.path());
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write("kuflomat-best-games 1\n1766329200 won-verdict 365 5000");
        }
        GameWindows windows;
        windows.host.keepResultsIn(&file);
        QVERIFY(windows.showStill());
        for (int i = 0; i < 12; ++i)
            windows.host.recordResult(
                {1766329200 + i * 600, kuflomat::Outcome::WonVerdict, 365, 6000.0f + float(i) * 100, 5000});
        const kuflomat::GameResult thisGame{1766400000, kuflomat::Outcome::LostDebt, 90, -1003.5f, 2961.7f};
        windows.host.recordResult(thisGame);

        // The entry has no key of its own: the Gra menu by Alt+G, then the arrows.
        QTest::keyClick(MainForm->windowHandle(), Qt::Key_G, Qt::AltModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (int i = 0; i < 4 && !(menu->activeAction() && menu->activeAction()->objectName() == "NajlepszeWyniki1");
             ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(menu->activeAction()->objectName(), QStringLiteral("NajlepszeWyniki1"));
        QTest::keyClick(menu, Qt::Key_Return);

        QWidget* best = topLevel("NajlepszeWyniki");
        QVERIFY2(best, "no window named NajlepszeWyniki");
        QVERIFY(QTest::qWaitForWindowExposed(best));
        auto* table = best->findChild<QTableWidget*>(QStringLiteral("NajlepszeWynikiTabela"));
        QCOMPARE(table->rowCount(), 10);
        QCOMPARE(cell(table, 0, 0), QStringLiteral("1."));
        QCOMPARE(cell(table, 0, 4), QStringLiteral("7100,00 zł"));
        QCOMPARE(cell(table, 0, 2), QStringLiteral("Wygrana: więcej kasy niż Drabuł"));
        // This game, a loss, stands below the twelve wins, out of the ten shown.
        QCOMPARE(best->findChild<QLabel*>(QStringLiteral("NajlepszeWynikiTaGra"))->text(),
                 QStringLiteral("Ta gra: miejsce 13."));
        // The damaged file was set aside when the first of these games was recorded; the window
        // shows what the latest recording said, which went well.
        QVERIFY(best->findChild<QLabel*>(QStringLiteral("NajlepszeWynikiUwaga"))->isHidden());
        QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("best-games.txt.unreadable-*")}).size(), 1);
        keep(best, "najlepsze_wyniki_13");

        // Among the ten: marked in its row.
        auto* bestWindow = static_cast<BestGamesWindow*>(best);
        BestGamesFile::Reading reading = file.read();
        const kuflomat::GameResult win{1766500000, kuflomat::Outcome::WonBomb, 200, 6550, 100};
        reading.list.add(win);
        reading.notice = QStringLiteral(
            "Plik wyników był uszkodzony: odłożono go jako best-games.txt.unreadable-20261221-150000, nowa lista zaczęta.");
        bestWindow->showList(reading, win);
        QCOMPARE(cell(table, 6, 0), QStringLiteral("7. (ta gra)"));
        QVERIFY(table->item(6, 0)->font().bold());
        QVERIFY(!best->findChild<QLabel*>(QStringLiteral("NajlepszeWynikiUwaga"))->isHidden());
        QCOMPARE(best->findChild<QLabel*>(QStringLiteral("NajlepszeWynikiTaGra"))->text(),
                 QStringLiteral("Ta gra: miejsce 7."));
        QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(table);
        QCOMPARE(readable->role(), QAccessible::Table);
        QCOMPARE(readable->text(QAccessible::Name), QStringLiteral("Dziesięć najlepszych gier"));
        keep(best, "najlepsze_wyniki");
    }
};

QTEST_MAIN(LookingBackWindows)
#include "looking_back_windows.moc"
