// A main window's menu bar as keyboard players expect it: Alt with a title's first letter opens
// that menu (the letter is underlined only while Alt is held, so the captions look as designed),
// F10 opens the first menu, and a window that opens over an open menu (a message box) ends the menu
// the way Escape does, so that the focus goes back to the control that had it.
#pragma once

#include <QMenuBar>

class QMenu;

namespace toolkit {

class MenuBar : public QMenuBar {
    Q_OBJECT
public:
    explicit MenuBar(QWidget* window);

    // Adds a menu titled `caption`, Alt plus its first letter opening it.
    QMenu* addKeyboardMenu(const QString& caption);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void leave();
};

}  // namespace toolkit
