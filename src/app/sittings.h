// One game after another in the same program: each game with its own host, dice and the eight
// windows bound to it, the way start-up makes them. A new game replaces the whole of the old one.
#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class BestGamesFile;
class QWidget;
class TWiadomosciForm;
namespace kuflomat {
class Game;
}

class Sittings : public QObject {
    Q_OBJECT
public:
    // Every game keeps its result in `results` (none without one, in tests). `prepare`, for
    // tests, changes the first game once its windows exist.
    explicit Sittings(BestGamesFile* results = nullptr, std::function<void(kuflomat::Game&)> prepare = {});
    ~Sittings() override;

    // The first game, its windows shown.
    void start();
    // "Nowa gra": asks first while the game is under way, then replaces it.
    void askForNewGame();
    // Replaces the game at once: its boxes close, its windows go, a fresh game and fresh windows
    // take their place where they were. What of the old game still runs (handlers waiting in its
    // boxes, a dialog's wait) unwinds with nothing reaching the screen, and is freed once no
    // nested loop is left on the stack.
    void newGame();

    kuflomat::Game& game();

private:
    struct Sitting;
    void begin();
    void freeRetired();
    // "Wiadomości": the window beside `mainWindow`, built the first time.
    void openMessages(const QWidget* mainWindow);

    BestGamesFile* results;
    std::function<void(kuflomat::Game&)> prepare;
    std::unique_ptr<Sitting> current;
    std::vector<std::unique_ptr<Sitting>> retired;
    std::unique_ptr<TWiadomosciForm> messages;  // none until first opened
    bool asking = false;
};
