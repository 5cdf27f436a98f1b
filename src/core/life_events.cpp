// Life events and police checks: the life-event timer's tick.
#include "game.h"

#include "counter.h"
#include "life_events.h"
#include "messages.h"
#include "money.h"

namespace kuflomat {
namespace {
constexpr Extended kFirstFine = 2000;
constexpr Extended kSecondFine = 4000;
}  // namespace

void Game::Timer2Timer()
{
    handlerEntry([&] {
        RandomEvent();
        // The police roll is drawn after the event's box has closed; one roll serves all three
        // catches, and a catch unchecks the switch, so one tick catches the player once.
        const int policeRoll = Roll(5);
        // The first catch and the second are fined.
        if (policeRoll == 0 && reklama.sellToMinors && main.policeCatches == 0) {
            message(kFirstCatch);
            main.cash.step(-kFirstFine);
            ShowCash();
            main.policeCatches = nextCount(main.policeCatches);
            reklama.sellToMinors = false;
        }
        if (policeRoll == 0 && reklama.sellToMinors && main.policeCatches == 1) {
            message(kSecondCatch);
            main.cash.step(-kSecondFine);
            ShowCash();
            main.policeCatches = nextCount(main.policeCatches);
            reklama.sellToMinors = false;
        }
        // The third catch: no fine, the game is lost.
        if (policeRoll == 0 && reklama.sellToMinors && main.policeCatches >= 2) {
            message(kThirdCatch);
            GameOver(Outcome::LostPolice);
            main.policeCatches = nextCount(main.policeCatches);
            reklama.sellToMinors = false;
        }
    });
}

void Game::RandomEvent()
{
    main.eventRoll = Roll(kLifeEventFaces) + 1;
    // The event is picked once, from the roll just drawn: a nested tick that stores a new roll
    // while this event's box is open does not make this call apply that roll's event again.
    const LifeEvent& event = kLifeEvents[main.eventRoll - 1];
    if (event.guardsText != nullptr && main.security != 0) {
        message(event.guardsText);
    } else if (event.text != nullptr) {
        message(event.text);
        main.cash.step(event.amount);
    }
    // Refreshed on every tick, quiet or not.
    ShowCash();
}

}  // namespace kuflomat
