// Every action of the game by the keyboard alone, the keys sent through the window system (so a
// modal dialog blocks them as it blocks a player): F1 and Ctrl+Q, the menus from Alt, the buttons
// by Tab and Space, the dialogs' controls, Escape and Enter to close.
#include "main_window_fixture.h"

#include "campaigns.h"
#include "fonts.h"
#include "message_box.h"
#include "timer.h"
#include "window_designs.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace {

void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

// Tabs through the main window until `target` has the focus; false if it never comes.
bool tabTo(QWidget* target)
{
    for (int i = 0; i < 40 && QApplication::focusWidget() != target; ++i)
        press(MainForm, Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

// How many Downs lead from the first entry of the main window's menu `menu` to the entry `name`
// (the separators are passed over).
int downsTo(std::size_t menu, std::string_view name)
{
    int downs = 0;
    for (const layout::MenuEntry& entry : layout::kMainForm.menus[menu].entries) {
        if (entry.name == name)
            return downs;
        if (!entry.separator())
            ++downs;
    }
    return -1;
}

// Alt, then `rights` to the menu, Down to open it and `downs` more to the entry, then Enter.
void chooseFromMenu(int rights, int downs)
{
    press(MainForm, Qt::Key_Alt);
    for (int i = 0; i < rights; ++i)
        press(MainForm, Qt::Key_Right);
    press(MainForm, Qt::Key_Down);
    QWidget* popup = QApplication::activePopupWidget();
    QVERIFY2(popup, "no menu opened");
    for (int i = 0; i < downs; ++i)
        press(popup, Qt::Key_Down);
    press(popup, Qt::Key_Return);
}

// Runs `inside` in the window that `open` shows (a modal dialog waits inside it); fails if none.
void inWindow(const std::function<void()>& open, const std::function<void(QWidget*)>& inside)
{
    bool closedInside = false;
    QWidget* opened = whileWindowOpen(
        open, [] { return dialogs() + messageBoxes(); },
        [&](QWidget* window) {
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QVERIFY(takesKeysSoon(window));
            inside(window);
            closedInside = !window->isVisible();
        });
    QVERIFY2(opened, "no window opened");
    QVERIFY2(closedInside, qPrintable(opened->objectName() + QStringLiteral(" did not close by its key")));
    // What a window manager does once a dialog has closed; the offscreen platform has none.
    MainForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(MainForm));
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { toolkit::installFontSubstitutions(); }
    void init();
    void cleanup() { windows.reset(); }
    void f1OpensTheHelpAndEscapeClosesIt();
    void ctrlQEndsTheGame();
    void shortcutsChangeNoCaption();
    void menusByAlt();
    void pricesAndButtonsByTab();
    void dialogControlsByKeys();
    void messageBoxClosesByEnter();
    void accessKeysChooseEntriesAndPressButtons();

private:
    std::unique_ptr<GameWindows> windows;
};

void KeyboardTest::init()
{
    windows = std::make_unique<GameWindows>();
    QVERIFY(windows->showStill());
}

void KeyboardTest::f1OpensTheHelpAndEscapeClosesIt()
{
    inWindow([] { press(MainForm, Qt::Key_F1); },
             [](QWidget* window) {
                 QCOMPARE(window, HelpForm);
                 // The main window is blocked meanwhile: F1 there does nothing more.
                 press(MainForm, Qt::Key_F1);
                 press(window, Qt::Key_Escape);
             });
}

void KeyboardTest::ctrlQEndsTheGame()
{
    press(MainForm, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(windows->host.endRequests, 1);
}

void KeyboardTest::shortcutsChangeNoCaption()
{
    // F1, F3, F9, Ctrl+Q, Ctrl+N, F8 and F4 stand beside their entries; every caption is the design's,
    // a title's letter marked for Alt only.
    const QHash<QString, QKeySequence> shortcuts = {
        {QStringLiteral("POMOC2"), QKeySequence(Qt::Key_F1)},
        {QStringLiteral("Wykres1"), QKeySequence(Qt::Key_F9)},
        {QStringLiteral("Zakocz1"), QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {QStringLiteral("NowaGra1"), QKeySequence(Qt::CTRL | Qt::Key_N)},
        {QStringLiteral("Pauza1"), QKeySequence(Qt::Key_F8)},
        {QStringLiteral("Wiadomosci1"), QKeySequence(Qt::Key_F4)},
        {QStringLiteral("StanGry1"), QKeySequence(Qt::Key_F3)},
    };
    int titles = 0;
    for (QAction* action : MainForm->findChildren<QAction*>()) {
        QCOMPARE(action->shortcut(), shortcuts.value(action->objectName()));
        // The entry that stays enabled while the most message boxes are open.
        QCOMPARE(action->menuRole() == QAction::QuitRole, action->objectName() == QStringLiteral("Zakocz1"));
        if (action->menu()) {
            ++titles;
            QVERIFY2(action->text().startsWith(u'&') && action->text().count(u'&') == 1, qPrintable(action->text()));
        } else if (!action->isSeparator()) {
            // Only the mark of the entry's access key, which chooses it in the open menu.
            QVERIFY2(action->text().count(u'&') == 1, qPrintable(action->text()));
        }
    }
    QCOMPARE(titles, 2);
    const QList<QAction*> bar = MainForm->menuBar()->actions();
    for (std::size_t i = 0; i < layout::kMainForm.menus.size(); ++i)
        QCOMPARE(bar.at(int(i))->text(), u'&' + forms::text(layout::kMainForm.menus[i].text));
}

void KeyboardTest::menusByAlt()
{
    // "Gra": the sitting's entries, Wykres, Najlepsze wyniki, then Lokal, Reklama, (separator), Opcje, Zakończ.
    chooseFromMenu(0, downsTo(0, "Pauza1"));
    QVERIFY(toolkit::timersPaused());
    QCOMPARE(MainForm->windowTitle(), QStringLiteral("Kuflomat - pauza"));
    chooseFromMenu(0, downsTo(0, "Pauza1"));
    QVERIFY(!toolkit::timersPaused());
    QCOMPARE(MainForm->windowTitle(), QStringLiteral("Kuflomat"));
    inWindow([] { chooseFromMenu(0, downsTo(0, "Lokal1")); },
             [](QWidget* window) {
                 QCOMPARE(window, LokalForm);
                 press(window, Qt::Key_Escape);
             });
    inWindow([] { chooseFromMenu(0, downsTo(0, "Reklama1")); },
             [](QWidget* window) {
                 QCOMPARE(window, ReklamaForm);
                 press(window, Qt::Key_Escape);
             });
    inWindow([] { chooseFromMenu(0, downsTo(0, "Opcje1")); },
             [](QWidget* window) {
                 QCOMPARE(window, OpcjeForm);
                 press(window, Qt::Key_Escape);
             });
    chooseFromMenu(0, downsTo(0, "Zakocz1"));
    QCOMPARE(windows->host.endRequests, 1);
    // "Pomoc": Odwiedź w Internecie, (separator), Pomoc, Stan gry, Ebałt.
    chooseFromMenu(1, 0);
    QCOMPARE(windows->host.openedUrls.size(), std::size_t(1));
    inWindow([] { chooseFromMenu(1, 1); },
             [](QWidget* window) {
                 QCOMPARE(window, HelpForm);
                 press(window, Qt::Key_Return);  // OK is the default button
             });
    inWindow([] { chooseFromMenu(1, 3); },
             [](QWidget* window) {
                 QCOMPARE(window, AboutForm);
                 press(window, Qt::Key_Return);
             });
    // "Stan gry": the standing said to the screen reader by the notice it speaks when shown.
    chooseFromMenu(1, 2);
    auto* notice = MainForm->findChild<QWidget*>(QStringLiteral("kuflomat-spoken-notice"));
    QVERIFY(notice && notice->isVisible());
    QVERIFY2(notice->accessibleName().startsWith(QStringLiteral("Kasa: ")), qPrintable(notice->accessibleName()));
}

void KeyboardTest::accessKeysChooseEntriesAndPressButtons()
{
    // In the open menu an entry's letter alone chooses it; in a dialog Alt with a button's letter
    // presses it, wherever the focus is (drawn pressed for a moment first, as a click by its key).
    const auto byLetter = [](Qt::Key title, Qt::Key letter) {
        press(MainForm, title, Qt::AltModifier);
        QWidget* popup = QApplication::activePopupWidget();
        QVERIFY2(popup, "no menu opened");
        press(popup, letter);
    };
    inWindow([&] { byLetter(Qt::Key_G, Qt::Key_L); },
             [&](QWidget* window) {
                 QCOMPARE(window, LokalForm);
                 // A window's shortcuts act while it is the active one.
                 window->activateWindow();
                 QVERIFY(QTest::qWaitForWindowActive(window));
                 press(window, Qt::Key_Z, Qt::AltModifier);  // "Zatrudnij ochronę"
                 QTRY_COMPARE(windows->game.main.security, 1);
                 press(window, Qt::Key_W, Qt::AltModifier);  // "Zwolnij ochronę"
                 QTRY_COMPARE(windows->game.main.security, 0);
                 press(window, Qt::Key_R, Qt::AltModifier);  // "Rozbuduj"
                 QTRY_COMPARE(windows->game.lokal.stage, 2);
                 press(window, Qt::Key_O, Qt::AltModifier);  // OK closes it
                 QTRY_VERIFY(!window->isVisible());
             });
    inWindow([&] { byLetter(Qt::Key_G, Qt::Key_R); },
             [](QWidget* window) {
                 QCOMPARE(window, ReklamaForm);
                 window->activateWindow();
                 QVERIFY(QTest::qWaitForWindowActive(window));
                 press(window, Qt::Key_O, Qt::AltModifier);
                 QTRY_VERIFY(!window->isVisible());
             });
    inWindow([&] { byLetter(Qt::Key_P, Qt::Key_E); },
             [](QWidget* window) {
                 QCOMPARE(window, AboutForm);
                 window->activateWindow();
                 QVERIFY(QTest::qWaitForWindowActive(window));
                 press(window, Qt::Key_O, Qt::AltModifier);
                 QTRY_VERIFY(!window->isVisible());
             });
    byLetter(Qt::Key_G, Qt::Key_P);
    QVERIFY(toolkit::timersPaused());
    byLetter(Qt::Key_G, Qt::Key_Z);
    QCOMPARE(windows->host.endRequests, 1);
}

void KeyboardTest::pricesAndButtonsByTab()
{
    auto* edit1 = windows->control<QLineEdit>("Edit1");
    QVERIFY(tabTo(edit1));
    press(MainForm, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(MainForm->windowHandle(), '4');
    QTest::keyClick(MainForm->windowHandle(), '5');
    QCOMPARE(windows->game.main.prices[0], std::string("45"));

    const std::pair<const char*, QWidget**> buttons[] = {
        {"Button1", reinterpret_cast<QWidget**>(&ReklamaForm)},
        {"Button2", reinterpret_cast<QWidget**>(&HelpForm)},
        {"Button3", reinterpret_cast<QWidget**>(&PrzeciwnikForm)},
        {"Button5", reinterpret_cast<QWidget**>(&LokalForm)},
    };
    // Space or Enter presses the focused button, as in the dialogs.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        for (const auto& [name, dialog] : buttons) {
            auto* button = windows->control<QPushButton>(name);
            QVERIFY2(tabTo(button), name);
            inWindow([key] { press(MainForm, key); },
                     [dialog = *dialog](QWidget* window) {
                         QCOMPARE(window, dialog);
                         press(window, Qt::Key_Escape);
                     });
        }
    }
    // "Sztuczki" from day 50 on.
    windows->game.main.tricksEnabled = true;
    windows->mainWindow->refresh();
    QVERIFY(tabTo(windows->control<QPushButton>("Button4")));
    inWindow([] { press(MainForm, Qt::Key_Space); },
             [](QWidget* window) {
                 QCOMPARE(window, TipsForm);
                 press(window, Qt::Key_Escape);
             });
}

void KeyboardTest::dialogControlsByKeys()
{
    // Advertising: OK has the focus first; Tab to the first campaign, Space buys it; Tab on to the
    // check box, Space checks it; Escape closes.
    inWindow([] { ReklamaForm->showModal(); },
             [this](QWidget* window) {
                 press(window, Qt::Key_Tab);
                 press(window, Qt::Key_Space);
                 // Past the other campaigns to the check box.
                 for (std::size_t i = 0; i < std::size(kuflomat::kCampaigns); ++i)
                     press(window, Qt::Key_Tab);
                 press(window, Qt::Key_Space);
                 QCOMPARE(windows->game.main.fame.progress(), 25);
                 QVERIFY(windows->game.reklama.sellToMinors);
                 press(window, Qt::Key_Escape);
             });
    // Options: the track bar has the focus; Right moves it, Enter presses OK.
    inWindow([] { OpcjeForm->showModal(); },
             [](QWidget* window) {
                 press(window, Qt::Key_Right);
                 press(window, Qt::Key_Return);
             });
    QCOMPARE(windows->game.main.timer2Interval, 24000);
    // Premises: "Rozbuduj" has the focus; Space expands; Tab, Tab, Tab to OK and Space closes.
    inWindow([] { LokalForm->showModal(); },
             [](QWidget* window) {
                 press(window, Qt::Key_Space);
                 for (int i = 0; i < 3; ++i)
                     press(window, Qt::Key_Tab);
                 press(window, Qt::Key_Space);
             });
    QCOMPARE(windows->game.lokal.stage, 2);
    // Tricks: the first trick has the focus; Enter presses it, not OK.
    inWindow([] { TipsForm->showModal(); },
             [](QWidget* window) {
                 press(window, Qt::Key_Return);
                 QVERIFY(window->isVisible());
                 press(window, Qt::Key_Escape);
             });
    QCOMPARE(windows->game.przeciwnik.popularnosc_drabul.progress(), 5);
}

void KeyboardTest::messageBoxClosesByEnter()
{
    inWindow(
        [] {
            toolkit::showMessageBox(QStringLiteral("Policja!"), QStringLiteral("Kuflomat"),
                                    toolkit::BoxIcon::Information);
        },
        [](QWidget* box) { press(box, Qt::Key_Return); });
}

QTEST_MAIN(KeyboardTest)

#include "main_window_keyboard.moc"
