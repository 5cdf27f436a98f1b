#include "sittings.h"

#include "Main.h"
#include "Wiadomosci.h"
#include "designed_dialog.h"
#include "window_host.h"
#include "windows.h"

#include "chance.h"
#include "game.h"

#include "application.h"
#include "catalogue.h"
#include "message_box.h"
#include "nested_loops.h"
#include "question.h"
#include "timer.h"

#include <QDialog>

#include <utility>

namespace {

constexpr const char* kNewGameCaption = N_("Kuflomat - Nowa gra");
constexpr const char* kNewGameQuestion = N_("Zacząć nową grę? Ta gra przepadnie.");
constexpr const char* kYes = N_("Tak");
constexpr const char* kNo = N_("Nie");

}  // namespace

// Destroyed in reverse: the windows first, then the game they show, then its host and dice.
struct Sittings::Sitting {
    WindowHost host;
    kuflomat::SeededDraw dice;
    kuflomat::Game game{host, dice};
    std::unique_ptr<TMainForm> mainWindow;
};

Sittings::Sittings(BestGamesFile* results, std::function<void(kuflomat::Game&)> prepare)
    : results(results), prepare(std::move(prepare))
{
    // The texts that name the separator name the one the prices are read with.
    toolkit::watchDecimalSeparator([this](const QString& separator) {
        i18n::setDecimalSeparator(separator);
        if (current)
            current->game.setDecimalSeparator(separator.toStdString());
    });
}

Sittings::~Sittings()
{
    for (const auto& sitting : retired)
        sitting->host.detach();
    if (current)
        current->host.detach();
}

kuflomat::Game& Sittings::game()
{
    return current->game;
}

void Sittings::start()
{
    begin();
    if (prepare)
        prepare(current->game);
    current->mainWindow->show();
}

void Sittings::begin()
{
    current = std::make_unique<Sitting>();
    current->host.keepResultsIn(results);
    kuflomat::Game& game = current->game;
    game.setDecimalSeparator(toolkit::decimalSeparator().toStdString());
    i18n::setDecimalSeparator(toolkit::decimalSeparator());
    current->mainWindow = createWindows(game, current->host);
    TMainForm* mainWindow = current->mainWindow.get();
    connect(mainWindow, &TMainForm::newGameAsked, this, &Sittings::askForNewGame);
    connect(mainWindow, &TMainForm::messagesAsked, this, [this, mainWindow] { openMessages(mainWindow); });
    if (messages)
        messages->follow(game);
    current->host.alsoRefresh([this] {
        if (messages)
            messages->refresh();
    });
}

void Sittings::openMessages(const QWidget* mainWindow)
{
    // Built when first asked for: most games never open it, and it lists what the game keeps.
    if (!messages) {
        messages = std::make_unique<TWiadomosciForm>();
        messages->follow(current->game);
    }
    messages->open(mainWindow);
}

void Sittings::askForNewGame()
{
    if (asking || toolkit::endRequested())
        return;
    if (current->game.decided()) {  // nothing is lost: the game is over
        newGame();
        return;
    }
    asking = true;
    toolkit::askYesNo(current->mainWindow.get(), i18n::translated(kNewGameCaption), i18n::translated(kNewGameQuestion),
                      {i18n::translated(kYes), i18n::translated(kNo)}, [this](bool yes) {
                          asking = false;
                          if (yes)
                              newGame();
                      });
}

void Sittings::newGame()
{
    if (toolkit::endRequested())
        return;
    std::unique_ptr<Sitting> old = std::move(current);
    // From here on the old game reaches nothing: its handlers that wait in boxes go on once their
    // boxes close, with no box, sound or end request of theirs.
    old->host.retire();
    TMainForm* oldWindow = old->mainWindow.get();
    for (toolkit::ReentrantTimer* timer : oldWindow->findChildren<toolkit::ReentrantTimer*>())
        timer->setInterval(0);
    toolkit::closeEveryBox();
    // A dialog shown modally returns from its wait once control is back there.
    for (QDialog* dialog : oldWindow->findChildren<QDialog*>())
        if (dialog->isVisible())
            dialog->done(QDialog::Rejected);
    const QPoint place = oldWindow->pos();
    toolkit::setTimersPaused(false);  // a new game starts running

    begin();
    current->mainWindow->move(place);
    current->mainWindow->show();
    current->mainWindow->activateWindow();
    oldWindow->hide();
    retired.push_back(std::move(old));
    // The old windows and game are freed once every frame of theirs has left the stack: each
    // one waits in a nested loop (a box, a dialog), and those have been told to return.
    toolkit::afterNestedLoops(this, [this] { freeRetired(); });
}

void Sittings::freeRetired()
{
    if (toolkit::nestedLoops() > 0) {
        toolkit::afterNestedLoops(this, [this] { freeRetired(); });
        return;
    }
    for (const auto& sitting : retired)
        sitting->host.detach();
    retired.clear();
}
