// Life events and police checks: the life-event timer's tick.
#include "game.h"

#include "counter.h"
#include "messages.h"
#include "money.h"

#include <array>

namespace kuflomat {
namespace {

struct LifeEvent {
    int roll;
    const char* text;
    double amount;  // zloty; 9.9, 92.57 and 22.99 enter the sum as these double constants
};

// Events 2..24; event 1 depends on the guards, and rolls 25 and 26 are quiet.
constexpr std::array<LifeEvent, 23> kLifeEvents = {{
    {2, "Złamałeś se nogę. Musisz zapłacić 50 zł żeby cię wyleczyli :-)", -50.0},
    {3, "Do twojego sklepu wbił się jakiś dres. Musiałeś dać mu 50 groszy ;-)", -0.5},
    {4, "Ukradli ci twój piękny, nowiutki dresik. Właśnie kupiłeś sobie nowy - kosztował jedynie 399 zł.", -399.0},
    {5, "Dostałeś mandat od naszej kochanej policji. Musiałeś zabulić 250 zł", -250.0},
    {6, "Wygrałeś w Toto-Lotku 10 zł !!!", +10.0},
    {7, "Dostałeś nagrodę za najpiękniejszy dres w okolicy. Nagrodą jest puchar, który spyliłeś za 15 zeta :)", +15.0},
    {8, "Twój kumpel oddał ci stary dług - 500 zł", +500.0},
    {9, "Ktoś wpier**** ci się w samochód. Dostałeś odszkodowanie - 600 zł", +600.0},
    {10, "Znałazłeś na ulicy 20 zł :-)", +20.0},
    {11, "Kupiłeś se nową komóreczkę - kosztowała tylko 650 zł", -650.0},
    {12, "Zepsuł ci się twój samochodzik - oddajesz go do naprawy co kosztuje pincet złotych ;-)", -500.0},
    {13, "Wygrywasz w Toto-Lotku 130 zł", +130.0},
    {14, "Za dużo gadałeś przez telefon - czyżby numerki 0-700? ]:-> . Rachunek 476 zł", -476.0},
    {15, "Dostałeś spadek po ciotce - 243 zł", +243.0},
    {16, "Kupiłeś se bejzbola - tylko po co? :) - 60 zł", -60.0},
    {17, "Polazłeś do opery :D:D:D - bilet - 55 zł + nowy elegancki dres - 400 zł", -455.0},
    {18, "Poszedłeś na meczyk ligii polskiej - jedyne 25 zł, a jaaaakie widowisko :)", -25.0},
    {19, "Kupiłeś porno - magazyn. Jedyne 9.90 :-D", -9.9},
    {20, "Zgubiłeś 10 zł na ulicy cieciu!!!", -10.0},
    {21, "Kupiłeś winko za czypieńdziesiąt :-)", -3.5},
    {22, "Rachuneczek za Internecik :-D - 92,57 zł", -92.57},
    {23, "Niestety tym razem nic nie wygrałeś w Toto-Lotku, ale za kupon musiałeś zapłacić 5 zł :|", -5.0},
    {24, "Kupiłeś wytrawne wino za 22.99 zł", -22.99},
}};

constexpr Extended kRobberyLoss = 100;
constexpr Extended kFirstFine = 2000;
constexpr Extended kSecondFine = 4000;

const LifeEvent* lifeEventFor(int roll)
{
    for (const LifeEvent& event : kLifeEvents)
        if (event.roll == roll)
            return &event;
    return nullptr;
}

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
    main.eventRoll = Roll(26) + 1;
    // The event is picked once, from the roll just drawn: a nested tick that stores a new roll
    // while this event's box is open does not make this call apply that roll's event again.
    const int roll = main.eventRoll;
    if (roll == 1) {
        if (main.security != 0) {
            message(kGuardsStopRobbery);
        } else {
            message(kRobbery);
            main.cash.step(-kRobberyLoss);
        }
    } else if (const LifeEvent* event = lifeEventFor(roll)) {
        message(event->text);
        main.cash.step(event->amount);
    }
    // Refreshed on every tick, quiet or not.
    ShowCash();
}

}  // namespace kuflomat
