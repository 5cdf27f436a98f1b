#include "Wiadomosci.h"

#include "catalogue.h"

#include "game.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr const char* kCaption = N_("Wiadomości");
constexpr const char* kListName = N_("Wiadomości tej gry, od najnowszej");

QString itemText(const kuflomat::ShownMessage& message)
{
    return i18n::translated("Dzień %1 · %2\n%3")
        .arg(message.day)
        .arg(QString::fromStdString(message.caption), QString::fromStdString(message.text));
}

}  // namespace

TWiadomosciForm::TWiadomosciForm() : QWidget(nullptr, Qt::Window), list(new QListWidget(this))
{
    setObjectName(QStringLiteral("WiadomosciForm"));
    setWindowTitle(i18n::translated(kCaption));
    // A window of its own that belongs to no game window: it stays usable while a dialog is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    list->setObjectName(QStringLiteral("messages"));
    list->setAccessibleName(i18n::translated(kListName));
    // Each message whole, wrapped to the window's width.
    list->setWordWrap(true);
    list->setResizeMode(QListView::Adjust);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideNone);
    list->setUniformItemSizes(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setAlternatingRowColors(true);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(list);
    resize(460, 380);
}

void TWiadomosciForm::follow(const kuflomat::Game& followed)
{
    game = &followed;
    fill();
}

void TWiadomosciForm::fill()
{
    list->clear();
    listed = 0;
    refresh();
}

void TWiadomosciForm::refresh()
{
    if (!game || game->messages.shownCount() == listed)
        return;
    const auto& kept = game->messages.messages();
    const std::size_t fresh = std::min(game->messages.shownCount() - listed, kept.size());
    // The newest at the top; what the player had chosen stays chosen.
    for (std::size_t i = kept.size() - fresh; i < kept.size(); ++i)
        list->insertItem(0, itemText(kept[i]));
    while (static_cast<std::size_t>(list->count()) > kept.size())
        delete list->takeItem(list->count() - 1);
    if (!list->currentItem() && list->count() > 0)
        list->setCurrentRow(0);
    listed = game->messages.shownCount();
}

void TWiadomosciForm::open(const QWidget* mainWindow)
{
    refresh();
    if (!placed && mainWindow) {
        // Beside the main window, where it covers neither the prices nor the boxes in the middle.
        // Beside the main window where the screen has room, else over its right edge.
        const QRect frame = mainWindow->frameGeometry();
        const QScreen* screen = mainWindow->screen();
        const QRect room = screen ? screen->availableGeometry() : QRect(frame.topLeft(), frame.size() * 2);
        int left = frame.right() + 8;
        if (left + width() > room.right())
            left = frame.left() - 8 - width();
        if (left < room.left())
            left = std::max(room.left(), room.right() - width());
        move(left, std::clamp(frame.top(), room.top(), std::max(room.top(), room.bottom() - height())));
        placed = true;
    }
    show();
    raise();
    activateWindow();
    list->setFocus();
}

void TWiadomosciForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
