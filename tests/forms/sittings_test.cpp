// One game after another in the same program: the pause, a new game after boxes, purchases and
// tricks (with handlers of the old game still waiting in boxes and a dialog), and the list of the
// game's messages. Played through the windows' own keys, as a person reaches them.
#include "Main.h"
#include "Wiadomosci.h"
#include "sittings.h"

#include "game.h"
#include "money_set_up.h"
#include "quiet_host.h"

#include "application.h"
#include "catalogue.h"
#include "dialog.h"
#include "key_guard.h"
#include "timer.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace {

TMainForm* mainWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<TMainForm*>(window); main && main->isVisible())
            return main;
    return nullptr;
}

QList<QMessageBox*> openBoxes()
{
    QList<QMessageBox*> boxes;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
            boxes.push_back(box);
    return boxes;
}

// Waits until a box that has just come takes the player's keys; false after half a minute.
bool takesKeysSoon(const QWidget* box)
{
    return QTest::qWaitFor([box] { return toolkit::takesKeys(box); }, 30000);
}

QMessageBox* question()
{
    for (QMessageBox* box : openBoxes())
        if (box->windowTitle() == QStringLiteral("Kuflomat - Nowa gra"))
            return box;
    return nullptr;
}

void press(QWidget* window, QKeySequence key)
{
    const QKeyCombination combination = key[0];
    QTest::keyClick(window->windowHandle(), combination.key(), combination.keyboardModifiers());
}

// Every field of the game state a player meets, as text, by its owner's name.
std::vector<std::pair<std::string, std::string>> fields(const kuflomat::Game& g)
{
    std::vector<std::pair<std::string, std::string>> all = {
        {"day", std::to_string(g.main.day)},
        {"cash", std::to_string(g.main.cash.value())},
        {"lKasa", g.main.lKasa},
        {"lDnie", g.main.lDnie},
        {"fame", std::to_string(g.main.fame.progress())},
        {"income", std::to_string(g.main.income)},
        {"avgPrice", std::to_string(g.main.avgPrice)},
        {"warnedAbove4", std::to_string(g.main.warnedAbove4)},
        {"warnedAbove10", std::to_string(g.main.warnedAbove10)},
        {"policeCatches", std::to_string(g.main.policeCatches)},
        {"cheapBonusUsed", std::to_string(g.main.cheapBonusUsed)},
        {"bargainBonusUsed", std::to_string(g.main.bargainBonusUsed)},
        {"eventRoll", std::to_string(g.main.eventRoll)},
        {"attackRoll", std::to_string(g.main.attackRoll)},
        {"security", std::to_string(g.main.security)},
        {"tricksEnabled", std::to_string(g.main.tricksEnabled)},
        {"timer2Interval", std::to_string(g.main.timer2Interval)},
        {"image1Visible", std::to_string(g.main.image1Visible)},
        {"rivalCash", std::to_string(g.przeciwnik.rivalCash.value())},
        {"rivalFame", std::to_string(g.przeciwnik.popularnosc_drabul.progress())},
        {"lKasa_drabul", g.przeciwnik.lKasa_drabul},
        {"bombPlanted", std::to_string(g.tips.bombPlanted)},
        {"stage", std::to_string(g.lokal.stage)},
        {"sklep1", std::to_string(g.lokal.sklep1Visible)},
        {"sklep2", std::to_string(g.lokal.sklep2Visible)},
        {"sklep3", std::to_string(g.lokal.sklep3Visible)},
        {"sellToMinors", std::to_string(g.reklama.sellToMinors)},
        {"trackPosition", std::to_string(g.opcje.trackPosition)},
        {"showPicture", std::to_string(g.opcje.showPicture)},
        {"messages", std::to_string(g.messages.messages().size())},
        {"days recorded", std::to_string(g.course.days().size())},
        {"decided", std::to_string(g.decided())},
    };
    for (int field = 1; field <= kuflomat::kBeerCount; ++field)
        all.push_back({"Edit" + std::to_string(field), g.main.prices[static_cast<std::size_t>(field - 1)]});
    return all;
}

}  // namespace

class SittingsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pauseShowsItselfAndHoldsEveryTimer();
    void newGameAsksFirstAndNieKeepsTheGame();
    void newGameAsksInThePlayersLanguage_data();
    void newGameAsksInThePlayersLanguage();
    void newGameAfterBoxesPurchasesAndTricksIsTheStartAgain();
    void messagesListEveryBoxNewestFirstAndFollowTheGame();

private:
    std::unique_ptr<Sittings> sittings;
};

void SittingsTest::init()
{
    sittings = std::make_unique<Sittings>();
    sittings->start();
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    mainWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
}

void SittingsTest::cleanup()
{
    toolkit::setTimersPaused(false);
    for (QMessageBox* box : openBoxes())
        box->done(0);
    QTest::qWait(20);
    sittings.reset();
}

void SittingsTest::pauseShowsItselfAndHoldsEveryTimer()
{
    TMainForm* window = mainWindow();
    auto* entry = window->findChild<QAction*>(QStringLiteral("Pauza1"));
    QVERIFY(entry);
    QVERIFY(entry->isCheckable());
    QCOMPARE(entry->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::Key_F8), QKeySequence(Qt::Key_Pause)}));
    auto* mark = window->findChild<QLabel*>(QStringLiteral("pauseMark"));
    QVERIFY(mark);
    QVERIFY(!mark->isVisible());

    const struct {
        QKeySequence key;
        bool paused;
    } steps[] = {{Qt::Key_F8, true}, {Qt::Key_F8, false}, {Qt::Key_Pause, true}, {Qt::Key_Pause, false}};
    for (const auto& step : steps) {
        press(window, step.key);
        QCOMPARE(toolkit::timersPaused(), step.paused);
        QCOMPARE(entry->isChecked(), step.paused);
        QCOMPARE(window->windowTitle(), step.paused ? QStringLiteral("Kuflomat - pauza") : QStringLiteral("Kuflomat"));
        // The mark appears each time, and a screen reader is told through the window's one
        // notification, shown anew.
        QVERIFY(mark->isVisible());
        QList<QAccessibleInterface*> notices;
        for (QWidget* widget : window->findChildren<QWidget*>())
            if (QAccessibleInterface* read = QAccessible::queryAccessibleInterface(widget);
                read && read->role() == QAccessible::Notification)
                notices << read;
        QCOMPARE(notices.size(), 1);
        QVERIFY(!notices[0]->state().invisible);
        QVERIFY(notices[0]
                    ->text(QAccessible::Name)
                    .startsWith(step.paused ? QStringLiteral("Pauza") : QStringLiteral("Gra")));
        // Every timer of the game, the rival's among them, stands still while paused.
        for (toolkit::ReentrantTimer* timer : window->findChildren<toolkit::ReentrantTimer*>())
            for (QTimer* clock : timer->findChildren<QTimer*>())
                if (step.paused)
                    QVERIFY2(!clock->isActive(), qPrintable(timer->objectName()));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!mark->isVisible(), 5000);  // "goes on again" only for a moment

    // A box that opened before the pause: the pause key works from the box, which has the focus,
    // and its OK still closes it. Checked from inside the box's wait.
    bool pausedFromTheBox = false;
    bool returned = false;
    QTimer::singleShot(50, [&] {
        QMessageBox* box = openBoxes().value(0);
        if (!box || !takesKeysSoon(box))
            return;
        press(box, Qt::Key_F8);
        pausedFromTheBox = toolkit::timersPaused();
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
    });
    QTimer::singleShot(0, [&] {
        sittings->game().setPriceText(1, "x");
        returned = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(returned, 5000);
    QVERIFY(pausedFromTheBox);
    QCOMPARE(openBoxes().size(), 0);
}

void SittingsTest::newGameAsksFirstAndNieKeepsTheGame()
{
    kuflomat::Game* before = &sittings->game();
    before->setPriceText(3, "3");
    for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence(Qt::Key_F2)}) {
        // Nie is the default, and its letter chooses it.
        for (const Qt::Key answer : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_N}) {
            // The offscreen platform gives the focus back to no window once a box has closed.
            mainWindow()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
            press(mainWindow(), key);
            QTRY_VERIFY_WITH_TIMEOUT(question(), 5000);
            QMessageBox* box = question();
            QCOMPARE(box->defaultButton()->text(), QStringLiteral("&Nie"));
            QCOMPARE(box->buttons().size(), 2);
            QCOMPARE(box->windowModality(), Qt::WindowModal);
            QVERIFY(takesKeysSoon(box));
            QTest::keyClick(box->windowHandle(), answer);
            QTRY_VERIFY_WITH_TIMEOUT(!question(), 5000);
            QTest::qWait(20);
            QCOMPARE(&sittings->game(), before);
            QCOMPARE(before->main.prices[2], std::string("3"));
        }
    }
    mainWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    press(mainWindow(), Qt::Key_F2);
    QTRY_VERIFY_WITH_TIMEOUT(question(), 5000);
    QMessageBox* box = question();
    QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(&sittings->game() != before, 5000);
    QCOMPARE(sittings->game().main.prices[2], std::string("2"));
}

void SittingsTest::newGameAsksInThePlayersLanguage_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("no");
    QTest::newRow("Polish") << QByteArray("pl") << "Kuflomat - Nowa gra"
                            << "Zacząć nową grę? Ta gra przepadnie."
                            << "&Tak"
                            << "&Nie";
    QTest::newRow("English") << QByteArray("en") << "Kuflomat - New game"
                             << "Start a new game? This game will be lost."
                             << "&Yes"
                             << "&No";
}

// The question's caption and both its answers are in the language of its text, as the page's are.
void SittingsTest::newGameAsksInThePlayersLanguage()
{
    QFETCH(QByteArray, language);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    QFETCH(QString, yes);
    QFETCH(QString, no);
    sittings.reset();
    qputenv("LANGUAGE", language);
    i18n::chooseLanguage();
    // The next test plays in Polish again, whatever becomes of this one.
    const auto polishAgain = qScopeGuard([] {
        qputenv("LANGUAGE", "pl");
        i18n::chooseLanguage();
    });
    init();
    press(mainWindow(), Qt::Key_F2);
    QMessageBox* box = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((box = openBoxes().value(0)), 5000);
    QCOMPARE(box->windowTitle(), caption);
    QCOMPARE(box->text(), text);
    QCOMPARE(box->button(QMessageBox::Yes)->text(), yes);
    QCOMPARE(box->button(QMessageBox::No)->text(), no);
    QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
}

void SittingsTest::newGameAfterBoxesPurchasesAndTricksIsTheStartAgain()
{
    QuietHost quiet;
    kuflomat::SeededDraw dice;
    const kuflomat::Game fresh(quiet, dice);

    kuflomat::Game& old = sittings->game();
    // A game well under way: bought, expanded, guarded, tricks played, settings changed.
    setUpMoney(old.main.cash, 90000);
    old.main.day = 120;
    old.main.tricksEnabled = true;
    old.setPriceText(5, "3");
    old.ReklamaCampaignClick(2);
    old.LokalButton1Click();
    old.LokalButton2Click();
    old.TipsButtonClick(1);
    old.setSellToMinors(true);
    old.setTrackPosition(2);
    old.OpcjeButton1Click();
    QCOMPARE_NE(fields(old), fields(fresh));

    // A dialog shown modally, and handlers of the old game waiting in boxes, nested.
    QPointer<TMainForm> oldWindow = mainWindow();
    QPointer<QWidget> lokal = oldWindow->findChild<toolkit::Dialog*>(QStringLiteral("LokalForm"));
    bool outerReturned = false;
    bool innerReturned = false;
    bool dialogReturned = false;
    int boxesWhenReplaced = 0;
    bool nothingReturnedWhenReplaced = false;
    // Each step waits inside the one before: the dialog's wait, the outer box, the inner box,
    // and from there Nowa gra.
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(50, [&] {
            QTimer::singleShot(50, [&] {
                QTimer::singleShot(50, [&] {
                    boxesWhenReplaced = static_cast<int>(openBoxes().size());
                    nothingReturnedWhenReplaced = lokal->isVisible() && !outerReturned && !innerReturned;
                    sittings->newGame();
                });
                old.setPriceText(2, "y");
                innerReturned = true;
            });
            old.setPriceText(1, "x");
            outerReturned = true;
        });
        static_cast<toolkit::Dialog*>(lokal.data())->showModal();
        dialogReturned = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(outerReturned && innerReturned && dialogReturned, 5000);
    QCOMPARE(boxesWhenReplaced, 2);
    QVERIFY(nothingReturnedWhenReplaced);
    QTRY_VERIFY_WITH_TIMEOUT(oldWindow.isNull(), 5000);  // freed once nothing of it is on the stack
    QVERIFY(lokal.isNull());
    QCOMPARE(openBoxes().size(), 0);

    kuflomat::Game& now = sittings->game();
    QVERIFY(&now != &old);
    const auto expected = fields(fresh);
    const auto got = fields(now);
    for (std::size_t i = 0; i < expected.size(); ++i)
        QCOMPARE(got[i], expected[i]);
    // The windows show the new game: its cash, its day, its prices.
    TMainForm* window = mainWindow();
    QVERIFY(window && window != oldWindow);
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lKasa"))->text(), QString::fromStdString(fresh.main.lKasa));
    QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("Edit5"))->text(), QStringLiteral("2"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Kuflomat"));
    // And its timers run: the rival earns within a few seconds.
    QTRY_VERIFY_WITH_TIMEOUT(now.przeciwnik.rivalCash.value() > 0, 5000);
}

void SittingsTest::messagesListEveryBoxNewestFirstAndFollowTheGame()
{
    // The fields that are no number would have every day tick warn in a box of its own.
    toolkit::setTimersPaused(true);
    kuflomat::Game& game = sittings->game();
    // Answers the box that `step` opens from inside its wait, after `whileOpen`.
    const auto throughABox = [](const std::function<void()>& step, const std::function<void()>& whileOpen) {
        bool returned = false;
        QTimer::singleShot(50, [&] {
            whileOpen();
            if (QMessageBox* box = openBoxes().value(0); box && takesKeysSoon(box))
                QTest::keyClick(box->windowHandle(), Qt::Key_Return);
        });
        QTimer::singleShot(0, [&] {
            step();
            returned = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(returned, 5000);
    };
    throughABox([&] { game.setPriceText(1, "x"); }, [] {});
    QCOMPARE(openBoxes().size(), 0);
    game.setPriceText(1, "2");

    mainWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    press(mainWindow(), Qt::Key_F4);
    TWiadomosciForm* window = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<TWiadomosciForm*>(top))
            window = found;
    QVERIFY(window);
    QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), 5000);
    QCOMPARE(window->windowTitle(), QStringLiteral("Wiadomości"));
    auto* list = window->findChild<QListWidget*>(QStringLiteral("messages"));
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Dzień 1 · Kuflomat\n'x' is not a valid floating point value."));

    // It follows the game while open, the newest first, while the new box is still open.
    int countWhileOpen = 0;
    QString newestWhileOpen;
    throughABox([&] { game.setPriceText(2, "y"); },
                [&] {
                    countWhileOpen = list->count();
                    newestWhileOpen = list->item(0)->text();
                });
    QCOMPARE(countWhileOpen, 2);
    QVERIFY(newestWhileOpen.contains(QStringLiteral("'y'")));
    QVERIFY(list->item(1)->text().contains(QStringLiteral("'x'")));
    QCOMPARE(openBoxes().size(), 0);

    // Read as a list, item by item; keys move through it.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(list);
    QCOMPARE(read->role(), QAccessible::List);
    QCOMPARE(read->childCount(), 2);
    QCOMPARE(read->child(0)->role(), QAccessible::ListItem);
    QVERIFY(read->child(1)->text(QAccessible::Name).contains(QStringLiteral("'x'")));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    list->setCurrentRow(0);
    QTest::keyClick(window->windowHandle(), Qt::Key_Down);
    QCOMPARE(list->currentRow(), 1);
    QTest::keyClick(window->windowHandle(), Qt::Key_Home);
    QCOMPARE(list->currentRow(), 0);

    // A new game empties it.
    sittings->newGame();
    QTRY_COMPARE_WITH_TIMEOUT(list->count(), 0, 5000);
    QVERIFY(window->isVisible());
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
}

int main(int argc, char** argv)
{
    toolkit::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kuflomat"));
    SittingsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "sittings_test.moc"
