#include "Main.h"

#include "catalogue.h"
#include "designed_controls.h"
#include "pause_mark.h"
#include "spoken_notice.h"

#include "window_designs.h"

#include "constants.h"
#include "game.h"

#include "application.h"
#include "dialog.h"
#include "gauge.h"
#include "menu_bar.h"
#include "timer.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include <functional>

namespace {

const layout::Window& design = layout::kMainForm;

QSize clientSize()
{
    return {design.clientWidth, design.clientHeight};
}

constexpr std::string_view kPausedCaption = N_("Kuflomat - pauza");

// The design's keys for a menu entry.
// The entries that act on the whole sitting work from every window of the game, a message box
// included (a box that just opened has the focus), as Ctrl+Q does.
void setShortcuts(QAction* action, const layout::MenuKeys& keys, bool everyWindow)
{
    QList<QKeySequence> sequences;
    for (std::string_view key : keys)
        if (!key.empty())
            sequences.append(QKeySequence::fromString(forms::text(key), QKeySequence::PortableText));
    // The first is the one shown beside the entry.
    action->setShortcuts(sequences);
    // Ctrl+Q ends the game from any of its windows, a message box included.
    if (sequences.contains(QKeySequence(QKeySequence::Quit)) || everyWindow)
        action->setShortcutContext(Qt::ApplicationShortcut);
}

}  // namespace

TMainForm::TMainForm(kuflomat::Game& game) : game(game)
{
    setObjectName(forms::text(design.name));
    setWindowTitle(forms::shown(design.caption));

    createControls();
    createMenu();
    forms::makeSpokenNotice(this);  // before the pause mark, which may speak as it is made
    createPauseMark();
    timers.start(this, design.name, game);

    toolkit::fixWindowSize(this, clientSize());  // the menu bar lies above the client area
    toolkit::centreOnDesktop(this);

    // FormCreate: the player's start values are the game's; the hint delay is the window's.
    toolkit::setHintDelay(kuflomat::kHintDelayMs);
    refresh();
}

void TMainForm::createControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFont(forms::font(design.font));
    client->setFixedSize(clientSize());
    setCentralWidget(client);

    const forms::DesignedControls controls = forms::buildControls(client, design, false);
    bound.bind(controls, design, &game, [this](const layout::Binding& binding) { actionDone(binding); });
}

void TMainForm::actionDone(const layout::Binding& binding)
{
    if (!binding.shows.empty() && showOwnWindow)
        showOwnWindow(binding.shows);
    if (binding.opens.empty())
        return;
    // The dialogs are the main window's own, by their design names.
    const QString name = forms::text(binding.opens);
    for (QObject* child : children())
        if (auto* dialog = qobject_cast<toolkit::Dialog*>(child); dialog && dialog->objectName() == name)
            dialog->openModal();
}

void TMainForm::createMenu()
{
    auto* bar = new toolkit::MenuBar(this);
    setMenuBar(bar);
    for (const layout::Menu& menu : design.menus) {
        QMenu* items = bar->addKeyboardMenu(forms::shown(menu.text));
        items->menuAction()->setObjectName(forms::text(menu.name));
        for (const layout::MenuEntry& entry : menu.entries) {
            QAction* action = entry.separator() ? items->addSeparator()
                                                : items->addAction(forms::withAccessKey(entry.text, entry.accessKey));
            action->setObjectName(forms::text(entry.name));
            // "Zakończ" stays enabled while the most message boxes are open: it ends the game.
            action->setMenuRole(entry.name == "Zakocz1" ? QAction::QuitRole : QAction::NoRole);
            const layout::Binding* binding = layout::bindingOf(design.name, entry.name, layout::Event::Click);
            const layout::Sitting sitting = binding ? binding->sitting : layout::Sitting::None;
            if (sitting != layout::Sitting::None)
                bindSittingEntry(action, sitting);
            else if (binding)
                connect(action, &QAction::triggered, this, [this, binding] { bound.perform(*binding); });
            setShortcuts(action, entry.keys, sitting != layout::Sitting::None);
        }
    }
}

void TMainForm::bindSittingEntry(QAction* action, layout::Sitting sitting)
{
    switch (sitting) {
    case layout::Sitting::NewGame:
        connect(action, &QAction::triggered, this, &TMainForm::newGameAsked);
        break;
    case layout::Sitting::Messages:
        connect(action, &QAction::triggered, this, &TMainForm::messagesAsked);
        break;
    case layout::Sitting::Pause:
        pauseEntry = action;
        action->setCheckable(true);
        action->setChecked(toolkit::timersPaused());
        connect(action, &QAction::triggered, this, [this](bool on) { setPaused(on); });
        break;
    case layout::Sitting::Standing:
        connect(action, &QAction::triggered, this,
                [this] { forms::announce(QString::fromStdString(layout::standing(game, i18n::translatedUtf8))); });
        break;
    case layout::Sitting::None:
        break;
    }
}

void TMainForm::createPauseMark()
{
    // Over the middle of the picture, where the eye rests.
    const layout::Rect picture = design.find("Image1")->rect;
    pauseMark = new forms::PauseMark(centralWidget(), QRect(picture.left, picture.top, picture.width, picture.height));
    if (toolkit::timersPaused())
        showPause(true);
}

void TMainForm::setPaused(bool paused)
{
    if (paused == toolkit::timersPaused()) {
        pauseEntry->setChecked(paused);
        return;
    }
    toolkit::setTimersPaused(paused);
    showPause(paused);
}

void TMainForm::showPause(bool paused)
{
    if (pauseEntry)
        pauseEntry->setChecked(paused);
    setWindowTitle(forms::shown(paused ? kPausedCaption : design.caption));
    pauseMark->showPaused(paused);
}

void TMainForm::refresh()
{
    bound.show(game);
    timers.follow(game);
    forms::announce(QString::fromStdString(tricksNews.after(game, i18n::translatedUtf8)));
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    if (const layout::Binding* binding = layout::bindingOf(design.name, {}, layout::Event::Close))
        bound.perform(*binding);
    event->accept();
}
