#include "menu_bar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>

namespace toolkit {

MenuBar::MenuBar(QWidget* window) : QMenuBar(window)
{
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    connect(f10, &QShortcut::activated, this, [this] {
        const QList<QAction*> titles = actions();
        if (!titles.isEmpty())
            setActiveAction(titles.front());
    });
    window->installEventFilter(this);
}

QMenu* MenuBar::addKeyboardMenu(const QString& caption)
{
    // "&" makes the next letter the mnemonic; one written in the caption would stand for itself.
    QString title = caption;
    title.replace(u'&', QStringLiteral("&&"));
    return addMenu(u'&' + title);
}

bool MenuBar::eventFilter(QObject* watched, QEvent* event)
{
    // Another window (a message box) came in front while the player was in the menus: Qt closes
    // the menu but would keep the bar holding the focus, unseen, until the window is back.
    if (watched == window() && event->type() == QEvent::WindowDeactivate && (activeAction() || hasFocus()))
        leave();
    return QMenuBar::eventFilter(watched, event);
}

void MenuBar::leave()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    // Escape on the bar itself ends its keyboard mode and gives the focus back where it was.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &escape);
    setActiveAction(nullptr);
}

}  // namespace toolkit
