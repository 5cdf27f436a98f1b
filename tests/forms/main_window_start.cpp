// The main window as the player first sees it, and what a player can reach with the keyboard.
#include "main_window_fixture.h"

#include "assortment.h"
#include "constants.h"
#include "gauge.h"
#include "messages.h"
#include "timer.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <map>
#include <optional>

namespace {

// Types over `field`'s text through the window system, as a person does: a window blocked by a
// modal one gets nothing.
void typeInto(QLineEdit* field, const QString& keys)
{
    // The click below names only the window, and Qt passes the key on to the widget holding that
    // window's focus, so the field must have the focus first.
    field->setFocus();
    // With the old text selected, the first key replaces it: "5" typed over "2" gives "5", not
    // "25".
    field->selectAll();
    // Latin-1 is all this loop can type; a character outside it, such as "ł", would turn into a
    // zero key.
    for (QChar key : keys)
        QTest::keyClick(field->window()->windowHandle(), key.toLatin1());
}

// Both texts are compared without their "&", so callers pass what the player reads. The search
// goes one level down, so an entry of a submenu is not found. The result is null when nothing
// matches, and callers check it before triggering.
QAction* menuEntry(QMenuBar* bar, const QString& menu, const QString& entry)
{
    for (QAction* top : bar->actions())
        if (QString(top->text()).remove(u'&') == menu && top->menu())  // "&Gra": Alt+G opens it
            for (QAction* action : top->menu()->actions())
                if (QString(action->text()).remove(u'&') == entry)  // "&Lokal": L chooses it in the menu
                    return action;
    return nullptr;
}

// A window's global instance by its name.
QWidget* globalWindow(const QString& name)
{
    // The map is built on every call so that it reads the globals as they are now. A static one
    // would keep the pointers of its first call, although init builds new windows for each test.
    const std::map<QString, QWidget*> globals = {
        {"ReklamaForm", ReklamaForm},       {"OpcjeForm", OpcjeForm}, {"AboutForm", AboutForm}, {"HelpForm", HelpForm},
        {"PrzeciwnikForm", PrzeciwnikForm}, {"TipsForm", TipsForm},   {"LokalForm", LokalForm},
    };
    // An unknown name throws here, so a misspelt table row cannot pass as a null window.
    return globals.at(name);
}

}  // namespace

// Qt Test runs init and cleanup around each test function, and around each row of a data-driven
// one. No test therefore sees prices, money or options changed by another, and the tests may run
// in any order.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        windows.emplace();
        windows->mainWindow->show();
        // A failure here makes Qt Test skip the test function, so the bodies below can use the
        // windows without checking that they were built.
        QVERIFY(QTest::qWaitForWindowExposed(windows->mainWindow.get()));
    }
    void cleanup() { windows.reset(); }

    void showsTheStartState()
    {
        TMainForm& window = *windows->mainWindow;
        QCOMPARE(window.windowTitle(), QStringLiteral("Kuflomat"));
        // The size is taken from the central widget, which leaves out the menu bar, whose height
        // depends on the platform style.
        QCOMPARE(window.centralWidget()->size(), QSize(635, 411));
        QCOMPARE(window.minimumSize(), window.maximumSize());  // not resizable

        QCOMPARE(windows->control<QLabel>("Label1")->text(), QStringLiteral("Ilość kasy: "));
        // The space after the number belongs to the text; QCOMPARE is exact and would fail without
        // it.
        QCOMPARE(windows->control<QLabel>("lKasa")->text(), QStringLiteral("1000 "));
        QCOMPARE(windows->control<QLabel>("lDnie")->text(), QStringLiteral("1"));
        auto* fame = windows->control<toolkit::Gauge>("fame");
        QCOMPARE(fame->progress(), 20);
        QCOMPARE(fame->percentText(), QStringLiteral("20%"));

        QCOMPARE(windows->control<QPushButton>("Button4")->isEnabled(), false);
        // The name goes along as the failure message, since the loop would otherwise not show
        // which button was disabled.
        for (const char* name : {"Button1", "Button2", "Button3", "Button5"})
            QVERIFY2(windows->control<QPushButton>(name)->isEnabled(), name);

        auto* picture = windows->control<QLabel>("Image1");
        QVERIFY(picture->isVisible());
        QCOMPARE(picture->size(), QSize(464, 328));
        picture->grab();  // drawn at least once
        // Drawn from the picture made for the screen's pixel density, so it stays sharp, and
        // only the copy stretched to the control is kept.
        QCOMPARE(picture->pixmap().devicePixelRatio(), picture->devicePixelRatioF());
        // A pixmap's size counts device pixels and a widget's size logical ones: at a ratio of 2,
        // the 464 by 328 label needs a pixmap of 928 by 656.
        QCOMPARE(picture->pixmap().size(), picture->size() * picture->devicePixelRatioF());
        QVERIFY(!picture->hasScaledContents());
        QCOMPARE(picture->toolTip(), QStringLiteral("No co ?  :-P"));
    }

    void showsEachBeerBesideItsPriceAndUnit()
    {
        // This is the vertical start of the count: the first row is expected at 72 + 24 = 96, the
        // second at 120.
        int previousTop = 72;  // the "_Asortyment_" heading
        for (int row = 1; row <= kuflomat::kBeerCount; ++row) {
            // The three controls of a row are numbered apart: row 1 is Label18, Edit1 and Label4,
            // and its beer is kBeers[0].
            const auto* name = windows->control<QLabel>(qPrintable(QStringLiteral("Label%1").arg(17 + row)));
            const auto* price = windows->control<QLineEdit>(qPrintable(QStringLiteral("Edit%1").arg(row)));
            const auto* unit = windows->control<QLabel>(qPrintable(QStringLiteral("Label%1").arg(3 + row)));
            QVERIFY(name && price && unit);

            QCOMPARE(name->text(), QString::fromUtf8(kuflomat::kBeers[row - 1]));
            QCOMPARE(price->text(), QStringLiteral("2"));
            QCOMPARE(unit->text(), QStringLiteral("zł"));

            // Side by side on one line, left to right, each row 24 pixels below the one above.
            QCOMPARE(name->y(), previousTop + 24);
            previousTop = name->y();
            // QRect's right() is the last pixel inside the rectangle, so a strict "less than"
            // means that the two controls share no column.
            QVERIFY(name->geometry().right() < price->x());
            QVERIFY(price->geometry().right() < unit->x());
            QVERIFY(price->y() < name->y() && name->y() < price->geometry().bottom());
            QVERIFY(price->y() < unit->y() && unit->geometry().bottom() <= price->geometry().bottom());
            QCOMPARE(price->size(), QSize(60, 21));
        }
    }

    void tabsThroughThePricesThenTheButtons()
    {
        QStringList expected;
        for (int row = 1; row <= kuflomat::kBeerCount; ++row)
            expected << QStringLiteral("Edit%1").arg(row);
        expected << "Button1"
                 << "Button2"
                 << "Button3"
                 << "Button5";  // Button4 is disabled

        QWidget* first = windows->control<QLineEdit>("Edit1");
        QStringList visited;
        // The focus chain is a ring, so the walk ends on coming back to Edit1. The test stands at
        // the end of the loop because widget equals first at the start, and a plain while would
        // visit nothing.
        QWidget* widget = first;
        do {
            // The chain also holds widgets that Tab passes over, such as labels and disabled
            // buttons, so both conditions are needed to get the player's order.
            if (widget->focusPolicy() & Qt::TabFocus && widget->isEnabled())
                visited << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != first);
        QCOMPARE(visited, expected);
    }

    void typingAPriceChangesTheGamesPrice()
    {
        // QWidget::setFocus takes effect at once only in the active window, so the window is
        // activated before any typing.
        windows->mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(windows->mainWindow.get()));
        typeInto(windows->control<QLineEdit>("Edit1"), QStringLiteral("5"));
        QCOMPARE(windows->game.main.prices[0], std::string("5"));
        // The neighbouring price must keep its start value, which shows that the field writes to
        // its own index: Edit1 to prices[0], Edit2 to prices[1].
        QCOMPARE(windows->game.main.prices[1], std::string("2"));
    }

    void aGameMessageLeavesTheMainWindowTakingInput()
    {
        // A price above 4 makes the day tick warn; while its box is open the player types on.
        typeInto(windows->control<QLineEdit>("Edit2"), QStringLiteral("5"));
        // The callback only records and the checks follow later, because a failing QCOMPARE inside
        // a lambda leaves the lambda and not the test.
        QString shown;
        std::string typedMeanwhile;
        QWidget* box = whileWindowOpen([&] { windows->game.Timer1Timer(); }, messageBoxes,
                                       [&](QWidget* open) {
                                           // The cast is unchecked at run time and relies on the
                                           // messageBoxes filter picking nothing but QMessageBox
                                           // windows.
                                           shown = static_cast<QMessageBox*>(open)->text();
                                           typeInto(windows->control<QLineEdit>("Edit3"), QStringLiteral("1"));
                                           // Read while the box is open: Edit3 must have reached
                                           // the game by now, not merely after the box has closed.
                                           typedMeanwhile = windows->game.main.prices[2];
                                       });
        QVERIFY(box);
        QCOMPARE(shown, QString::fromUtf8(kuflomat::kOverFourWarning));
        QCOMPARE(typedMeanwhile, std::string("1"));
        QCOMPARE(windows->control<QLineEdit>("Edit3")->text(), QStringLiteral("1"));
    }

    void aDialogBlocksTheMainWindow()
    {
        std::string typedMeanwhile;
        QWidget* dialog = whileWindowOpen([] { ReklamaForm->showModal(); }, dialogs,
                                          [&](QWidget*) {
                                              typeInto(windows->control<QLineEdit>("Edit1"), QStringLiteral("7"));
                                              typedMeanwhile = windows->game.main.prices[0];
                                          });
        QCOMPARE(dialog, static_cast<QWidget*>(ReklamaForm));
        // "2" is the start price, so the "7" typed behind the dialog never reached the game.
        QCOMPARE(typedMeanwhile, std::string("2"));
    }

    void buttonsAndMenuOpenTheirDialogs_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("entry");  // a button's name when `menu` is empty
        QTest::addColumn<QString>("dialog");
        QTest::newRow("Lokal button") << ""
                                      << "Button5"
                                      << "LokalForm";
        QTest::newRow("Przeciwnik button") << ""
                                           << "Button3"
                                           << "PrzeciwnikForm";
        QTest::newRow("Reklama button") << ""
                                        << "Button1"
                                        << "ReklamaForm";
        QTest::newRow("Pomoc button") << ""
                                      << "Button2"
                                      << "HelpForm";
        QTest::newRow("Gra/Lokal") << "Gra"
                                   << "Lokal"
                                   << "LokalForm";
        QTest::newRow("Gra/Reklama") << "Gra"
                                     << "Reklama"
                                     << "ReklamaForm";
        QTest::newRow("Gra/Opcje") << "Gra"
                                   << "Opcje"
                                   << "OpcjeForm";
        QTest::newRow("Pomoc/Pomoc") << "Pomoc"
                                     << "Pomoc"
                                     << "HelpForm";
        // Qt Test reads a plain literal in a QString column as UTF-8, so the "ł" matches the
        // menu's text.
        QTest::newRow("Pomoc/Ebałt") << "Pomoc"
                                     << "Ebałt"
                                     << "AboutForm";
    }
    void buttonsAndMenuOpenTheirDialogs()
    {
        QFETCH(QString, menu);
        QFETCH(QString, entry);
        QFETCH(QString, dialog);
        std::function<void()> trigger;
        if (menu.isEmpty()) {
            auto* button = windows->control<QPushButton>(qPrintable(entry));
            QVERIFY(button);
            // The pointer is captured by value, since button goes out of scope before trigger is
            // called.
            trigger = [button] { button->click(); };
        } else {
            QAction* action = menuEntry(windows->mainWindow->menuBar(), menu, entry);
            QVERIFY(action);
            trigger = [action] { action->trigger(); };
        }
        QWidget* opened = whileWindowOpen(trigger, dialogs, [](QWidget*) {});
        QVERIFY(opened);
        // Comparing pointers shows that the global instance itself opened, not another window of
        // the same class.
        QCOMPARE(opened, globalWindow(dialog));
    }

    void theMenuEndsTheGameAndOpensTheWebAddress()
    {
        QMenuBar* bar = windows->mainWindow->menuBar();
        QAction* visit = menuEntry(bar, QStringLiteral("Pomoc"), QStringLiteral("Odwiedź w Internecie"));
        QVERIFY(visit);
        visit->trigger();
        QCOMPARE(windows->host.openedUrls, std::vector<std::string>{kuflomat::kMakerUrl});
        // Checked before Zakończ is chosen, so that the single request counted below can only come
        // from that entry.
        QCOMPARE(windows->host.endRequests, 0);

        QAction* end = menuEntry(bar, QStringLiteral("Gra"), QStringLiteral("Zakończ"));
        QVERIFY(end);
        end->trigger();
        QCOMPARE(windows->host.endRequests, 1);
    }

    void closingTheMainWindowEndsTheGame()
    {
        QVERIFY(windows->mainWindow->close());
        QCOMPARE(windows->host.endRequests, 1);
    }

    // The speed chosen in the options reaches the life-event timer itself, and only on OK.
    void theOptionsSpeedReachesTheLifeEventTimer()
    {
        // A search through the whole tree could return a timer of the same name from further down.
        auto* timer2 = windows->mainWindow->findChild<toolkit::ReentrantTimer*>("Timer2", Qt::FindDirectChildrenOnly);
        QVERIFY(timer2);
        QCOMPARE(timer2->interval(), 20000);
        QAction* options = menuEntry(windows->mainWindow->menuBar(), "Gra", "Opcje");
        QVERIFY(options);

        struct Choice {
            Qt::Key key;
            const char* closeWith;  // nullptr: the close box
            int interval;           // the timer's afterwards
        };
        const Choice choices[] = {
            {Qt::Key_Home, "Button1", 5000},       // position 1, the fastest; OK
            {Qt::Key_End, nullptr, 5000},          // position 10, closed: nothing applied
            {Qt::Key_PageDown, "Button1", 32000},  // from the 10 left shown, two down; OK
        };
        // The order of the choices matters, as all three use the same windows. The interval goes
        // from 20000 to 5000, stays there when the dialog is closed without OK, and ends at 32000;
        // the last step counts down from the position that the second one left on the slider.
        for (const Choice& choice : choices) {
            const int before = timer2->interval();
            QWidget* opened = whileWindowOpen([&] { options->trigger(); }, dialogs,
                                              [&](QWidget* dialog) {
                                                  QTest::keyClick(dialog->findChild<QSlider*>("track"), choice.key);
                                                  QCOMPARE(timer2->interval(), before);  // not before OK
                                                  if (choice.closeWith)
                                                      dialog->findChild<QPushButton*>(choice.closeWith)->click();
                                              });
            QCOMPARE(opened, static_cast<QWidget*>(OpcjeForm));
            QCOMPARE(timer2->interval(), choice.interval);
        }
    }

    void showsWhatTheRulesChange()
    {
        kuflomat::Game& game = windows->game;
        game.main.lKasa = "990.099975585938";
        game.main.lDnie = "50";
        game.main.fame.add(+7);
        game.main.tricksEnabled = true;
        game.main.image1Visible = false;
        // The fields above are plain assignments, so the windows are told of them here, once all
        // are set.
        windows->host.stateChanged();

        auto* cash = windows->control<QLabel>("lKasa");
        QCOMPARE(cash->text(), QStringLiteral("990.099975585938"));
        QCOMPARE(cash->width(), cash->sizeHint().width());  // the label grows with its text
        QCOMPARE(windows->control<QLabel>("lDnie")->text(), QStringLiteral("50"));
        // The start value of 20 plus the 7 added above.
        QCOMPARE(windows->control<toolkit::Gauge>("fame")->progress(), 27);
        QVERIFY(windows->control<QPushButton>("Button4")->isEnabled());
        QVERIFY(!windows->control<QLabel>("Image1")->isVisible());
    }

private:
    // An optional lets init build the windows anew and cleanup destroy them, while the test object
    // itself lives through the whole run.
    std::optional<GameWindows> windows;
};

// This supplies main, with the QApplication that widgets need. The .moc file is included after it
// because a Q_OBJECT class defined in a .cpp file needs its generated code in the same file.
QTEST_MAIN(MainWindowTest)
#include "main_window_start.moc"
