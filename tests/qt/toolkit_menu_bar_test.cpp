// The menu bar by keyboard: Alt with a title's letter and F10 open the menus without typing into
// the focused field, an Alt tap shows where the keyboard is, and a window that comes in front of
// an open menu leaves the focus where it was before the menu.
#include "classic_style.h"
#include "menu_bar.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

// Goes through the QWindow overload, so the key takes the window system's path and lands on
// whatever widget has the focus there. The widget must already have been shown, since
// windowHandle() is null before a native window exists; an open popup is a window of its own and
// can be passed too.
void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

// A fresh main window for each test, with two menus and a field holding "2". Only main is held by
// value: the bar, the menus and the field hang below it as Qt children and go when it is
// destroyed, so the pointers are never deleted here.
struct Window {
    Window()
    {
        toolkit::useClassicLook();
        bar = new toolkit::MenuBar(&main);
        main.setMenuBar(bar);
        game = bar->addKeyboardMenu(QStringLiteral("Gra"));
        game->addAction(QStringLiteral("Opcje"));
        help = bar->addKeyboardMenu(QStringLiteral("Pomoc"));
        help->addAction(QStringLiteral("Pomoc"));
        field = new QLineEdit(QStringLiteral("2"), &main);
        main.setCentralWidget(field);
        main.resize(300, 120);
        main.show();
        main.activateWindow();
        // QApplication::focusWidget() reports a widget only while its window is active, so the
        // focus checks in the tests rest on this wait.
        QVERIFY(QTest::qWaitForWindowActive(&main));
        field->setFocus();
        // Puts the cursor behind the "2" with nothing selected. A key that leaks into the field
        // then shows as an added character, and a "5" typed on purpose gives "25", not "5".
        field->end(false);
    }

    QMainWindow main;
    toolkit::MenuBar* bar = nullptr;
    QMenu* game = nullptr;
    QMenu* help = nullptr;
    QLineEdit* field = nullptr;
};

}  // namespace

class MenuBarTest : public QObject {
    Q_OBJECT

private slots:
    void altLetterOpensItsMenuAndTypesNothing_data();
    void altLetterOpensItsMenuAndTypesNothing();
    void f10OpensTheFirstMenu();
    void titlesReadWithoutTheMnemonicMark();
    void altTapIsDrawn();
    void windowInFrontOfAnOpenMenuLeavesTheFocusWhereItWas();
};

void MenuBarTest::altLetterOpensItsMenuAndTypesNothing_data()
{
    QTest::addColumn<int>("key");
    // 0 stands for the window's first menu and 1 for its second; the rows are built before any
    // Window exists, so they cannot hold the menu pointers themselves.
    QTest::addColumn<int>("menu");
    QTest::newRow("Alt+G") << int(Qt::Key_G) << 0;
    QTest::newRow("Alt+P") << int(Qt::Key_P) << 1;
}

void MenuBarTest::altLetterOpensItsMenuAndTypesNothing()
{
    QFETCH(int, key);
    QFETCH(int, menu);
    Window window;
    press(&window.main, Qt::Key(key), Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget(), menu == 0 ? window.game : window.help);
    QCOMPARE(window.field->text(), QStringLiteral("2"));
    // The first Escape goes to the popup, the second to the main window under it. Only after both
    // is the focus expected back in the field.
    press(QApplication::activePopupWidget(), Qt::Key_Escape);
    press(&window.main, Qt::Key_Escape);
    QTRY_COMPARE(QApplication::focusWidget(), window.field);
}

void MenuBarTest::f10OpensTheFirstMenu()
{
    Window window;
    press(&window.main, Qt::Key_F10);
    QTRY_COMPARE(QApplication::activePopupWidget(), window.game);
    QCOMPARE(window.field->text(), QStringLiteral("2"));
}

void MenuBarTest::titlesReadWithoutTheMnemonicMark()
{
    Window window;
    // addKeyboardMenu() was given "Gra" and put the mark in itself. The title keeps it, while a
    // screen reader must get the name without it.
    QCOMPARE(window.game->title(), QStringLiteral("&Gra"));
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(window.bar);
    QVERIFY(bar);
    QCOMPARE(bar->childCount(), 2);
    QCOMPARE(bar->child(0)->text(QAccessible::Name), QStringLiteral("Gra"));
    QCOMPARE(bar->child(1)->text(QAccessible::Name), QStringLiteral("Pomoc"));
}

void MenuBarTest::altTapIsDrawn()
{
    Window window;
    // Taken while no title is active, as the picture the highlighted bar must differ from.
    const QImage before = window.bar->grab().toImage();
    press(&window.main, Qt::Key_Alt);
    QTRY_VERIFY(window.bar->activeAction());
    QCOMPARE(window.bar->activeAction(), window.game->menuAction());
    // The tap only moves the keyboard onto the first title; the menu stays shut until Down is
    // pressed.
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY2(window.bar->grab().toImage() != before, "the title the keyboard is on looks as before");
    press(&window.main, Qt::Key_Down);
    QTRY_COMPARE(QApplication::activePopupWidget(), window.game);
}

void MenuBarTest::windowInFrontOfAnOpenMenuLeavesTheFocusWhereItWas()
{
    Window window;
    press(&window.main, Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), window.game);

    // A message box of the game's kind: its own window, in front, while the menu is open.
    QMessageBox box(QMessageBox::Information, QStringLiteral("Kuflomat"), QStringLiteral("Dzień"), QMessageBox::Ok);
    box.setWindowModality(Qt::NonModal);
    box.show();
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QTRY_VERIFY(!QApplication::activePopupWidget());
    box.close();
    window.main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window.main));

    QTRY_COMPARE(QApplication::focusWidget(), window.field);
    // With a title still active the bar would go on taking the keys, and the "5" below would not
    // reach the field.
    QVERIFY(!window.bar->activeAction());
    // The keys reach the field again, and the menus still open.
    press(&window.main, Qt::Key_5);
    QCOMPARE(window.field->text(), QStringLiteral("25"));
    press(&window.main, Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), window.game);
}

QTEST_MAIN(MenuBarTest)
#include "toolkit_menu_bar_test.moc"
