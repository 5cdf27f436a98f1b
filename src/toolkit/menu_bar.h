// A main window's menu bar as keyboard players expect it: Alt with a title's first letter opens
// that menu (the letter is underlined only while Alt is held, so the captions look as designed),
// F10 opens the first menu, and a window that opens over an open menu (a message box) ends the menu
// the way Escape does, so that the focus goes back to the control that had it.
// While the most message boxes are open, the bar and its menus still take the player's input, so
// that the game can be ended from its menu; every entry but the one marked QAction::QuitRole is
// disabled until a box closes.
#pragma once

#include <QMenuBar>
#include <QPointer>

#include <vector>

class QMenu;

namespace toolkit {

class MenuBar : public QMenuBar {
    Q_OBJECT
public:
    explicit MenuBar(QWidget* window);

    // Adds a menu titled `caption`, Alt plus its first letter opening it.
    QMenu* addKeyboardMenu(const QString& caption);

    // Disables every entry of every menu but the ones that end the application (QuitRole), or
    // enables again exactly the entries it disabled. Every bar follows the box limit by itself.
    void holdEntries(bool held);

    // Whether `widget` is a menu bar of this kind or part of one: its titles, or a menu opened
    // from it.
    static bool isPartOfOne(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void leave();

    std::vector<QPointer<QAction>> held_;
};

// Every menu bar of the kind above holds its entries while the box limit is full (`held`), and
// gives them back once it is not.
void holdMenuEntriesAtTheBoxLimit(bool held);

}  // namespace toolkit
