#include "menu_bar.h"

#include "message_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>

namespace toolkit {

namespace {

// The bars alive, so that the box limit reaches each.
std::vector<QPointer<MenuBar>> bars;

}  // namespace

MenuBar::MenuBar(QWidget* window) : QMenuBar(window)
{
    // The bar's own child, so that the box limit lets it through with the bar.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    f10->setContext(Qt::WindowShortcut);
    connect(f10, &QShortcut::activated, this, [this] {
        const QList<QAction*> titles = actions();
        if (!titles.isEmpty())
            setActiveAction(titles.front());
    });
    window->installEventFilter(this);
    std::erase_if(bars, [](const QPointer<MenuBar>& bar) { return !bar; });
    bars.emplace_back(this);
    if (boxLimitReached())
        holdEntries(true);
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

void MenuBar::holdEntries(bool held)
{
    if (!held) {
        for (const QPointer<QAction>& entry : held_)
            if (entry)
                entry->setEnabled(true);
        held_.clear();
        return;
    }
    for (QAction* title : actions()) {
        QMenu* menu = title->menu();
        if (!menu)
            continue;
        for (QAction* entry : menu->actions()) {
            if (entry->isSeparator() || entry->menuRole() == QAction::QuitRole || !entry->isEnabled())
                continue;
            entry->setEnabled(false);
            held_.emplace_back(entry);
        }
    }
}

bool MenuBar::isPartOfOne(const QWidget* widget)
{
    // A menu's parent is the bar it was added to, or the menu it opens from.
    for (; widget; widget = widget->parentWidget())
        if (qobject_cast<const MenuBar*>(widget))
            return true;
    return false;
}

void holdMenuEntriesAtTheBoxLimit(bool held)
{
    for (const QPointer<MenuBar>& bar : bars)
        if (bar)
            bar->holdEntries(held);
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
