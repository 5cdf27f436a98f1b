// The game's door to the real screen: message boxes, sounds, the end request and the clock go
// through the toolkit, and every change of the game's state is shown in the windows.
#pragma once

#include "best_games_file.h"
#include "host.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class BestGamesWindow;
namespace kuflomat {
class Game;
}
class CourseWindow;
class TMainForm;
namespace forms {
class DesignedDialog;
}

class WindowHost : public kuflomat::Host {
public:
    // The windows that show the game, the main window's dialogs in the program's order; until
    // they are attached there is nothing to refresh or close.
    void attach(TMainForm* mainWindow, std::vector<forms::DesignedDialog*> dialogs);
    // The windows are about to go.
    void detach();
    // The game is over for good (a new one has replaced it): from now on nothing it does reaches
    // the screen or the program. Its handlers still waiting in boxes unwind without a box, a sound,
    // an end request or a refresh.
    void retire() { retired_ = true; }
    bool retired() const { return retired_; }
    // Also refreshed whenever the game's state may have changed: a window that follows the game
    // without being one of its own (the list of its messages).
    void alsoRefresh(std::function<void()> refresh) { alsoRefresh_ = std::move(refresh); }

    void showMessage(const std::string& text, const std::string& caption, kuflomat::Icon icon) override;
    void beep() override;
    void requestEnd() override;
    void closeMainWindow() override;
    void openUrl(const std::string& url) override;
    std::int64_t clockSeconds() override;
    void stateChanged() override;

    // Where the results are kept; without a file (in tests) none is.
    void keepResultsIn(BestGamesFile* file) { results_ = file; }
    void recordResult(const kuflomat::GameResult& result) override;

    // "Wykres" and "Najlepsze wyniki", over the main window, made when first opened. Neither holds
    // the game up.
    void openCourse(const kuflomat::Game& game);
    void openBestGames();

private:
    void showCourse();

    BestGamesFile* results_ = nullptr;
    std::optional<kuflomat::GameResult> thisGame_;
    std::optional<BestGamesFile::Reading> recorded_;
    const kuflomat::Game* game_ = nullptr;
    CourseWindow* course_ = nullptr;
    std::size_t courseDaysShown_ = 0;
    int courseLastDayShown_ = 0;
    BestGamesWindow* bestGames_ = nullptr;

    TMainForm* mainWindow_ = nullptr;
    std::vector<forms::DesignedDialog*> dialogs_;
    std::function<void()> alsoRefresh_;
    bool retired_ = false;
};
