// One game by the keyboard alone, as a player who uses no mouse plays it: prices typed, every
// dialog opened from the menus, the buttons and the function keys, every box closed with Enter,
// the days run to the tricks on day 50, then Ctrl+Q. After every step the focus is on a control
// that is shown, can take it, and is where the player expects it; a box that comes while the
// player types or while a menu is open gives the focus back where it was.
// The keys go through the window system's path (the QWindow overloads), so modality blocks them
// as it blocks a player. The game's timers stand still: the story calls the day tick and the life
// event itself, at the moments it wants them.
#include "main_window_fixture.h"

#include "fonts.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace {

void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

void type(QWidget* window, const char* keys)
{
    for (const char* key = keys; *key; ++key)
        QTest::keyClick(window->windowHandle(), *key);
}

// Where the keyboard is must be plain to see: a shown, enabled control of the active window that
// takes the focus by keyboard, or the menu bar while a menu is being used.
QString focusFault()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("no control has the focus");
    const QString name =
        focus->objectName().isEmpty() ? QString::fromLatin1(focus->metaObject()->className()) : focus->objectName();
    if (!focus->isVisible())
        return name + QStringLiteral(" has the focus, hidden");
    if (!focus->isEnabled())
        return name + QStringLiteral(" has the focus, disabled");
    if (focus->window() != QApplication::activeWindow())
        return name + QStringLiteral(" has the focus outside the active window");
    if (qobject_cast<QMenuBar*>(focus) && !QApplication::activePopupWidget() &&
        !static_cast<QMenuBar*>(focus)->activeAction())
        return QStringLiteral("the menu bar holds the focus, no menu in use");
    if (!(focus->focusPolicy() & Qt::TabFocus) && !qobject_cast<QMenuBar*>(focus))
        return name + QStringLiteral(" has the focus and Tab would never reach it");
    return {};
}

#define VERIFY_FOCUS(where)                                                                                            \
    do {                                                                                                               \
        const QString fault = focusFault();                                                                            \
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral(where ": ") + fault));                                     \
    } while (false)

// Answers every message box the game shows while the story runs: checks that the box has the
// focus on its button, then presses Enter in it, as a player reading it would.
class BoxReader : public QObject {
public:
    BoxReader()
    {
        connect(&poll, &QTimer::timeout, this, [this] { answer(); });
        poll.start(5);
    }

    QStringList read;  // the boxes' texts, in order
    QStringList faults;

private:
    void answer()
    {
        for (QWidget* window : messageBoxes()) {
            auto* box = static_cast<QMessageBox*>(window);
            if (!box->isVisible() || !box->windowHandle() || !box->windowHandle()->isExposed())
                continue;
            if (QApplication::activeWindow() != box) {
                box->activateWindow();
                continue;  // the next round, once it is active
            }
            if (!toolkit::takesKeys(box))
                continue;  // read first: a box ignores the keys of its first moments
            QWidget* focus = QApplication::focusWidget();
            if (!focus || focus->window() != box || !qobject_cast<QPushButton*>(focus))
                faults << QStringLiteral("box \"%1\": the focus is not on its button").arg(box->text());
            read << box->text();
            press(box, Qt::Key_Return);
            QTimer::singleShot(0, this, [] { activateNext(); });
            return;  // one box a round: the next may only come now
        }
    }

    // What a window manager does once a box has closed (the offscreen platform has none): the
    // window in front gets the keyboard, another box, else a dialog, else the main window.
    static void activateNext()
    {
        if (QApplication::activeWindow())
            return;
        QWidget* next = MainForm;
        for (QWidget* dialog : dialogs())
            if (dialog && dialog->isVisible())
                next = dialog;
        for (QWidget* box : messageBoxes())
            if (box->isVisible())
                next = box;
        next->activateWindow();
    }

    QTimer poll;
};

// Waits until `window` is shown and active, or two seconds.
bool cameUp(QWidget* window)
{
    return QTest::qWaitFor([window] { return window->isVisible() && QApplication::activeWindow() == window; }, 2000);
}

// What a window manager does once a dialog or box has closed; the offscreen platform has none.
void backToMainWindow()
{
    if (QApplication::activeWindow() != MainForm) {
        MainForm->activateWindow();
        (void)QTest::qWaitForWindowActive(MainForm);  // the checks that follow say what is wrong
    }
}

// Runs `inside` in `dialog` once a key or menu entry has opened it; false if it never came up or
// is still open after `inside`.
bool inDialog(const std::function<void()>& open, QWidget* dialog, const std::function<void()>& inside)
{
    bool closed = false;
    QWidget* opened = whileWindowOpen(
        open, [dialog] { return QList<QWidget*>{dialog}; },
        [&](QWidget*) {
            if (!cameUp(dialog))
                return;
            inside();
            closed = !dialog->isVisible();
        });
    backToMainWindow();
    return opened == dialog && closed;
}

// Alt with the menu's letter, then Down until the entry named `entry` is the current one, then Enter.
bool choose(Qt::Key letter, const char* entry)
{
    press(MainForm, letter, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return false;
    for (int i = 0; i < 8 && !(menu->activeAction() && menu->activeAction()->objectName() == QLatin1String(entry)); ++i)
        press(menu, Qt::Key_Down);
    if (!menu->activeAction() || menu->activeAction()->objectName() != QLatin1String(entry))
        return false;
    press(menu, Qt::Key_Return);
    return true;
}

bool tabTo(QWidget* window, QWidget* target)
{
    for (int i = 0; i < 40 && QApplication::focusWidget() != target; ++i)
        press(window, Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

}  // namespace

class KeyboardStory : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { toolkit::installFontSubstitutions(); }
    void aWholeGameByKeys();
};

void KeyboardStory::aWholeGameByKeys()
{
    GameWindows windows;
    kuflomat::Game& game = windows.game;
    QVERIFY(windows.showStill());
    BoxReader boxes;
    auto* edit1 = windows.control<QLineEdit>("Edit1");
    auto* edit2 = windows.control<QLineEdit>("Edit2");
    VERIFY_FOCUS("at the start");

    // The first price: Tab to the first field, type over it.
    QVERIFY(tabTo(MainForm, edit1));
    press(MainForm, Qt::Key_A, Qt::ControlModifier);
    type(MainForm, "3");
    QCOMPARE(edit1->text(), QStringLiteral("3"));
    // Emptying it opens its box; Enter closes it and the typing goes on in the field.
    press(MainForm, Qt::Key_Backspace);
    QTRY_COMPARE(boxes.read.size(), 1);
    backToMainWindow();
    QCOMPARE(QApplication::focusWidget(), edit1);
    type(MainForm, "3");
    QCOMPARE(edit1->text(), QStringLiteral("3"));
    VERIFY_FOCUS("after the price box");

    // A life event's box while the player types in the second field: the field has the focus again.
    QVERIFY(tabTo(MainForm, edit2));
    press(MainForm, Qt::Key_A, Qt::ControlModifier);
    type(MainForm, "3");
    // Some rolls are quiet: the life event comes again until one brings its box.
    const auto lifeEventWithBox = [&] {
        const qsizetype before = boxes.read.size();
        // Every roll of one clock second is the same: each try takes the next second's event.
        for (int i = 0; i < 30 && boxes.read.size() == before; ++i) {
            ++windows.host.clockShift;
            game.Timer2Timer();
        }
        return boxes.read.size() > before;
    };
    QVERIFY(lifeEventWithBox());
    backToMainWindow();
    QCOMPARE(QApplication::focusWidget(), edit2);
    press(MainForm, Qt::Key_A, Qt::ControlModifier);
    type(MainForm, "2");
    QCOMPARE(edit2->text(), QStringLiteral("2"));
    VERIFY_FOCUS("after the life event");

    // Alt+G with the focus in a price field types nothing into it.
    press(MainForm, Qt::Key_G, Qt::AltModifier);
    QVERIFY(QApplication::activePopupWidget());
    press(QApplication::activePopupWidget(), Qt::Key_Escape);
    press(MainForm, Qt::Key_Escape);
    QCOMPARE(edit2->text(), QStringLiteral("2"));
    QTRY_COMPARE(QApplication::focusWidget(), edit2);

    // A box that comes while a menu is open: the menu ends and the focus is back in the field.
    press(MainForm, Qt::Key_G, Qt::AltModifier);
    QVERIFY(QApplication::activePopupWidget());
    QVERIFY(lifeEventWithBox());
    backToMainWindow();
    QVERIFY(!QApplication::activePopupWidget());
    QTRY_COMPARE(QApplication::focusWidget(), edit2);
    VERIFY_FOCUS("after a box over the menu");

    // Gra > Lokal: "Rozbuduj" has the focus; Tab to OK, Enter.
    QVERIFY(inDialog([] { QVERIFY(choose(Qt::Key_G, "Lokal1")); }, LokalForm,
                     [&] {
                         VERIFY_FOCUS("Lokal");
                         QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Button1"));
                         for (int i = 0; i < 3; ++i)
                             press(LokalForm, Qt::Key_Tab);
                         QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Button4"));
                         press(LokalForm, Qt::Key_Return);
                     }));
    QCOMPARE(QApplication::focusWidget(), edit2);

    // Gra > Reklama: Tab to the first campaign, Space buys it, Escape closes.
    const int fame = game.main.fame.progress();
    QVERIFY(inDialog([] { QVERIFY(choose(Qt::Key_G, "Reklama1")); }, ReklamaForm,
                     [&] {
                         VERIFY_FOCUS("Reklama");
                         press(ReklamaForm, Qt::Key_Tab);
                         VERIFY_FOCUS("Reklama, a campaign");
                         press(ReklamaForm, Qt::Key_Space);
                         press(ReklamaForm, Qt::Key_Escape);
                     }));
    QVERIFY(game.main.fame.progress() > fame);
    VERIFY_FOCUS("after Reklama");

    // F10, then down the first menu to Opcje: the slider has the focus, Right, Enter for OK.
    QVERIFY(inDialog(
        [] {
            press(MainForm, Qt::Key_F10);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (int i = 0; i < 8 && !(menu->activeAction() && menu->activeAction()->objectName() == u"Opcje1"); ++i)
                press(menu, Qt::Key_Down);
            press(menu, Qt::Key_Return);
        },
        OpcjeForm,
        [&] {
            VERIFY_FOCUS("Opcje");
            QVERIFY(qobject_cast<QSlider*>(QApplication::focusWidget()));
            press(OpcjeForm, Qt::Key_Right);
            press(OpcjeForm, Qt::Key_Return);
        }));
    QCOMPARE(game.main.timer2Interval, 24000);

    // F1: the help, its text has the focus; Escape.
    QVERIFY(inDialog([] { press(MainForm, Qt::Key_F1); }, HelpForm,
                     [&] {
                         VERIFY_FOCUS("Pomoc");
                         press(HelpForm, Qt::Key_Escape);
                     }));

    // Pomoc > Ebałt: OK has the focus, Tab to the address, Enter follows it, Tab back, Enter.
    QVERIFY(inDialog([] { QVERIFY(choose(Qt::Key_P, "Ebat1")); }, AboutForm,
                     [&] {
                         VERIFY_FOCUS("Ebałt");
                         QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Button1"));
                         press(AboutForm, Qt::Key_Tab);
                         VERIFY_FOCUS("Ebałt, the address");
                         QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Label6"));
                         press(AboutForm, Qt::Key_Return);
                         QVERIFY(AboutForm->isVisible());
                         press(AboutForm, Qt::Key_Tab);
                         QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Button1"));
                         press(AboutForm, Qt::Key_Return);
                     }));
    QCOMPARE(windows.host.openedUrls.size(), std::size_t(1));
    // Pomoc > Odwiedź w Internecie.
    QVERIFY(choose(Qt::Key_P, "OdwiedwInternecie1"));
    QCOMPARE(windows.host.openedUrls.size(), std::size_t(2));
    QTRY_COMPARE(QApplication::focusWidget(), edit2);

    // "Przeciwnik" by Tab and Space; its OK has the focus and Enter closes the window.
    QVERIFY(tabTo(MainForm, windows.control<QPushButton>("Button3")));
    QVERIFY(inDialog([] { press(MainForm, Qt::Key_Space); }, PrzeciwnikForm,
                     [&] {
                         VERIFY_FOCUS("Przeciwnik");
                         press(PrzeciwnikForm, Qt::Key_Return);
                     }));
    QCOMPARE(QApplication::focusWidget(), windows.control<QPushButton>("Button3"));

    // The days to 50, with whatever boxes they bring; then "Sztuczki" is there to be pressed.
    auto* tricks = windows.control<QPushButton>("Button4");
    QVERIFY(!tricks->isEnabled());
    while (game.main.day < 50) {
        game.Timer1Timer();
        backToMainWindow();
        VERIFY_FOCUS("a day");
    }
    QVERIFY2(windows.host.endRequests == 0, qPrintable(boxes.read.join(u'\n')));
    QVERIFY(tricks->isEnabled());
    QVERIFY(tabTo(MainForm, tricks));
    QVERIFY(inDialog([] { press(MainForm, Qt::Key_Space); }, TipsForm,
                     [&] {
                         VERIFY_FOCUS("Sztuczki");
                         QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Button1"));
                         press(TipsForm, Qt::Key_Return);  // the first trick
                         VERIFY_FOCUS("Sztuczki, after a trick");
                         press(TipsForm, Qt::Key_Escape);
                     }));
    VERIFY_FOCUS("after Sztuczki");

    // The end.
    press(MainForm, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(windows.host.endRequests, 1);
    QVERIFY2(boxes.faults.isEmpty(), qPrintable(boxes.faults.join(u'\n')));
    qInfo("%d boxes read", int(boxes.read.size()));
}

QTEST_MAIN(KeyboardStory)

#include "keyboard_story.moc"
